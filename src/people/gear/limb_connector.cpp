/*
 * Brings a severed limb back to its stump. PutOn picks the empty socket and finds the lost limb by
 * its number; Step waits for the wearing sound to end and then pulls the limb closer, until Heal
 * joins it and the connector vanishes. It also vanishes if there is no limb left to pull.
 */
#include "people/gear/limb_connector.h"

#include <algorithm>

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "people/head.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

constexpr float kStrongestPull = 50, kPullLostPerUnit = 0.5f;
constexpr float kDamping = 3;
constexpr float kJoinsWithin = 0.5f;
constexpr float kFastestSpin = 0.4f;  ///< Turns a step.
constexpr float kOverhang = 0.06f;

/// The first joint of the part that has no limb in it, or null.
const ConnectablePart* EmptySocket(const HumanController& part) {
  const std::vector<HumanController*> limbs = part.ChildParts();
  // A socket counts as filled when a child part bears its ID as partIndex.
  for (const ConnectablePart& socket : part.connectableParts)
    if (std::ranges::find(limbs, socket.ID, &HumanController::partIndex) == limbs.end()) return &socket;
  return nullptr;
}

HumanController* FindSecond(const HumanController& part) {
  const ConnectablePart* socket = EmptySocket(part);
  if (!socket) return nullptr;
  // Searches the person's whole tree, since a severed limb is no longer among the part's own
  // children.
  const std::vector<HumanController*> all = part.PersonRoot().GetAllInChildren<HumanController>();
  const auto found = std::ranges::find(all, socket->ID, &HumanController::partIndex);
  return found == all.end() ? nullptr : *found;
}

bool HasConnector(const HumanController& part) {
  return std::ranges::any_of(part.Owner().GetAllInChildren<LimbConnector>(),
                             [&](const LimbConnector* connector) { return connector->Wearer() == &part; });
}

/// Saves find a part by its place among its siblings.
void ReturnToPlace(HumanController& limb, HumanController& parent) {
  // The siblings with a lower partIndex come first: a limb numbered 10 that returns between 2 and
  // 12 gets place 1.
  const auto place = std::ranges::count_if(
      parent.ChildParts(), [&](const HumanController* sibling) { return sibling->partIndex < limb.partIndex; });
  limb.Owner().SetParent(&parent.Owner());
  limb.Owner().SetSiblingIndex(int(place));
  limb.SetRootIndex(parent.rootIndex);

  // The pieces that came off after it have moved up by one.
  for (const Object* child : parent.PersonRoot().Children())
    if (auto* piece = child->Get<HumanController>(); piece && piece->rootIndex != 0)
      piece->SetRootIndex(std::max(child->SiblingIndex(), 1));
}

}  // namespace

bool LimbConnector::Fits(const HumanController& part) const { return FindSecond(part) && !HasConnector(part); }

// Unlike Fits, this looks at the part alone and does not ask for the lost limb to be found.
bool LimbConnector::FitsWhenSpawned(const HumanController& part) const {
  return part.ChildParts().empty() && EmptySocket(part) && !HasConnector(part);
}

void LimbConnector::PutOn(HumanController& part) {
  // Relies on one of the two fitting checks having found an empty socket, as the result is not
  // tested for null.
  socket = *EmptySocket(part);
  lostLimb = FindSecond(part);
  part.StopBleeding();
  Attach(part, socket.localPos);
  const Vec2 size = Owner().Require<SpriteRenderer>().size;
  FitAcross(kOverhang, size.y, size.y);
  // Widens the spinner by as much as FitAcross has just widened the connector.
  spinner->size.x += Owner().Require<SpriteRenderer>().size.x - size.x;
  Soothe();
  ShowEffect();
  wearSource->Play();
}

void LimbConnector::Step() {
  if (!Wearer() || wearSource->IsPlaying()) return;
  if (!lostLimb || lostLimb->Destroyed()) return Vanish();
  Pull();
}

void LimbConnector::Pull() {
  Body& limb = *lostLimb->rb;
  const Vec2 gap = Wearer()->Owner().Position() - lostLimb->Owner().Position();
  // Weakens with distance: a gap of 20 gives 40, and from 100 on there is no pull.
  const float pull = std::max(kStrongestPull - Length(gap) * kPullLostPerUnit, 0.0f);
  // Acts on the end that is to be joined, so that this end leads the way.
  limb.AddForceAt(Normalized(gap) * pull, lostLimb->Owner().TransformPoint(socket.outPos));
  // Braking in proportion to the speed keeps the limb from swinging past the stump again and
  // again.
  limb.AddForce(-kDamping * limb.Velocity());

  grabSource->SetPlaying(true);
  grabSource->volume = pull / kStrongestPull;
  grabSource->pitch = pull / 5 + 1;
  // The cap holds from a pull of 20 upwards, where the glow also reaches its full 2; below that
  // both fade together.
  const float spinSpeed = std::min(pull / kStrongestPull, kFastestSpin);
  Material& band = *spinner->material;
  band.offset.x = Repeat(band.offset.x + spinSpeed, 1);
  band.emission = 2 * spinSpeed / kFastestSpin;

  // Comes last, because Heal ends by destroying the connector.
  if (Length(gap) < kJoinsWithin) Heal();
}

void LimbConnector::Heal() {
  HumanController &part = *Wearer(), &limb = *lostLimb;
  Object& object = limb.Owner();
  // The angle is set first, as the position of outPos in the world depends on it. The move then
  // brings the two joint points together.
  object.SetAngle(part.Owner().Angle());
  object.SetPosition(object.Position() + part.Owner().TransformPoint(socket.localPos) -
                     object.TransformPoint(socket.outPos));
  // It arrives at speed, and would break its new joint.
  object.ForEachInChildren<Body>([&](Body& body) {
    body.SetVelocity(part.rb->Velocity());
    body.SetAngularVelocity(0);
  });
  ReturnToPlace(limb, part);
  limb.JoinTo(*part.rb, socket);
  // JoinTo has to run before this, so that the list holds the joints that now connect the limb.
  limb.properties->joints = {limb.distJoint, limb.hinge};
  limb.HealBone();
  limb.StopBleeding();
  if (limb.headScript) limb.headScript->CountOfControllers();
  Vanish();
}

void LimbConnector::ShowEffect() const {
  const Splash* splash = Wearer()->properties->splash;
  const Template* effect = splash && splash->isUnderWater ? wearEffectUnderwater : wearEffect;
  if (effect) Instantiate(*effect, {.position = Owner().Position()});
}

void LimbConnector::Vanish() {
  // Needs the wearer and the connector's position, so it precedes the destruction.
  ShowEffect();
  GlobalSetting::PlaySound(takeOffSound, 1, nullptr, Owner().Position());
  Owner().Destroy();
}

}  // namespace kavit
