/*
 * Opens a map, makes it dark and rainy, and notes its draw calls before adding the lamps. It then
 * measures ten seconds of play and reports what the lamps added, along with how many of them were
 * lit.
 */
#include "bench/game_bench.h"
#include "content/things/lights/lights.h"
#include "core/global_setting.h"
#include "engine/render/graphics.h"
#include "engine/render/light_2d.h"
#include "engine/scene/scene.h"
#include "props/lights/light_behaviour.h"

namespace kavit {
namespace {

/// 200 lit lamps in view, on a rainy night: street lamps, garlands of 11, torches and bulbs.
void night(benchmark::State& state) {
  constexpr int kRows = 10;
  Player player;
  player.Open("Default");
  player.Look({40, 10}, 20);
  GlobalSetting::Instance().ChangeWeather(GlobalSetting::kRain);
  GlobalSetting::Instance().globalLight->color = Color::Hex(0x222c52);
  player.Wait(Duration(3));
  // Has to be read while there are no new lamps yet, since it is the baseline for
  // draw_calls_added.
  const int drawCallsInTheDark = Service<Graphics>().Stats().drawCalls;

  // A row is one street lamp, a garland of 11, two torches and six bulbs: 20 lights, so ten rows
  // make 200.
  for (int row = 0; row < kRows; ++row) {
    const float x = 20 + row * 5.5f;
    Instantiate(kStreetLamp, {.position = Vec2(x - 2.5f, 1.85f)});
    Instantiate(kGarland, {.position = Vec2(x, 1.25f)}).Require<LightBehaviour>().ActivateLight();
    for (int i = 0; i < 8; ++i)
      Instantiate(i < 2 ? kTorch : kLightBulb, {.position = Vec2(x - 1.3f + i * 0.38f, 0.3f)});
  }
  player.Wait(Duration(0.2));
  MeasurePlay(state, player, [&] { player.Wait(Duration(10)); });

  // Needs the draw_calls counter that MeasurePlay has just set. A peak of 40 over a baseline of 37
  // gives 3.
  state.counters["draw_calls_added"] = state.counters["draw_calls"] - drawCallsInTheDark;
  state.counters["lamps"] = double(std::ranges::count_if(
      CurrentScene().FindAll<LightBehaviour>(), [](auto* light) { return light->mainLight && light->IsActive(); }));
}
GAME_BENCHMARK(night);

}  // namespace
}  // namespace kavit
