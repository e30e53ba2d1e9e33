/*
 * Turns physics contacts into sound through two sources made in `OnStart`: one for knocks and
 * bullet hits, and a looping one for scraping. A new contact plays a single clip, a lasting one
 * starts the scrape and adjusts its volume, and the end of a contact stops it. Clips come from
 * `SoundController`, chosen by the thing's own material, so that service must exist before this
 * component starts.
 */
#include "core/sound/hit_sound_controller.h"

#include "core/body/material_class.h"
#include "core/sound/sound_controller.h"
#include "core/tags.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace kavit {
namespace {

constexpr float kLoudest = 0.3f;
// A knock is heard above either of these, and a scrape between the next two. In units and degrees a second.
constexpr float kKnockSpeed = 1, kKnockSpin = 100;
constexpr float kScrapeSpeed = 0.3f, kRollingSpin = 15;

// Speed 4 gives 0.2; from speed 6 upwards the volume stays at 0.3.
float VolumeAt(float speed) { return Clamp(speed / 20, 0, kLoudest); }

const SoundPack* PackOf(const Collider& collider) {
  return SoundController::Instance().PackOf(collider.MaterialName());
}

/// Metal knocks like what has been made of it.
const SoundPack* KnockPackOf(const Collider& collider) {
  // Other materials find their pack by name. Metal is told apart by its object's tag, and the
  // numbers count from zero, so 1 is the pack of letter 'B'.
  if (ClassOfMaterial(collider.MaterialName()) != MaterialClass::Metal) return PackOf(collider);
  const std::string& kind = collider.Owner().tag;
  return SoundController::Instance().Pack(kind == tag::kMechanic       ? 1
                                          : kind == tag::kWeapon       ? 2
                                          : kind == tag::kMelleeWeapon ? 3
                                                                       : 6);
}

void PlayOneOf(AudioSource& source, const Clips& clips, float volume) {
  // With no clips there is nothing to pick, and whatever the source was playing goes on.
  if (clips.empty()) return;
  source.clip = Random::Pick(clips);
  source.volume = volume;
  source.Play();
}

}  // namespace

void HitSoundController::OnStart() {
  source = AddSource();
  frictionSource = AddSource();
  frictionSource->loop = true;
}

AudioSource& HitSoundController::AddSource() {
  auto& added = Owner().Add<AudioSource>();
  added.group = SoundController::Instance().group;
  // Ties the sound to game time, so its pitch follows slow motion.
  added.time = TimeBase::Game;
  return added;
}

const Body* HitSoundController::OwnBody() {
  // Looks again once the remembered body has been removed. An object without a body is searched on
  // each call.
  if (!ownBody || ownBody->Removed()) ownBody = Get<Body>();
  return ownBody;
}

void HitSoundController::OnCollisionEnter(const Collision& collision) {
  const Body* body = OwnBody();
  // The sources do not exist until `OnStart` has run, so an earlier contact is ignored.
  if (!body || !source) return;
  // Bullets skip the speed tests and play at full volume. The return holds even without a pack, so
  // a hit never sounds as a knock too.
  if (collision.other.Owner().tag == tag::kBullet) {
    if (const SoundPack* pack = PackOf(collision.own)) PlayOneOf(*source, pack->bulletImpact, kLoudest);
    return;
  }
  const float speed = Length(collision.relativeVelocity);
  // Either measure is enough: speed 0.5 with a spin of 150 passes, at volume 0.025.
  if (speed <= kKnockSpeed && std::abs(body->AngularVelocity()) <= kKnockSpin) return;
  if (!collision.other.Material() || collision.other.MaterialName() == "Flesh") return;
  if (const SoundPack* pack = KnockPackOf(collision.own)) PlayOneOf(*source, pack->softImpact, VolumeAt(speed));
}

void HitSoundController::OnCollisionStay(const Collision& collision) {
  const Body* body = OwnBody();
  if (!body || !source) return;
  const float speed = Length(body->Velocity());
  // A fast spin means rolling rather than sliding: at speed 2, a spin of 10 scrapes and a spin of
  // 20 is silent.
  if (speed <= kScrapeSpeed || std::abs(body->AngularVelocity()) >= kRollingSpin) return StopScraping();

  const Body* other = collision.other.AttachedBody();
  const SoundPack* pack = PackOf(collision.own);
  // Two bodies that move together do not rub, as with a crate riding on a platform. A surface
  // without a body skips this test.
  if (!pack || (other && Distance(other->Velocity(), body->Velocity()) <= 0.01f)) return;
  // The volume follows the speed at each step, but a clip is picked only when the source is
  // silent, or it would restart constantly.
  frictionSource->volume = VolumeAt(speed);
  if (!frictionSource->IsPlaying()) PlayOneOf(*frictionSource, pack->friction, VolumeAt(speed));
}

// Stops the scrape even if another contact remains; that one's next `OnCollisionStay` can start it
// again.
void HitSoundController::OnCollisionExit(const Collision&) { StopScraping(); }

void HitSoundController::StopScraping() {
  if (frictionSource && frictionSource->IsPlaying()) frictionSource->Stop();
}

}  // namespace kavit
