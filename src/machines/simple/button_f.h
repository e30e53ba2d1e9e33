#pragma once

#include "machines/wiring/mechanic.h"

namespace kavit {

/// A switch that stays as it is put. Any value above 0 that a wire brings leaves it as 1.
class ButtonF final : public Mechanic {
 public:
  Ref<Object> indicator;

 private:
  void GetOutputData() override {
    activationInput = IsOn() ? 1 : 0;
    indicator->SetActive(IsOn());
  }
};

}  // namespace kavit
