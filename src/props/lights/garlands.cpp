/*
 * Ties a light to the lamps that a `FestoonRope` spawns, so that switching, colour and water
 * damage reach them all. Lamps can appear after the garland, so each is brought to its state on
 * spawning, and saved lamp records wait a few frames before they are applied. `FestoonLight` adds
 * a cable that draws two ends together.
 */
#include "props/lights/garlands.h"

#include "core/body/properties.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "input/joints/views/constraint_line_renderer.h"
#include "props/lights/festoon_rope.h"
#include "saves/format/prop_save_data.h"

namespace kavit {
namespace {

constexpr int kFramesToSkipCount = 3;    ///< By then a loaded rope has all its lamps.
constexpr float kDistanceOffset = 0.1f;  ///< How far the cable stretches before it pulls.

Color RandomColor() { return {Random::Value(), Random::Value(), Random::Value()}; }

}  // namespace

void Garland::OnCreate() {
  ElectricLight::OnCreate();
  festoonRope->LampSpawned.Subscribe(*this, [this](FestoonLamp& lamp) { OnLampSpawned(lamp); });
}

void Garland::OnStart() {
  if (joint) Owner().Require<ConstraintLineRenderer>().startDist = joint->Distance();
}

std::vector<LightBehaviour*> Garland::HeldLights() const {
  // The check matters as early as the constructor, where `InitColor` asks for the held lights
  // before a rope has been assigned.
  return festoonRope ? festoonRope->Lamps() : std::vector<LightBehaviour*>();
}

void Garland::InitSaveData(const LightSaveData& data) {
  ElectricLight::InitSaveData(data);
  // A second load must not leave the first one's routine waiting to apply older records.
  initializeSaveRoutine.Cancel();
  initializeSaveRoutine = Start(RestoreLamps(data.childrenSaveData));
}

Routine Garland::RestoreLamps(std::vector<LightSaveData> records) {
  for (int frame = 0; frame < kFramesToSkipCount; ++frame) co_await NextFrame();
  std::vector<LightBehaviour*> lights = Owner().GetAllInChildren<LightBehaviour>();
  // The garland may be among the lights found. Left in, it would take the first record and shift
  // the others by one lamp.
  std::erase(lights, this);
  // Records are matched by position, and any surplus on either side is ignored: with five lamps
  // and three records, the last two lamps stay as they are.
  for (size_t i = 0; i < std::min(lights.size(), records.size()); ++i) lights[i]->InitSaveData(records[i]);
}

void Garland::OnLampSpawned(FestoonLamp& lamp) {
  lamp.Initialize(HasColor() ? DefaultColor() : RandomColor(), Owner());
  lamp.BrokeByWater.Subscribe(*this, [this] { OnAnyLampBrokenByWater(); });
  // A lamp that is added after the garland has drowned arrives broken, and otherwise it follows
  // the garland's switch.
  IsBrokenByWater() ? lamp.MakeBrokenByWater() : lamp.SetActiveLight(IsActive());
}

void Garland::OnAnyLampBrokenByWater() {
  for (LightBehaviour* lamp : HeldLights()) lamp->MakeBrokenByWater();
  MakeBrokenByWater();
}

void FestoonLight::OnCreate() {
  // Must come before the base `OnCreate`, which reads it to set the first state.
  activateByDefault = false;
  Garland::OnCreate();
  firstParent->garland = secondParent->garland = this;
}

void FestoonLight::Step() {
  if (!joint || !joint->AttachedBody() || !joint->ConnectedBody()) return;
  const Vec2 span = joint->WorldConnectedAnchor() - joint->WorldAnchor();
  // At a cable length of 2, nothing happens up to a span of 2.1. At 3, each end is pushed towards
  // the other with the same fixed force, which does not grow with the stretch.
  if (Length(span) <= joint->Distance() + kDistanceOffset) return;
  joint->AttachedBody()->AddForce(Normalized(span) * forceMultiplayer);
  joint->ConnectedBody()->AddForce(Normalized(span) * -forceMultiplayer);
}

void FestoonLight::SetCanBeActivatedProperty(bool value) {
  // The ends are what the player handles, so the flag goes to their `Properties`.
  for (const FestoonRopePoint* end : {firstParent, secondParent})
    if (end) end->Owner().Require<Properties>().canBeActivated = value;
}

void FestoonRopeLight::OnCreate() {
  Garland::OnCreate();
  festoonRope->ActiveStateChanged.Subscribe(*this, [this] { ChangeActiveState(); });
}

}  // namespace kavit
