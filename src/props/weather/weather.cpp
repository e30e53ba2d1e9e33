/*
 * Stretches the sheet over the view and scrolls its texture rather than its object. The button
 * moves the global weather on, and its picture follows that number.
 */
#include "props/weather/weather.h"

#include "core/global_setting.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/drawing/image.h"

namespace kavit {

void WeatherController::LateUpdate() {
  constexpr float kOverlap = 1.5f;  // The view may still zoom out in this frame.
  constexpr float kParallax = 0.6f;
  const Vec2 view = GlobalSetting::Instance().mainCamera->View().Size();
  const float picturesPerUnit = backGroundTiling / view.y;
  const Vec2 panned = Owner().Position() - lastPosition;
  lastPosition = Owner().Position();
  // Panning by 10 in a view 10 high, at a tiling of 0.5, shifts it by 0.05 * 10 * 0.6 = 0.3
  // pictures. Dropping whole pictures keeps the offset small.
  scrolled = glm::fract(scrolled + speed * Time::Delta() + panned * picturesPerUnit * kParallax);

  auto& sheet = Owner().Require<SpriteRenderer>();
  Owner().SetLocalScale(view * kOverlap / sheet.sprite.Size());
  sheet.material->tiling = view * kOverlap * picturesPerUnit;
  sheet.material->offset = scrolled;
}

void ChangeWeather::ChangeMode() {
  GlobalSetting& global = GlobalSetting::Instance();
  // With three sprites, 2 goes back to 0. The list must not be empty.
  global.ChangeWeather((global.weatherID + 1) % int(modeSprites.size()));
}

void ChangeWeather::Update() { image->sprite = modeSprites.at(GlobalSetting::Instance().weatherID); }

}  // namespace kavit
