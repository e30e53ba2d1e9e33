#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"

namespace kavit {
namespace {

/// A 1280 x 720 view, about 18 by 10 units.
struct Stage {
  Stage() { graphics.SetScreenSize(1280, 720); }

  Vec2 Anywhere() const { return camera.ScreenToWorld(Vec2(Random::Value(), Random::Value()) * ScreenSize()); }

  /// With a texture and a material of its own.
  SpriteRenderer& AddSprite(int side) {
    Object& object = engine.scene.Create();
    object.SetPose(Anywhere(), Random::Range(0, 360));
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = Sprite(MakeTexture(side, side, Color::FromHsv({Random::Value(), 0.5f, 1}).ToBytes()));
    renderer.color = Color::FromHsv({Random::Value(), 0.3f, 1});
    renderer.sortingOrder = Random::Int(0, 10);
    renderer.material = MakeMaterial();
    return renderer;
  }

  void Report(benchmark::State& state) const {
    state.counters["drawCalls"] = graphics.Stats().drawCalls;
    state.counters["sprites"] = graphics.Stats().renderers;
  }

  Window window{{.width = 1280, .height = 720, .offscreen = true}};
  Engine engine;
  Graphics& graphics = Service<Graphics>();
  Camera& camera = engine.scene.Create().Add<Camera>();
};

/// The whole frame, rasterising aside. The aim is at most 10 draw calls.
void TenThousandSprites(benchmark::State& state) {
  Stage stage;
  for (int i = 0; i < 10'000; ++i) stage.AddSprite(Random::Int(6, 24)).material->glow = Random::Range(0, 1.5f);
  for (auto _ : state) stage.engine.Frame(1 / 60.f);
  stage.Report(state);
}
BENCHMARK(TenThousandSprites)->Unit(benchmark::kMillisecond);

/// What drawing adds to a frame full of resting things.
void TwoThousandCrates(benchmark::State& state) {
  Stage stage;
  const Sprite crate(MakeTexture(32, 32));
  for (int i = 0; i < 2000; ++i) {
    SpriteRenderer& renderer = stage.AddSprite(1);
    renderer.sprite = crate;
    renderer.sortingOrder = 0;
  }
  for (auto _ : state) stage.engine.Frame(1 / 60.f);
  stage.Report(state);
}
BENCHMARK(TwoThousandCrates)->Unit(benchmark::kMillisecond);

/// Rasterising and reading back a busy scene: two full backdrops, 400 things of which a tenth are hot and charred,
/// eight lamps, bloom and vignette. The aim is 33 ms without a GPU.
void RasteriseLitScene(benchmark::State& state) {
  Stage stage;
  stage.camera.Owner().Add<PostProcessing>();
  for (int i = 0; i < 2; ++i) {
    SpriteRenderer& backdrop = stage.AddSprite(1000);
    backdrop.Owner().SetPose({0, 0}, 0);
    backdrop.sortingLayer = SortingLayer::Background;
  }
  for (int i = 0; i < 400; ++i) {
    SpriteRenderer& thing = stage.AddSprite(Random::Int(8, 40));
    if (i % 10 == 0) *thing.material = {.glow = 1, .burn = 0.5f};
  }
  for (int i = 0; i < 8; ++i) stage.engine.scene.Create().Add<Light2D>().Owner().SetPosition(stage.Anywhere());
  stage.graphics.Screenshot();  // Compiles the shaders.
  for (auto _ : state) benchmark::DoNotOptimize(stage.graphics.Screenshot());
  stage.Report(state);
}
BENCHMARK(RasteriseLitScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace kavit
