/*
 * Turns one hard knock into the ending of the scene: explosion, slime on whatever was hit, shaking
 * camera, red light and sound, and then the change of scene.
 */
#include "props/bio_hazard.h"

#include "core/global_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "input/camera/camera_movement_for_phone.h"
#include "props/decals/decal_manager.h"
#include "ui/menus/change_scene.h"

namespace kavit {
namespace {

constexpr float kBurstsAbove = 25;  ///< Units a second.
constexpr Color kSlime{0.1764f, 0, 0.349f, 0.3f};
constexpr Color kAlarmLight{0.8f, 0.2f, 0.2f, 1};

}  // namespace

void BioHazard::OnCollisionEnter(const Collision& collision) {
  // A knock at exactly 25 is still too weak.
  if (Length(collision.relativeVelocity) <= kBurstsAbove) return;
  GlobalSetting& global = GlobalSetting::Instance();
  Instantiate(*explosion, {.position = Owner().Position()});
  global.decalManager->AddDecal(collision.other.Owner(), DecalKind::Slime, collision.contacts.back().point, 1, kSlime);
  CameraMovementForPhone::Instance().shakeIntensity = 1;
  global.globalLight->color = kAlarmLight;
  alarmSource->Play();
  GlobalSetting::PlaySound(explosionSound, 1, nullptr, Owner().Position());

  // The object is not destroyed: it stays in the scene, fixed in place and fully transparent.
  Owner().Require<Body>().SetType(BodyType::Static);
  Owner().Require<SpriteRenderer>().color = kWhite.WithAlpha(0);
  // The warning is optional, whereas the other references are used without a check and must be
  // set.
  if (text) text->SetActive(false);
  ending->Change();
}

}  // namespace kavit
