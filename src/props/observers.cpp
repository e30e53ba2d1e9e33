/*
 * Passes a collider's entering and leaving of water to the `IWaterable` on its object, while
 * `WaterListener` turns those calls into events and a flag.
 */
#include "props/observers.h"

#include "engine/physics/collider.h"

namespace kavit {

void WaterObserver::OnTriggerEnter(Collider& other, Collider&) {
  if (auto* visitor = other.Get<IWaterable>()) visitor->OnUnderWater();
}

void WaterObserver::OnTriggerExit(Collider& other, Collider&) {
  if (auto* visitor = other.Get<IWaterable>()) visitor->OnOutOfWater();
}

void WaterListener::OnUnderWater() {
  UnderWater.Raise();
  isUnderWater = true;
}

void WaterListener::OnOutOfWater() {
  OutOfWater.Raise();
  isUnderWater = false;
}

}  // namespace kavit
