/*
 * Keeps a bounded list of decals on an object, and clips them to its sprite while it has any.
 * Painting switches the clipping on, records the decal and trims the list; the trim switches
 * clipping off again once no live decal child is left.
 */
#include <algorithm>

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/tags.h"
#include "props/decals/decal_manager.h"

namespace kavit {
namespace {

constexpr int kMostDecals = 10;
constexpr float kCoveredWithin = 0.1f;

DecalManager& Manager() { return *GlobalSetting::Instance().decalManager; }

}  // namespace

void Properties::Paint(Object* decal) {
  if (!wasPainted) SetDecalClipping(true);
  if (!decal) return;
  decals.push_back(decal);
  CheckDecals();
}

void Properties::SetDecalClipping(bool on) {
  wasPainted = on;
  ClipDecals(Owner(), on, decalMask);
}

void Properties::CheckDecals() {
  const auto count = std::ranges::count_if(
      Owner().Children(), [](const Object* child) { return child->tag == tag::kDecal && !child->Destroyed(); });
  std::erase_if(decals, [](const Ref<Object>& decal) { return !decal || decal->Destroyed(); });
  // The limit is tested against the tagged children, not the list. One decal goes per call, so an
  // eleventh child costs the oldest recorded one.
  if (count > kMostDecals && !decals.empty()) {
    Manager().RemoveDecal(*decals.front());
    decals.erase(decals.begin());
  }
  if (count == 0) SetDecalClipping(false);
}

void Properties::CheckCloseDecals(Vec2 point) {
  for (Object* decal : decals)
    if (decal && Distance(decal->Position(), point) < kCoveredWithin) Manager().KillDecal(*decal);
}

void Properties::ClearDecals() {
  for (Object* decal : std::exchange(decals, {}))
    if (decal) Manager().RemoveDecal(*decal);
}

}  // namespace kavit
