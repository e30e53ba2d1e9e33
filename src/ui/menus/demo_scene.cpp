/*
 * Brings a thing into a menu demo at a place relative to the demo's root, and makes it immortal
 * and unbreakable before it moves.
 */
#include "ui/menus/demo_scene.h"

#include "core/body/properties.h"
#include "core/messages.h"
#include "engine/physics/body.h"
#include "engine/scene/template.h"
#include "props/breakable/breakable_base.h"

namespace kavit {

Object& DemoScene::Cast(const Template& thing, Vec2 place, Vec2 velocity) {
  Object& actor = Instantiate(thing, {.position = Owner().TransformPoint(place)});
  ResizePropertiesColliders(actor);
  if (auto* part = actor.GetInChildren<IMakeImmortal>()) part->MakeImmortal();
  for (BreakableBase* breakable : actor.GetAllInChildren<BreakableBase>()) breakable->SetBreakable(false);
  // Every body gets the same velocity, so a thing of several parts sets off as one.
  for (Body* body : actor.GetAllInChildren<Body>()) body->SetVelocity(velocity);
  return actor;
}

}  // namespace kavit
