/*
 * Runs a candle that is either loose or held on a place, and whose flame is switched by water,
 * fire and extinguishing events. While it is held, its colliders are off and `LateUpdate` copies
 * the place's pose. Trigger events keep a list of what is in the flame, which is heated only while
 * the light is active. Sway and flicker are tweens that start their successors when they finish.
 */
#include "props/lights/candle.h"

#include "core/body/properties.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "props/observers.h"

namespace kavit {

void CandleLight::OnCreate() {
  LightBehaviour::OnCreate();
  waterListener->UnderWater.Subscribe(*this, [this] { DeactivateLight(); });
  flameListener->OnIgnite.Subscribe(*this, [this] { ActivateLight(); });
  extinguishListener->OnExtinguish.Subscribe(*this, [this] { DeactivateLight(); });
  Sway();
  Flicker();
}

// Keeps fire from relighting the candle under water. Surfacing does not light it again; something
// has to activate it.
bool CandleLight::IsCanBeActivated() const { return !waterListener->IsUnderWater(); }

// The flame goes out before the event is raised. A `CandlePlace` that holds the candle answers the
// event by letting it go.
void CandleLight::OnTakeShot() {
  DeactivateLight();
  GotShot.Raise();
}

void CandleLight::PutInPlace(Object& place) {
  // Whatever drags the candle by this joint lets go, so that nothing pulls against the place.
  if (auto* grip = Get<TargetJoint>()) grip->Remove();
  target = place;
  SetLoose(false);
}

void CandleLight::RemoveFromPlace(Vec2 velocity) {
  target = nullptr;
  SetLoose(true);
  if (auto* body = Get<Body>()) body->SetVelocity(velocity);
}

void CandleLight::SetLoose(bool loose) {
  Owner().ForEach<Collider>([loose](Collider& collider) { collider.SetEnabled(loose); });
  auto* body = Get<Body>();
  // A frozen candle keeps its body type, so releasing it does not set it moving.
  if (body && !properties->freezed) body->SetType(loose ? BodyType::Dynamic : BodyType::Static);
}

void CandleLight::LateUpdate() {
  if (target) {
    // Lifts the origin so that the sprite's lower edge rests on the place. A lower edge at -0.5
    // with a world scale of 2 gives a lift of 1 along the place's up axis.
    const float halfHeight = -Owner().Require<SpriteRenderer>().LocalBounds().min.y * Owner().WorldScale().y;
    Owner().SetPose(target->Position() + target->Up() * halfHeight, target->Angle());
  }
  // Things can vanish while they are in the flame, so null entries are removed before the loop
  // writes through them.
  DropGone(nearFireObjects);
  if (!IsActive()) return;
  // A thing with two colliders in the flame has two entries and warms twice as fast, by 140
  // degrees a second with the default.
  for (Properties* thing : nearFireObjects) thing->temperature += fireDamageIntensity * Time::Delta();
}

void CandleLight::OnTriggerEnter(Collider& other, Collider& own) {
  if (&own != flameTrigger || other.Get<CandleLight>()) return;
  if (auto* thing = other.Get<Properties>()) nearFireObjects.push_back(thing);
}

void CandleLight::OnTriggerExit(Collider& other, Collider& own) {
  const int entry = &own == flameTrigger ? IndexOf(nearFireObjects, other.Get<Properties>()) : -1;
  // Removes a single entry, so a thing with another collider still in the flame goes on being
  // heated.
  if (entry >= 0) nearFireObjects.erase(nearFireObjects.begin() + entry);
}

void CandleLight::Sway() {
  // Each sway starts from the current scale and angle, so that it joins the last one without a
  // jump.
  const Vec2 fromScale = candleWick->LocalScale();
  const Vec2 toScale{Random::Range(minScaleWickAnimation.x, maxScaleWickAnimation.x),
                     Random::Range(minScaleWickAnimation.y, maxScaleWickAnimation.y)};
  const float fromAngle = candleWick->LocalAngle(), toAngle = Random::Range(minRotationOffset, maxRotationOffset);
  Tween({.seconds = Random::Range(minAnimationDuration, maxAnimationDuration), .onDone = [this] { Sway(); }},
        [=, this](float t) {
          candleWick->SetLocalScale(Lerp(fromScale, toScale, t));
          candleWick->SetLocalAngle(LerpAngle(fromAngle, toAngle, t));
        });
}

void CandleLight::Flicker() {
  // Starts from the current intensity for the same reason as in `Sway`.
  const float from = mainLight->intensity, to = Random::Range(minIntensity, maxIntensity);
  const float seconds = Random::Range(minFlickerDuration, maxFlickerDuration);
  Tween({.seconds = seconds, .ease = Ease::InOutSine, .onDone = [this] { Flicker(); }},
        [=, this](float t) { mainLight->intensity = Lerp(from, to, t); });
}

}  // namespace kavit
