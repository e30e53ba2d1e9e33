/*
 * Shows the heart and pulse of a person whose upper body lies behind the screen, and beeps with
 * it. Each `Update` looks for that part first; the heart, the flat line and the beat all read
 * `upperBody` and run only if there is one. `Beat` leaves a spike in `pulseAddition`, which
 * `PulseUpdate` feeds into the line on a timer of its own.
 */
#include "people/medical/heart_monitor.h"

#include "core/body/properties.h"
#include "core/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "people/body_part.h"
#include "people/gear/worn_item.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

constexpr int kPulsePoints = 11;
constexpr Vec2 kPulseStart{-0.12f, -0.11f};
constexpr float kPulseSpacing = 0.028f, kPulsePeriod = 0.1f, kSpike = 0.05f;

constexpr float kRestingBeat = 2, kRacingBeat = 7;
constexpr float kRacingIntegrity = 400, kRestingIntegrity = 800;
constexpr float kGreenIntegrity = 1000, kGreenHue = 116 / 360.0f;
constexpr float kThrob = 0.25f;  ///< How far the heart shrinks at a beat.

Color HeartColor(float integrity) {
  // An integrity of 500 gives half of the green hue, 58 degrees, which is yellow; 1000 and more
  // stay green.
  return integrity == 0 ? kBlack : Color::FromHsv({Clamp01(integrity / kGreenIntegrity) * kGreenHue, 1, 0.8f});
}

bool BelongsOnAPerson(const Object& object) { return object.tag == tag::kRagdoll || object.Get<WornItem>(); }

}  // namespace

float HeartMonitor::BeatSpeed(float integrity) {
  // Both branches meet at 7: an integrity of 200 gives 3.5, 400 gives 7, 600 gives 4.5 and 800
  // gives 2.
  if (integrity <= kRacingIntegrity) return Lerp(0.0f, kRacingBeat, integrity / kRacingIntegrity);
  return Lerp(kRacingBeat, kRestingBeat, InverseLerp(kRacingIntegrity, kRestingIntegrity, integrity));
}

void HeartMonitor::OnStart() {
  lineRenderer->useWorldSpace = false;
  for (int i = 0; i < kPulsePoints; ++i) lineRenderer->points.push_back(kPulseStart + Vec2(i * kPulseSpacing, 0));
  Every(kPulsePeriod, [this] { PulseUpdate(); });
}

void HeartMonitor::PulseUpdate() {
  std::vector<Vec2>& line = lineRenderer->points;
  // Only the heights move, one place to the left, so a spike needs ten ticks from the last point
  // to the first.
  for (size_t i = 1; i < line.size(); ++i) line[i - 1].y = line[i].y;
  line.back().y = kPulseStart.y + std::exchange(pulseAddition, 0);
}

void HeartMonitor::Update() {
  FindUpperBody();
  heartSprite->SetEnabled(upperBody != nullptr);
  if (!upperBody) return;
  ShowHeart();
  SoundFlatLine();
  Beat();
}

/// It stays with one patient for as long as that one is in view.
void HeartMonitor::FindUpperBody() {
  HumanController* found = nullptr;
  for (const Collider* collider : Service<Physics>().OverlapBox(Owner().Position() + kScreenCenter, kScreenSize)) {
    auto* part = collider->Get<HumanController>();
    if (!part || part->partIndex != kUpperBody) continue;
    if (part == upperBody) return;
    found = part;
  }
  upperBody = found;
  // A new patient starts as not seen alive, so one who is already dead sets off no flat line.
  wasAlive = false;
}

void HeartMonitor::ShowHeart() {
  const Object& chest = upperBody->Owner();
  heart->SetWorldScale(chest.WorldScale());
  heart->SetPose(chest.Position(), chest.Angle());
  heartSprite->color = HeartColor(upperBody->Integrity());
}

void HeartMonitor::SoundFlatLine() {
  const HumanController* head = upperBody->HeadPart();
  const bool alive = head && head->health != 0;
  if (alive) deadAudioSource->Stop();
  // The sound starts only on the change from alive to dead, and a missing head counts as dead. The
  // exchange stands first so that `wasAlive` is updated in either case.
  if (std::exchange(wasAlive, alive) && !alive) deadAudioSource->Play();
}

void HeartMonitor::Beat() {
  if (Time::Paused()) return;
  const float speed = BeatSpeed(upperBody->Integrity());
  const float wave = float(std::abs(std::sin(Time::Now() * speed - 3)));
  heartSprite->Owner().SetLocalScale(Vec2(1 - kThrob * (1 - wave)));
  const bool rising = wave > std::exchange(lastSin, wave);
  // A beat falls on the first rise after a fall, where the heart is about smallest. At speed 0 the
  // wave stands still, but it can jump upwards on the way there, and the last test silences that.
  if (!std::exchange(tick, !rising) || !rising || speed == 0) return;
  audioSource->PlayOneShot(audioSource->clip);
  pulseAddition = kSpike;
}

void HeartMonitor::OnCollisionEnter(const Collision& collision) {
  if (&collision.own != monitor || !BelongsOnAPerson(collision.other.Owner())) return;
  // The whole person at once: one limb after another would each knock the monitor, and be knocked.
  auto& properties = Owner().Require<Properties>();
  collision.other.Owner().Root().ForEachInChildren<Collider>([&](Collider& collider) {
    if (!monitor->Ignores(collider)) properties.AddCollidersIgnore(*monitor, collider);
  });
}

}  // namespace kavit
