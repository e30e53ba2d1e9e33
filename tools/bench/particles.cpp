/*
 * Steps a bare engine, without a player or a map, until its 20 looping particle systems are full.
 * It then times one frame per iteration and reports how many particles are alive at the end.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace kavit {
namespace {

/// The whole frame, rasterising aside, with all of them in view and 1,000 bouncing on a floor. The aim is under 2 ms.
void TwentyThousandParticles(benchmark::State& state) {
  Engine engine;
  // Half the height of the view, which is thus 40 units high.
  engine.scene.Create().Add<Camera>().orthographicSize = 20;
  // The box is one unit thick and centred at -2, so particles land at a height of -1.5.
  engine.scene.Create().Add<BoxCollider>(Vec2(100, 1), Vec2(0, -2));
  // At 600 a second for 2 seconds, a system would hold 1,200 particles, so the cap of 1,000
  // decides, and 20 systems make 20,000. Collision is on for the first system only.
  for (int i = 0; i < 20; ++i)
    engine.scene.Create().Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                               .rate = 600,
                                                               .maxParticles = 1000,
                                                               .lifetime = 2,
                                                               .speed = {1, 4},
                                                               .gravity = 0.5f,
                                                               .sizeOverLife = {{0, 1}, {1, 0.5f}},
                                                               .colorOverLife = {{0, kWhite}, {1, kClear}},
                                                               .collision = {.enabled = i == 0}});
  // Three seconds of warm-up. The cap is reached after about 1.7 seconds and the first particles
  // die after 2, so the timed frames have both a full load and a steady turnover.
  for (int frame = 0; frame < 180; ++frame) engine.Frame(1 / 60.f);
  for (auto _ : state) engine.Frame(1 / 60.f);
  for (ParticleSystem* system : engine.scene.FindAll<ParticleSystem>())
    state.counters["particles"] += double(system->Particles().size());
}
BENCHMARK(TwentyThousandParticles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavit
