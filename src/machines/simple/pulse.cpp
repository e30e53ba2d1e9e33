#include "machines/simple/pulse.h"

#include "core/body/properties.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/scene/template.h"
#include "input/camera/camera_movement_for_phone.h"

namespace kavit {
namespace {

constexpr int kChargingSteps = 100;
constexpr float kRecoilPerShake = 30000;

}  // namespace

void Pulse::Step() {
  if (IsOn()) Shoot();
  ticker = std::max(ticker - 1, 0);
  indicator->SetActive(ticker == 0);
}

void Pulse::Shoot() {
  if (ticker > 0) return;
  ticker = kChargingSteps;
  const Vec2 muzzle = pulseTransform->Position();
  Instantiate(*pulseEffect, {.position = muzzle, .angle = pulseTransform->Angle(), .scale = Owner().LocalScale()});
  if (shootSource) shootSource->PlayOneShot(shootSource->clip);
  Kick(muzzle);
}

void Pulse::Kick(Vec2 muzzle) {
  const Object& self = Owner();
  if (auto* view = CameraMovementForPhone::Find())
    view->Shake(std::abs(recoil) / kRecoilPerShake /
                std::max(1.0f, Distance(self.Position(), view->Owner().Position())));
  if (auto* body = Get<Body>(); body && !self.Require<Properties>().levitate)
    body->AddForceAt(self.Right() * recoil * self.WorldScale().x, muzzle);
}

}  // namespace kavit
