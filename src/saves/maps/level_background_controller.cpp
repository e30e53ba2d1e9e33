/*
 * Moves the scenery behind a map in `LateUpdate`, from where the camera stands in that frame. The
 * hills and the stars work out their place afresh from the camera, while `Paralax` adds up steps
 * from the last position it saw.
 */
#include "saves/maps/level_background_controller.h"

#include "core/global_setting.h"
#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace kavit {
namespace {

Vec2 CameraPosition() { return GlobalSetting::Instance().mainCamera->Owner().Position(); }

void SetLowPass(float effectsHz, float ambientHz) {
  Mixer* mixer = FindService<Mixer>();
  if (!mixer) return;
  mixer->Group(MixerGroup::Effects).lowPassHz = effectsHz;
  mixer->Group(MixerGroup::Ambient).lowPassHz = ambientHz;
}

}  // namespace

void HillsLevelBackgroundController::LateUpdate() {
  const float x = Clamp(mainCam->Owner().Position().x, -mainCam->orthographicSize, maxCamPosition.x);
  const auto follow = [x](Object& layer, float share) { layer.SetPosition({share * x, layer.Position().y}); };
  follow(*cloudsLayer, 0.9f);
  follow(*backLayer, 0.4f);
  follow(*middleLayer, 0.2f);
  follow(*frontLayer, 0.1f);
}

void MoonLevelBackgroundController::OnStart() { SetLowPass(400, 700); }

// The mixer is shared and outlives this theme, so the filters must be opened again here.
void MoonLevelBackgroundController::OnDisable() { SetLowPass(Mixer::kOpenHz, Mixer::kOpenHz); }

void MoonLevelBackgroundController::LateUpdate() {
  constexpr float kZoomAtFullScale = 50;
  const Vec2 camera = mainCam->Owner().Position();
  // At a camera size of 25 the scale is 0.5, so the stars cover the same share of the view at any
  // zoom.
  stars->Owner().SetWorldScale(Vec2(mainCam->orthographicSize / kZoomAtFullScale));
  stars->Owner().SetPosition(camera);
  // The object stays on the camera, so the pivot does the moving. With a `maxCamPosition` of 0, a
  // camera at x = 480 gives 480 / 4800 + 0.5 = 0.6.
  stars->sprite.pivot = (camera + maxCamPosition / 2.0f) / kStarFieldSize + 0.5f;
}

void Paralax::OnStart() { lastPos = CameraPosition(); }

void Paralax::LateUpdate() {
  const Vec2 shift = (lastPos - CameraPosition()) * paralaxEffect;
  Owner().SetPosition(Owner().Position() + Vec2(shift.x, horizontalOnly ? 0 : shift.y));
  lastPos = CameraPosition();
}

}  // namespace kavit
