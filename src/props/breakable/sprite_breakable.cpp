/*
 * Breaks a thing in place by swapping its picture and its colliders. `Break` only announces the
 * event, and `ShowBroken` answers it, so a thing loaded as broken changes in the same way.
 */
#include "props/breakable/sprite_breakable.h"

#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "props/breakable/colliders_2d_importer.h"

namespace kavit {

void SpriteBreakable::OnCreate() {
  BreakableBase::OnCreate();
  initialColliders = initialCollidersImporter->ImportColliders(Owner());
  brokenColliders = brokenCollidersImporter->ImportColliders(Owner());
  // Both sets now sit on the object together, so one must be switched off at once.
  SwitchColliders();
  if (properties && properties->Created()) {
    properties->GetOriginalSizes();
    properties->ResizeColliders();
  }
  OnBroken.Subscribe(*this, [this] { ShowBroken(); });
}

void SpriteBreakable::Break(bool withExplosion) {
  if (IsBroken()) return;
  AnnounceBreak();
  if (auto* body = Get<Body>(); body && withExplosion) ApplyExplosionForce(*body);
  if (paintOnBreak) PaintCloseObjects();
  PlayBreakEffect();
}

void SpriteBreakable::SwitchColliders() {
  for (Collider* collider : initialColliders)
    if (collider) collider->SetEnabled(!IsBroken());
  for (Collider* collider : brokenColliders)
    if (collider) collider->SetEnabled(IsBroken());
}

void SpriteBreakable::ShowBroken() {
  // `OnBroken` may come repeatedly; this check keeps the sound from playing again.
  if (mainSpriteRenderer->sprite == brokenSprite) return;
  mainSpriteRenderer->sprite = brokenSprite;
  SwitchColliders();
  PlayBreakSound();
}

}  // namespace kavit
