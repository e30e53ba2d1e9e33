#pragma once

#include "content/things/firearms/firearms.h"
#include "content/things/people/figures.h"
#include "core/sandbox.h"
#include "engine/physics/body.h"
#include "people/human_controller.h"

namespace kavit {

class ShootingRange : public Sandbox {
 protected:
  /// Pinned in mid-air, and aimed that way whichever side it shows.
  static Thing Pinned(const Template& thing, Vec2 position, float angle = 0, float facing = 1) {
    Object& object = Instantiate(thing, {.position = position, .angle = angle, .scale = Vec2(facing, 1)});
    object.Require<Properties>().Freeze();
    return object;
  }
  Thing Person(float x) {
    const Thing person = Instantiate(kHuman, {.position = Vec2(x, 1.1f)});
    player.Wait(0.5s);
    return person;
  }
  void FireOnce(const Thing& weapon, Duration wait = 0.2s) {
    weapon->Send(&IActive::Active);
    player.Wait(wait);
  }
  /// The health that its parts have lost, and the warmth that they have gained.
  static float Harm(const Thing& person) {
    float harm = HumanController::kFull * 14;
    for (const auto* part : person->GetAllInChildren<HumanController>())
      harm += std::max(part->properties->temperature - 40, 0.0f) - part->health;
    return harm;
  }
  static std::vector<Object*> InstancesOf(const Template& source) {
    std::vector<Object*> found = CurrentScene().Roots();
    std::erase_if(found, [&](const Object* root) { return root->Source() != &source || root->Destroyed(); });
    return found;
  }
  /// Takes away all that has been added since the test began.
  void ClearRange() {
    for (Object* root : std::vector(CurrentScene().Roots()))
      if (!Contains(fixtures, root)) root->Destroy();
    player.Frames(2);
  }

  const std::vector<Object*> fixtures = CurrentScene().Roots();
};

}  // namespace kavit
