#pragma once

#include "machines/wiring/mechanic.h"

namespace kavit {

class AudioSource;
class DelayActivate;

/// A switch that obeys late: it turns over "delay" seconds after it is activated, or after the wire into it changes.
class DelayTimer final : public Mechanic {
 public:
  enum Input { Delay = 1 };

  Ref<DelayActivate> clockwork;  ///< Turns `contact` over.
  Ref<Mechanic> contact;         ///< A switch inside it, whose state it sends.
  Ref<Object> hand;              ///< Goes round once in a wait.
  Ref<AudioSource> ticking;

  void Active() override;

 private:
  void AddInputData() override;
  void OnStart() override;
  void GetOutputData() override;

  bool willBeOn = false;  ///< Once every wait has run out.
  bool wireWasOn = false;
  float waitLeft = 0;  ///< Seconds.
};

}  // namespace kavit
