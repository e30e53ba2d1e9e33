/*
 * Moves the camera: by panning, pinching, zoom buttons, glides, following and shaking. Pan does
 * the work for both zoom and shake, by shifting the view so that one world point takes the place
 * of another. Glides run as a tween in cameraMove, and starting a new one cancels the last, so
 * that two never pull at the camera at once.
 */
#include "core/global_setting.h"
#include "engine/math/random.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "input/camera/camera_movement_for_phone.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

/// The zoom buttons go further than a pinch does.
constexpr float kClosestButtonZoom = 0.1f, kFarthestButtonZoom = 200;
constexpr float kNearDepth = -10, kFarDepth = -20;
constexpr float kStrongestShake = 3;
constexpr float kWidestShake = 0.3f;  ///< World units.
constexpr float kShakeDecay = 0.01f;  ///< Each step.

}  // namespace

// Dragging from (5, 0) to (7, 0) moves the camera by -2, so the world seems to follow the finger.
void CameraMovementForPhone::Pan(Vec2 from, Vec2 to) { Owner().SetPosition(Owner().Position() + from - to); }

void CameraMovementForPhone::Zoom(const Touch& first, const Touch& second) {
  if (!canZoom) return;
  // The distance before this movement less the distance now, so it is positive when the fingers
  // close, which enlarges the view.
  const float closing = Distance(first.position - first.delta, second.position - second.delta) -
                        Distance(first.position, second.position);
  const float size = mainCamera->orthographicSize;
  ZoomAbout((first.position + second.position) / 2.0f, mousePos,
            size + closing * scrollSensitivity / 1000 * std::sqrt(size));
}

void CameraMovementForPhone::ZoomAbout(Vec2 screenPoint, Vec2 anchor, float size) {
  mainCamera->orthographicSize = Clamp(size, minZoom, maxZoom);
  Owner().SetZ(Lerp(kNearDepth, kFarDepth, InverseLerp(minZoom, maxZoom, size)));
  // Comes after the new size, because WorldPoint depends on it; the anchor is brought back under
  // the screen point.
  Pan(anchor, WorldPoint(screenPoint));
}

void CameraMovementForPhone::IncreaseZoom() {
  mainCamera->orthographicSize = std::max(mainCamera->orthographicSize / 2, kClosestButtonZoom);
}

void CameraMovementForPhone::DecreaseZoom() {
  mainCamera->orthographicSize = std::min(mainCamera->orthographicSize * 2, kFarthestButtonZoom);
}

void CameraMovementForPhone::SetScrollSensitivity() {
  if (const SettingsData* settings = GlobalSetting::Instance().settings) scrollSensitivity = settings->ZoomSensitivity;
}

void CameraMovementForPhone::MoveCameraTo(Vec2 position, float seconds) {
  cameraMove.Cancel();
  if (seconds <= 0) return Owner().SetPosition(position);
  cameraMove =
      Tween({.seconds = seconds, .ease = Ease::OutCirc, .time = TimeBase::Real},
            [this, from = Owner().Position(), position](float t) { Owner().SetPosition(Lerp(from, position, t)); });
}

void CameraMovementForPhone::GlideToAndFollow(Object& target, float seconds) {
  cameraMove.Cancel();
  // Following waits for the end of the glide; otherwise FollowAndClamp would jump straight to the
  // target.
  follow = false;
  followGO = target;  // Already, so that whoever stops following it stops the glide too.
  const Ref<Object> aim = target;
  const auto followAtTheEnd = [this] { follow = bool(followGO); };
  const TweenOptions glide{.seconds = seconds, .ease = Ease::OutCirc, .time = TimeBase::Real, .onDone = followAtTheEnd};
  cameraMove = Tween(glide, [this, aim, from = Owner().Position()](float t) {
    if (aim) Owner().SetPosition(Lerp(from, aim->Position(), t));
  });
}

void CameraMovementForPhone::StepShake() {
  const SettingsData* settings = GlobalSetting::Instance().settings;
  // With the setting off, the offset becomes zero and the last one is taken back below.
  shakeIntensity = settings && settings->CameraShake ? Clamp(shakeIntensity, 0, kStrongestShake) : 0;
  Vec2 offset{0};
  if (shakeIntensity > 0) {
    // Intensity above 0.3 does not widen the shake but prolongs it: from 3 it takes 300 steps to
    // fade, the first 270 or so at full width.
    offset = Direction(Random::Range(-180, 180)) * std::min(shakeIntensity, kWidestShake);
    shakeIntensity = std::max(shakeIntensity - kShakeDecay, 0.0f);
  }
  // Moves by the difference from the last offset, so that shakes do not add up and the camera ends
  // where it would have been.
  if (offset != shakePos) Pan(offset, shakePos);
  shakePos = offset;
}

void CameraMovementForPhone::FollowAndClamp() {
  // Once its target is gone, following stays off until it is switched on again.
  follow = follow && followGO;
  const Rect limits{Vec2(-mainCamera->orthographicSize), maxPos};
  Owner().SetPosition(limits.Closest(follow ? followGO->Position() : Owner().Position()));
}

}  // namespace kavit
