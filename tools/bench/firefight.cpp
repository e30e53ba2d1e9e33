#include "content/things/firearms/firearms.h"
#include "content/things/lights/lights.h"
#include "content/things/people/figures.h"
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "engine/render/graphics.h"
#include "engine/render/light_2d.h"
#include "engine/scene/scene.h"
#include "game_bench.h"
#include "machines/weapons/guns/gun.h"
#include "props/lights/light_behaviour.h"

namespace kavit {
namespace {

/// 10 miniguns, fixed in the air and aimed at 25 people, all in view.
std::vector<Ref<Gun>> SetUpFirefight(Player& player) {
  constexpr int kGuns = 10, kPeople = 25;
  player.Open("Default");
  player.Look({22, 4}, 10);
  for (int i = 0; i < kPeople; ++i) Instantiate(kHuman, {.position = Vec2(16 + i * 0.7f, 1.1f)});
  std::vector<Ref<Gun>> guns;
  for (int i = 0; i < kGuns; ++i) {
    // From above, so that those who have fallen stay under fire.
    const Vec2 place(9, 1 + i * 0.5f), target(17 + i * 1.6f, 0.4f);
    const Object& gun = Instantiate(kMinigun, {.position = place, .angle = AngleOf(target - place)});
    gun.Require<Properties>().Freeze();
    guns.push_back(gun.Require<Gun>());
  }
  player.Wait(Duration(1));
  return guns;
}

/// `objects_left_over` is how many more objects there are once the dust has settled than there were before: stains and
/// open wounds, less what was shot to pieces.
void Firefight(benchmark::State& state) {
  Player player;
  const std::vector<Ref<Gun>> guns = SetUpFirefight(player);
  const size_t objectsBefore = CurrentScene().ObjectCount();

  for (Gun* gun : guns) gun->PullTrigger();
  MeasurePlay(state, player, [&] { player.Wait(Duration(10)); });
  for (Gun* gun : guns) gun->ReleaseTrigger();
  player.Wait(Duration(15));
  state.counters["objects_left_over"] = double(CurrentScene().ObjectCount()) - double(objectsBefore);
}
GAME_BENCHMARK(Firefight)->Name("firefight");

/// The same by lamplight at 30 frames a second, with every frame rasterised and read back: a night sky, street lamps
/// among the people and a garland over them.
void FirefightOnScreen(benchmark::State& state) {
  constexpr int kFrames = 300;
  Player player({.screenSize = {1280, 720}});
  const std::vector<Ref<Gun>> guns = SetUpFirefight(player);
  GlobalSetting::Instance().globalLight->color = Color::Hex(0x222c52);
  for (const float x : {14.f, 20.f, 26.f, 32.f}) Instantiate(kStreetLamp, {.position = Vec2(x, 1.85f)});
  Instantiate(kGarland, {.position = Vec2(23, 3.2f)}).Require<LightBehaviour>().ActivateLight();
  player.Wait(Duration(0.2));
  for (Gun* gun : guns) gun->PullTrigger();
  Service<Graphics>().Screenshot();  // Compiles the shaders.
  player.frameTime = Duration(1.0 / 30);

  // Each frame is built once and painted as it is drawn, as in the window.
  Graphics& graphics = Service<Graphics>();
  const auto start = std::chrono::steady_clock::now();
  graphics.PaintNextFrame();
  player.onFrame = [&](Duration) {
    benchmark::DoNotOptimize(graphics.LastPicture()->Pixels().data());
    graphics.PaintNextFrame();
  };
  for (auto _ : state) player.Frames(kFrames);
  state.counters["frame_ms"] = Duration(std::chrono::steady_clock::now() - start) / Duration(0.001) / kFrames;
}
GAME_BENCHMARK(FirefightOnScreen);

}  // namespace
}  // namespace kavit
