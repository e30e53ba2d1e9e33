#pragma once

#include "machines/wiring/mechanic.h"

namespace kavit {

class AudioSource;
class HingeJoint;
class LengthJoint;

/// A machine that only sends 1 or 0, with a lamp and a click to say which.
class Switch : public Mechanic {
 public:
  Ref<Object> indicator;
  Ref<AudioSource> clickSource;

 protected:
  void Put(bool on);
};

/// A switch that stays as it is put. Any value above 0 that a wire brings leaves it as 1.
class ButtonF final : public Switch {
  void GetOutputData() override { Put(IsOn()); }
};

/// A push button, on for as long as something holds its cap down.
class ButtonM final : public Switch {
 public:
  Ref<LengthJoint> joint;  ///< Lifts the cap, whose origin meets the button's when it is fully down.

 private:
  void GetOutputData() override;
  void Update() override;
};

/// A lever, on while its handle leans forwards.
class Lever final : public Switch {
 public:
  Ref<HingeJoint> joint;  ///< To the handle.

 private:
  void GetOutputData() override;
  void Update() override;
};

}  // namespace kavit
