#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/joints.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/cpu_time.h"

namespace kavit {
namespace {

constexpr float kFrame = 1 / 60.f;

struct Listener final : Component, CollisionListener, CollisionStayListener {
  void OnCollisionStay(const Collision& collision) override { benchmark::DoNotOptimize(collision.contacts.data()); }
};

/// A long floor, and a view of 178 by 100 units.
struct Yard {
  Yard() {
    Service<Graphics>().SetScreenSize(1280, 720);
    engine.scene.Create().Add<Camera>().orthographicSize = 50;
    engine.scene.Create().Add<BoxCollider>(Vec2(2000, 2), Vec2(0, -1));
  }

  /// Runs the benchmark's frames, and reports what they cost beyond the solver.
  void Measure(benchmark::State& state) {
    const auto start = CpuTime();
    const std::chrono::nanoseconds solverBefore = physics.SolverTime();
    const std::int64_t allocationsBefore = AllocationCount();
    for (auto _ : state) engine.Frame(kFrame);
    const double allocations = double(AllocationCount() - allocationsBefore);
    const std::chrono::duration<double, std::milli> whole = CpuTime() - start;
    const std::chrono::duration<double, std::milli> solver = physics.SolverTime() - solverBefore;
    state.counters["solverMs"] = {solver.count(), benchmark::Counter::kAvgIterations};
    if (solver.count() > 0) state.counters["frameOverSolver"] = whole / solver;
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["awake"] = physics.AwakeBodyCount();
  }

  Window window{{.width = 1280, .height = 720, .offscreen = true}};
  Engine engine;
  Physics& physics = Service<Physics>();
};

void DropBoxes(Yard& yard) {
  const Sprite sprite(MakeTexture(25, 25));
  for (int i = 0; i < 2000; ++i) {
    Object& box = yard.engine.scene.Create();
    box.SetPose({0.8f * float(i % 200 - 100) + Random::Range(-0.1f, 0.1f), 1 + 0.8f * float(i / 200)},
                Random::Range(0, 90));
    box.Add<SpriteRenderer>().sprite = sprite;
    box.Add<BoxCollider>(Vec2(0.48f));
    box.Add<Body>();
  }
  yard.engine.Frame(kFrame);
}

/// Five seconds of falling and piling up. The aim is a whole frame, rasterising aside, within 1.5 times the solver's.
void BoxesPilingUp(benchmark::State& state) {
  Yard yard;
  DropBoxes(yard);
  yard.Measure(state);
}
BENCHMARK(BoxesPilingUp)->Unit(benchmark::kMillisecond)->Iterations(300);

/// The aim is a tenth of the frame above, and no allocation.
void BoxesAsleep(benchmark::State& state) {
  Yard yard;
  DropBoxes(yard);
  for (int frame = 0; frame < 10000 && yard.physics.AwakeBodyCount() > 0; ++frame) yard.engine.Frame(kFrame);
  if (yard.physics.AwakeBodyCount() > 0) return state.SkipWithError("the pile did not fall asleep");
  yard.Measure(state);
}
BENCHMARK(BoxesAsleep)->Unit(benchmark::kMillisecond)->Iterations(300);

/// Fourteen nested links that never sleep, jointed, listening and ignoring each other as a person's limbs do.
void AddChain(Scene& scene, float x) {
  std::vector<Collider*> links;
  for (int i = 0; i < 14; ++i) {
    Object& link = scene.Create();
    link.SetPosition({x + 0.15f * float(i), 0.1f});
    auto& collider = link.Add<BoxCollider>(Vec2(0.2f, 0.1f));
    link.Add<Body>().SetCanSleep(false);
    link.Add<Listener>();
    for (Collider* earlier : links) collider.IgnoreCollision(*earlier);
    if (!links.empty()) {
      Body& previous = *links.back()->AttachedBody();
      link.SetParent(&previous.Owner());
      auto& hinge = link.Add<HingeJoint>();
      hinge.Connect(previous, {-0.075f, 0});
      hinge.SetLimits(-30, 30);
      auto& tether = link.Add<DistanceJoint>();
      tether.Connect(previous);
      tether.SetMaxDistanceOnly(true);
      tether.SetBreakForce(5000);
    }
    links.push_back(&collider);
  }
}

/// What joints, ignored pairs and a stay event for every body add to the solver.
void FourHundredChains(benchmark::State& state) {
  Yard yard;
  for (int i = 0; i < 400; ++i) AddChain(yard.engine.scene, 2.5f * float(i - 200));
  for (int frame = 0; frame < 30; ++frame) yard.engine.Frame(kFrame);
  yard.Measure(state);
}
BENCHMARK(FourHundredChains)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
}  // namespace kavit
