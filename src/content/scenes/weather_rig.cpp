/*
 * Lays snow and rain over the scenery as stacks of moving sheets, which are children of the main
 * camera and so go where it goes. AddWeather gives both stacks, the sounds and their source to
 * GlobalSetting, which must exist already, and adds a button whose press calls ChangeMode. Both
 * stacks start switched off, and the source starts with the clip for clear weather.
 */
#include "content/scenes/weather_rig.h"

#include "content/maps/map_kit.h"
#include "content/screens/screen_kit.h"
#include "core/global_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/ui.h"
#include "props/weather/weather.h"

namespace kavit {
namespace {

using namespace ui;

struct Sheet {
  // A larger value repeats the picture more often, so it looks smaller and further off: 5 for the
  // farthest snow, 1.9 for the nearest.
  float tiling;
  Vec2 speed;
  float opacity;
};

void AddSheet(Object& weather, const Sprite& sprite, Color color, const Sheet& sheet) {
  auto& look = weather.AddChild("Sheet").Add<SpriteRenderer>();
  look.sprite = sprite;
  // The sheet's opacity replaces the colour's own alpha, which is why the haze passes its alpha
  // back in.
  look.color = color.WithAlpha(sheet.opacity);
  look.material = MakeMaterial();
  look.sortingLayer = SortingLayer::Background;
  // The new sheet is already counted, so the haze gets kWeatherOrder + 1 and the sheets after it +
  // 2, + 3 and so on, each drawn over the last.
  look.sortingOrder = kWeatherOrder + weather.ChildCount();
  auto& controller = look.Owner().Add<WeatherController>();
  controller.backGroundTiling = sheet.tiling;
  controller.speed = sheet.speed;
}

/// A haze that dulls the scenery, and the sheets from far to near.
Object& AddFall(Object& mainCamera, const std::string& name, Color haze, std::initializer_list<Sheet> sheets) {
  // The name is also the sprite's file name, so "snow" loads "weather/snow".
  Object& weather = mainCamera.AddChild(name);
  AddSheet(weather, WhiteSprite(), haze, {1, {0, 0}, haze.a});
  for (const Sheet& sheet : sheets) AddSheet(weather, LoadSprite("weather/" + name), kWhite, sheet);
  weather.SetActive(false);
  return weather;
}

AudioSource& AddAmbience(Object& object) {
  auto& source = object.Add<AudioSource>();
  source.group = MixerGroup::Ambient;
  source.spatialBlend = 0;
  source.loop = source.playOnEnable = true;
  return source;
}

void AddWeatherButton(Object& sceneButtons) {
  Object& bar = Build(sceneButtons, Row());
  auto& button = bar.Add<ChangeWeather>();
  button.modeSprites = {LoadSmoothSprite("weather/clear_icon"), LoadSmoothSprite("weather/snow_icon"),
                        LoadSmoothSprite("weather/rain_icon")};
  Build(bar, CaptionedButton(Picture().Size(36, 36).Into(button.image), "Weather", "Weather",
                             [&button] { button.ChangeMode(); }));
}

}  // namespace

void AddWeather(Object& mainCamera, Object& sceneButtons) {
  GlobalSetting& global = GlobalSetting::Instance();
  global.snowContainer = AddFall(mainCamera, "snow", Color::Hex(0x717d92, 0.4f),
                                 {{5, {-0.06f, 0.3f}, 0.5f}, {3.1f, {0.1f, 0.3f}, 0.8f}, {1.9f, {0.04f, 0.32f}, 1}});
  global.rainContainer = AddFall(mainCamera, "rain", Color::Hex(0x2e3f5c, 0.33f),
                                 {{4.7f, {0.9f, 3.6f}, 0.4f}, {2.6f, {0.85f, 3.4f}, 0.8f}});
  // The order is clear, snow, rain, as in the button's modeSprites; change both together.
  global.ambientClips = {LoadClip("weather/clear"), LoadClip("weather/snow"), LoadClip("weather/rain")};
  global.ambientSource = AddAmbience(mainCamera.AddChild("Ambience"));
  global.ambientSource->clip = global.ambientClips[GlobalSetting::kClearWeather];
  AddWeatherButton(sceneButtons);
}

}  // namespace kavit
