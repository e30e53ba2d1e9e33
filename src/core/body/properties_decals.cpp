#include <algorithm>

#include "core/body/properties.h"
#include "core/tags.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace kavit {
namespace {

constexpr int kMostDecals = 10;
constexpr float kCoveredWithin = 0.1f;

// TODO(props): hand the decal to GlobalSetting::decalManager: RemoveDecal in the first, KillDecal in the second.
void FadeAway(Object& decal) { decal.Destroy(); }
void Kill(Object& decal) { decal.Destroy(); }

}  // namespace

void Properties::Paint(Object* decal) {
  if (!wasPainted) SetDecalClipping(true);
  if (!decal) return;
  decals.push_back(decal);
  CheckDecals();
}

void Properties::SetDecalClipping(bool on) {
  wasPainted = on;
  if (!Get<SpriteMask>()) Owner().Add<SpriteMask>().sprite = decalMask;
  if (!Get<SortingGroup>()) {
    auto& group = Owner().Add<SortingGroup>();
    if (spriteRenderer) {
      group.sortingLayer = spriteRenderer->sortingLayer;
      group.sortingOrder = spriteRenderer->sortingOrder;
    }
  }
  Get<SpriteMask>()->SetEnabled(on);
  Get<SortingGroup>()->SetEnabled(on);
}

void Properties::CheckDecals() {
  const auto count = std::ranges::count_if(
      Owner().Children(), [](const Object* child) { return child->tag == tag::kDecal && !child->Destroyed(); });
  std::erase_if(decals, [](const Ref<Object>& decal) { return !decal || decal->Destroyed(); });
  if (count > kMostDecals && !decals.empty()) {
    FadeAway(*decals.front());
    decals.erase(decals.begin());
  }
  if (count == 0) SetDecalClipping(false);
}

void Properties::CheckCloseDecals(Vec2 point) {
  for (Object* decal : decals)
    if (decal && Distance(decal->Position(), point) < kCoveredWithin) Kill(*decal);
}

void Properties::ClearDecals() {
  for (Object* decal : std::exchange(decals, {}))
    if (decal) FadeAway(*decal);
}

}  // namespace kavit
