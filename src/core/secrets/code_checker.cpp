/*
 * Compares typed text with a code in scrambled form, and calls the entry's own `Unlock` on a
 * match. For `CodeChecker` that starts an animated show: touch control of the camera is taken
 * away, the animator is triggered, and `LateUpdate` holds the camera, light and time scale until
 * `ResetColor` ends it. The public methods in between are cues that the show calls. `CodeChecker2`
 * merely changes the scene.
 */
#include "core/secrets/code_checker.h"

#include "core/global_setting.h"
#include "core/secrets/plates.h"
#include "core/spawn/object_catalogue.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/scene/template.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/drawing/image.h"
#include "input/camera/camera_movement_for_phone.h"
#include "mods/format/mod_encoding.h"
#include "ui/menus/change_scene.h"

namespace kavit {
namespace {

void LetPlayerMoveTheView(bool may) {
  auto& touch = CameraMovementForPhone::Instance();
  touch.canZoom = touch.canDrag = may;
}

}  // namespace

std::string CodeEntry::Scramble(const std::string& text) {
  std::string digits;
  // The unsigned type keeps bytes above 127 from being written with a minus: bytes 200 and 7
  // become "2007".
  for (const unsigned char unit : ModPacker::EncryptJson(text)) digits += std::to_string(unit);
  return digits;
}

void CodeEntry::CheckText() {
  // Once unlocked, further edits of the field neither scramble the text nor start the show again.
  if (unlocked || Scramble(inputField->text) != code) return;
  unlocked = true;
  Log::Info("Unlocked");
  Unlock();
}

void CodeChecker::Unlock() {
  LetPlayerMoveTheView(false);
  animator->SetTrigger("Unlock");
}

// These values are set again on each frame of the show, so that a change made elsewhere in the
// meantime does not last.
void CodeChecker::LateUpdate() {
  if (!unlocked) return;
  Camera& camera = *GlobalSetting::Instance().mainCamera;
  camera.Owner().SetPosition(kStage);
  camera.Owner().SetZ(-10);
  camera.orthographicSize = 1;
  Illuminate();
  Time::SetScale(1);
}

// Reads both fields afresh, so a change to them during the show appears at the next `LateUpdate`.
void CodeChecker::Illuminate() const {
  GlobalSetting::Instance().globalLight->intensity = intensity;
  backGround->color = {grayScale, grayScale, grayScale, 1};
}

void CodeChecker::PlayFirstSparkle() {
  spark1->Play();
  sparkAudio1->Play();
}

void CodeChecker::PlaySecondSparkle() {
  spark2->Play();
  sparkAudio2->Play();
}

void CodeChecker::SpawnCake() {
  ObjectCatalogue::Instance().Mark(Instantiate(*cake, {.position = Owner().Position(), .angle = Owner().Angle()}));
}

void CodeChecker::PlayCakerSound() { caker->Play(); }

void CodeChecker::DropPlates() { plates->DropPlates(); }

// Hides the object of `image`, which need not be the one that carries this component.
void CodeChecker::DeactivateThisObject() { image->Owner().SetActive(false); }

void CodeChecker::ResetColor() {
  LetPlayerMoveTheView(true);
  Service<Physics>().SetGravity({0, 0});
  plates->DisablePlates();
  // Releases the hold in `LateUpdate` and lets the code be entered again. From here nothing
  // repeats the lighting, so the final values are applied once by the `Illuminate` below.
  unlocked = false;
  grayScale = 0;
  intensity = kLightAfterwards;
  Illuminate();
}

void CodeChecker2::Unlock() { Owner().Require<ChangeScene>().Change(); }

}  // namespace kavit
