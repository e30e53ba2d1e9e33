/*
 * Puts bandages and splints on body parts. WearToObj checks that the item can be worn, leaves the
 * attaching and the particular cure to Wrap, and finishes with the steps common to both.
 */
#include "people/gear/first_aid.h"

#include "engine/log.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/render/sprite_renderer.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

constexpr float kBandageOverhang = -0.04f, kBandageUnrolls = 0.2f, kBandageBoxHeight = 0.03f;
constexpr float kSplintOverhang = 0.06f;
constexpr Vec2 kSplintOffset{-0.015f, 0};

}  // namespace

void FirstAid::WearToObj(HumanController& part, bool playSound) {
  // An item without a Body of its own counts as worn already.
  if (!Get<Body>() || !Fits(part)) return;
  if (playSound) PlayWearSound();
  Wrap(part);
  Record(Owner());
  Soothe();
}

void Bandage::Wrap(HumanController& part) {
  Log::Info("Weared");
  const Vec2 touched = part.Owner().InverseTransformPoint(part.ClosestPoint(Owner().Position()));
  Attach(part, {0, touched.y});
  auto& look = Owner().Require<SpriteRenderer>();
  // Measures the roll's own sprite, so it must come before the sprite is swapped for the tiles.
  FitAcross(kBandageOverhang, look.sprite.Size().y - kBandageUnrolls, kBandageBoxHeight);
  look.sprite = bandageTiles;
  look.drawMode = SpriteDrawMode::Tiled;
  part.StopBleeding();
}

bool Splint::Fits(const HumanController& part) const { return bool(part.hinge); }

void Splint::Wrap(HumanController& part) {
  // WearToObj has already asked Fits, so the hinge exists here.
  Attach(part, part.hinge->Anchor() + kSplintOffset);
  const float height = Owner().Require<SpriteRenderer>().size.y;
  FitAcross(kSplintOverhang, height, height);
  part.HealBone();
}

void Splint::Update() {
  if (Wearer()) Wearer()->HealBone();
}

}  // namespace kavit
