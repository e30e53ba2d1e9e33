/*
 * Trigger contacts are counted, so that the first one in and the last one out each make a splash
 * and a call to the listener. `ShowSplash` holds the tests for speed and delay, plays the sound
 * and creates the effect, which `FitSplash` then sizes to the object and its speed. During a
 * pause, `Update` looks up the water by position instead.
 */
#include "props/water/splash.h"

#include <algorithm>
#include <utility>

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/interfaces.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

namespace kavit {
namespace {

constexpr float kLoudest = 0.5f, kVolumePerSpeed = 0.01f;
constexpr float kFastestSpray = 25, kSmallestSpray = 0.2f, kLargestSpray = 2000;
constexpr float kSteepestLean = 70;
constexpr float kMistSlowness = 1.3f;
constexpr float kFarAbove = 1000;

/// The children of the splash effect, whose root throws the plumes.
enum Layer { kFoam, kMist, kDroplets };

/// `width` is in pixels.
void FitSplash(const Object& splash, float width, Vec2 velocity, float scale) {
  // The effect must be a fresh instance, since foam and droplets are worked out from the
  // template's values and a second fitting would build on the first.
  const auto layer = [&](Layer child) -> auto& {
    return splash.Child(child)->Require<ParticleSystem>().ChangeSettings();
  };
  // A width of 80 at scale 1 gives plumes of 80 / 40 = 2 and, with the divisor 7, mist of about
  // 11.4.
  const auto size = [&](float divisor) { return Clamp(width / divisor * scale, kSmallestSpray, kLargestSpray); };
  const float plunge = std::abs(velocity.y) * scale;
  // The vertical speed counts without its sign, so going in and coming out throw the spray upwards
  // alike. A velocity of (3, -3) leans it by 45 degrees.
  const float lean = Clamp(Degrees(std::atan2(velocity.x, std::abs(velocity.y))), -kSteepestLean, kSteepestLean);

  ParticleSettings& plumes = splash.Require<ParticleSystem>().ChangeSettings();
  plumes.shape.box.x = 2 * width / 80 * scale;
  plumes.shape.direction = 90 - lean;
  plumes.speed = {std::min(plunge / 15, kFastestSpray), std::min(plunge / 10, kFastestSpray)};
  plumes.maxParticles = int(Clamp(width / 5, 2, 7));
  plumes.size = size(40);

  ParticleSettings& foam = layer(kFoam);
  // Taken before the size is overwritten. Foam of size 1 and aspect 0.5 with plumes of 2 gets a
  // height of 0.7, then a size of 4 and an aspect of 0.175: much wider, but hardly taller.
  const float foamHeight = foam.size.max * foam.aspect + 0.1f * plumes.size.max;
  foam.size = 2 * plumes.size.max;
  foam.aspect = foamHeight / foam.size.max;

  ParticleSettings& mist = layer(kMist);
  mist.shape = plumes.shape;
  mist.speed = {plumes.speed.min / kMistSlowness, plumes.speed.max / kMistSlowness};
  mist.maxParticles = plumes.maxParticles;
  mist.size = size(7);

  // Their template gives their number for each plume, and their speed as a share of the plunge.
  ParticleSettings& droplets = layer(kDroplets);
  const float thrown = std::min(plunge, kFastestSpray);
  droplets.shape = plumes.shape;
  droplets.speed = {droplets.speed.min * thrown, droplets.speed.max * thrown};
  // A template burst of 3 with 5 plumes gives 15 droplets.
  droplets.burst = droplets.burst.max * float(plumes.maxParticles);
}

bool IsWater(const Collider* collider) { return collider->Owner().tag == tag::kWater; }

}  // namespace

bool IsInWater(const Collider& own, const Collider& other) {
  return IsWater(&other) && own.Owner().Layer() != layer::kIgnoreRaycast;
}

void Splash::OnStart() {
  // A sensor takes no sprite from its object, and `ShowSplash` gives up without one.
  if (checkWaterOnStayTrigger) return;
  if (const auto* renderer = Get<SpriteRenderer>(); renderer && !sprite) sprite = renderer->sprite;
  if (auto* properties = Get<Properties>()) properties->SetEnabled(true);
}

void Splash::OnDestroy() {
  if (lastSplashEffect) lastSplashEffect->Destroy();
}

/// No trigger reports while the game is paused, but things can still be dragged about. While it runs, the steps keep
/// it up to date, and a frame reads and writes nothing of it: a crowd has thousands of parts.
void Splash::Update() {
  if (!Time::Paused()) return;
  const Vec2 position = Owner().Position();
  // From the first frame of a pause on, which starts from where the last step left it.
  const int64_t frame = Time::Frame();
  // The exchange comes first because it must run in each paused frame. If a pause starts at frame
  // 100, that frame only notes the position, and 101 is the first to compare. A thing that has not
  // moved costs no physics query.
  if (std::exchange(lastPausedFrame, frame) == frame - 1 && !NearlyEqual(position, lastPos))
    isUnderWater = std::ranges::any_of(Service<Physics>().OverlapPoint(position), IsWater);
  lastPos = position;
}

void Splash::OnTriggerEnter(Collider& other, Collider& own) {
  if (!IsInWater(own, other)) return;
  currentWater = other.Owner();
  isUnderWater = true;
  // Two colliders entering one pool count 1, then 2, and only the first splashes. The flag is set
  // above, so a listener already finds it true.
  if (++contacts > 1) return;
  ShowSplash(other.Owner());
  Tell(&ISplashListner::OnWaterDown);
}

void Splash::OnTriggerStay(Collider& other, Collider& own) {
  if (!checkWaterOnStayTrigger || !IsInWater(own, other)) return;
  currentWater = other.Owner();
  isUnderWater = true;
}

void Splash::OnTriggerExit(Collider& other, Collider& own) {
  if (!IsInWater(own, other)) return;
  // Below zero, a later second contact would pass for a first one and splash again.
  contacts = std::max(contacts - 1, 0);
  if (contacts > 0) return;
  isUnderWater = false;
  ShowSplash(other.Owner());
  currentWater = nullptr;
  Tell(&ISplashListner::OnWaterUp);
}

void Splash::Tell(void (ISplashListner::*news)()) const {
  if (auto* listener = Get<ISplashListner>(); listener && !checkWaterOnStayTrigger) (listener->*news)();
}

/// In pixels, across the surface.
float Splash::Width() const {
  const float pixelArea = std::pow(kPixelsPerUnit / sprite.pixelsPerUnit, 2.0f);
  // Multiplies each axis by its own side of the sprite: a 40 by 10 picture is 40 wide when level
  // and 10 when upright. Half the pixel density makes the result four times as large.
  return pixelArea * Length(Owner().Right() * sprite.PixelSize());
}

void Splash::ShowSplash(const Object& water, float scale, float magnitude) {
  const auto* body = Get<Body>();
  const auto* basin = water.Get<Collider>();
  if (!effect || !sprite || !body || !basin || Time::Now() < nextSplashAt) return;
  const float speed = Length(body->Velocity());
  if (speed <= magnitude) return;
  // Set only after all the tests, so a contact that is too slow does not hold up the next splash.
  nextSplashAt = Time::Now() + splashDelay;

  const GlobalSetting& global = GlobalSetting::Instance();
  const Vec2 position = Owner().Position();
  const float volume = std::min(speed * kVolumePerSpeed, kLoudest);
  GlobalSetting::PlaySound(Random::Pick(global.splashSounds), volume, &Owner(), position);

  // Asked from far above, the nearest point of the water lies on its top, which gives the surface
  // height even for a sunken object.
  const Vec2 surface(position.x, basin->ClosestPoint(position + Vec2(0, kFarAbove)).y);
  lastSplashEffect = Instantiate(*global.splashEffect, {.position = surface, .scale = Vec2(scale)});
  FitSplash(*lastSplashEffect, Width(), body->Velocity(), scale);
}

void Splash::ShowSplashWithCurrentWater(float scale, float magnitude) {
  if (currentWater) ShowSplash(*currentWater, scale, magnitude);
}

}  // namespace kavit
