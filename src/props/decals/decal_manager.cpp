/*
 * Creates decals as children of the objects they stain and keeps them in one queue, oldest first,
 * so that the limit removes the oldest. An object with `Properties` looks after its own crowding
 * and painting; for others, `ThinOutAround` and `ClipDecals` do that here. Whatever removes a
 * single decal calls `Forget` first, so that the queue does not go on counting it.
 * `DecalDestroyer` does the fading, and switches itself off between fades.
 */
#include "props/decals/decal_manager.h"

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/tags.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

constexpr float kUsualScale = 0.3f;
constexpr float kCoveredWithin = 0.1f;
// About ten updates to appear and a hundred to vanish.
constexpr float kAppearPerFrame = 0.1f, kFadePerFrame = 0.01f;

}  // namespace

void DecalManager::AddDecal(Object& objectToPaint, DecalKind kind, Vec2 position, float scale, Color color) {
  const auto* surface = objectToPaint.Get<SpriteRenderer>();
  auto* properties = objectToPaint.Get<Properties>();
  if (!GlobalSetting::Instance().settings->Decals || !surface || objectToPaint.tag == tag::kBullet) return;
  // The kind serves as an index, so one without an entry in `decals` is ignored.
  if (objectToPaint.Destroyed() || (properties && properties->ignoreDecals) || size_t(kind) >= decals.size()) return;

  const std::vector<Sprite>& sprites = decals[size_t(kind)].sprites;
  if (properties) {
    properties->CheckCloseDecals(position);
  } else {
    // For a sprite of 100 pixels per unit and a scale of 0.3 this passes 30: of the close decals
    // after the first, one that measures 50 goes and one that measures 20 stays.
    ThinOutAround(objectToPaint, position, scale * sprites.front().pixelsPerUnit);
  }

  Object& decal = Instantiate(
      *defaultGameObject,
      {.position = position, .angle = properties ? Random::Range(0, 360) : 0, .scale = Vec2(scale == 0 ? 1 : scale)});
  auto& stain = decal.Require<SpriteRenderer>();
  stain.sprite = Random::Pick(sprites);
  stain.color = color;
  stain.sortingLayer = surface->sortingLayer;
  stain.sortingOrder = surface->sortingOrder;
  decal.SetParent(&objectToPaint);
  decal.SetLocalZ(-0.0005f);

  if (properties) {
    properties->Paint(&decal);
  } else {
    ClipDecals(objectToPaint);
  }
  Record(decal);
}

void DecalManager::PaintAround(Vec2 point, float radius, DecalKind kind, Color color) {
  QueryFilter filter;
  filter.exceptTag = tag::kRagdoll;  // Wounds paint their own pictures.
  for (const Collider* collider : Service<Physics>().OverlapCircle(point, radius, filter))
    AddDecal(collider->Owner(), kind, collider->ClosestPoint(point), kUsualScale, color);
}

/// The first stays, so that a spot that is hit again and again does not flicker.
void DecalManager::ThinOutAround(const Object& surface, Vec2 position, float newSize) {
  const std::vector<Object*> close = DecalsNear(surface, position, kCoveredWithin);
  for (size_t i = 1; i < close.size(); ++i)
    if (close[i]->Require<SpriteRenderer>().sprite.pixelsPerUnit * close[i]->LocalScale().x >= newSize)
      KillDecal(*close[i]);
}

void DecalManager::Record(Object& decal) {
  decalGameObjects.push_back(decal);
  // A negative limit counts as 0, or the loop would go on popping an empty queue. The new decal is
  // already in the queue, so a limit of 0 removes it at once.
  const float limit = std::max(GlobalSetting::Instance().settings->DecalsLimit, 0.0f);
  for (; float(decalGameObjects.size()) > limit; decalGameObjects.pop_front())
    if (Object* oldest = decalGameObjects.front()) oldest->Destroy();
}

void DecalManager::Forget(const Object& decal) {
  // Also drops entries whose decal has gone in some other way, such as together with its surface.
  std::erase_if(decalGameObjects, [&](const Ref<Object>& entry) { return !entry || entry == &decal; });
}

void DecalManager::KillDecal(Object& decalObject) {
  Forget(decalObject);
  decalObject.Destroy();
}

void DecalManager::RemoveDecal(Object& decalObject) {
  // A decal that is still fading out no longer counts towards the limit.
  Forget(decalObject);
  auto* fader = decalObject.Get<DecalDestroyer>();
  fader ? fader->DestroyDecal() : decalObject.Destroy();
}

void DecalManager::KillDecals() {
  // The queue is emptied before the decals are destroyed, and entries that have gone are skipped.
  for (Object* decal : std::exchange(decalGameObjects, {}))
    if (decal) decal->Destroy();
}

std::vector<Object*> DecalsNear(const Object& surface, Vec2 point, float distance) {
  std::vector<Object*> near;
  for (Object* child : surface.Children())
    if (child->tag == tag::kDecal && !child->Destroyed() && Distance(child->Position(), point) < distance)
      near.push_back(child);
  return near;
}

void ClipDecals(Object& surface, bool on, const Sprite& mask) {
  if (!surface.Get<SpriteMask>()) surface.Add<SpriteMask>().sprite = mask;
  // The group takes over the sprite's layer and order, so that the object keeps its place in the
  // drawing order.
  if (!surface.Get<SortingGroup>()) {
    auto& group = surface.Add<SortingGroup>();
    if (const auto* renderer = surface.Get<SpriteRenderer>()) {
      group.sortingLayer = renderer->sortingLayer;
      group.sortingOrder = renderer->sortingOrder;
    }
  }
  // Clipping is switched off by disabling both components, which stay for the next time.
  surface.Get<SpriteMask>()->SetEnabled(on);
  surface.Get<SortingGroup>()->SetEnabled(on);
}

void DecalDestroyer::OnCreate() { material = Owner().Require<SpriteRenderer>().material = MakeMaterial({.appear = 0}); }

void DecalDestroyer::DestroyDecal() {
  leaving = true;
  // Fading in ends by disabling the component, so it has to be woken to fade out.
  SetEnabled(true);
}

void DecalDestroyer::Update() {
  if (Time::Paused()) return;
  // Clamping makes the value land on exactly 0 or 1, which the comparisons below rely on.
  material->appear = Clamp01(material->appear + (leaving ? -kFadePerFrame : kAppearPerFrame));
  if (material->appear == 0) Owner().Destroy();
  if (material->appear == 1) SetEnabled(false);
}

}  // namespace kavit
