/*
 * Builds a hidden grid of plates, then on cue shows it and lets random plates fall after a delay.
 * `OnStart` must have filled the list before `DropPlates` draws indices from it.
 */
#include "core/secrets/plates.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/widgets/layout/rect_transform.h"

namespace kavit {
namespace {

constexpr Vec2 kPitch{1.00387f, 1.00264f};
constexpr int kPicks = 400;  ///< A plate may be picked twice, so about half of the wall falls.

}  // namespace

void PlateDropper::Drop() {
  // The particles move to the plate's parent first, or they would be destroyed with the plate.
  particles->Owner().SetParent(Owner().Parent());
  particles->Play();
  Owner().Destroy();
}

void Plates::OnStart() {
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      Object& made = Instantiate(*plate, {.parent = &Owner(), .active = false});
      made.Require<RectTransform>().anchoredPosition = Vec2(column, row) * kPitch;
      plates.push_back(made);
    }
  }
}

void Plates::DropPlates() {
  if (std::exchange(wasDropped, true)) return;
  for (const Ref<Object>& each : plates) each->SetActive(true);
  // Of 600 plates, each escapes 400 picks with a chance of (599/600)^400, about 0.51, so some 290
  // fall.
  for (int pick = 0; pick < kPicks; ++pick) DropPlate(Random::Int(0, int(plates.size())));
}

void Plates::DropPlate(int index) {
  // The upper bound is exclusive, as for the index draw, so the delay is 1 or 2 seconds.
  After(float(Random::Int(1, 3)), [picked = plates[index]] {
    // A plate picked twice may already be gone when its second timer fires.
    if (picked && !picked->Destroyed()) picked->Require<PlateDropper>().Drop();
  });
}

void Plates::DisablePlates() {
  for (const Ref<Object>& each : plates)
    if (each) each->SetActive(false);
}

}  // namespace kavit
