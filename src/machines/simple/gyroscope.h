#pragma once

#include "machines/wiring/mechanic.h"

namespace kavit {

class AudioSource;

/// While on, it turns itself, and whatever is welded to it, to its "angle" and holds it there.
class Gyroscope final : public Mechanic {
 public:
  enum Input { Angle = 1 };

  Ref<Object> indicator;

 private:
  void AddInputData() override { inputData.push_back({"angle", 0}); }
  void GetOutputData() override;
};

/// A rotation lock: while switched on, its body cannot turn at all. It is no machine, and takes no wire.
class Gyro final : public Component, public IActive {
 public:
  bool toggle = false;
  Ref<Object> indicator;
  Ref<AudioSource> clickSource;

  void Active() override;

 private:
  void OnCreate() override;
  void Update() override;
};

}  // namespace kavit
