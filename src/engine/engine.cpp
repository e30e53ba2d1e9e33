/*
 * Sets up the services and runs the frame in a fixed order: the clock and scene loading, input, as
 * many steps as the clock asks for, timers and updates, then layout, drawing and sound. Later
 * stages see what earlier ones changed in the same frame.
 */
#include "engine/engine.h"

#include <chrono>

#include "engine/audio/mixer.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/heap.h"
#include "engine/platform/input.h"
#include "engine/render/graphics.h"
#include "engine/render/render_scene.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene_loader.h"
#include "engine/widgets/widgets.h"

namespace kavit {

Engine::Engine(const EngineOptions& options) : scene(options.seed) {
  KeepLargeBlocksApart();
  Services& services = scene.appServices;
  services.Add<LogFeed>();
  services.Add<SceneLoader>();

  services.Add<Input>();

  services.Add<Physics>();

  services.Add<SpriteLibrary>();
  // The inner Add runs first, as its result is the argument for Graphics.
  services.Add<Graphics>(services.Add<RenderScene>());

  services.Add<Widgets>();

  services.Add<ClipLibrary>();
  services.Add<Mixer>();
}

void Engine::Frame(float realSeconds) {
  const int steps = scene.clock.Advance(realSeconds);
  Service<SceneLoader>().LoadIfAsked(scene);
  scene.StartNewcomers();

  Service<Input>().BeginFrame();
  Service<Widgets>().HandleInput(Service<Input>());

  Service<Physics>().BeginFrame();
  const auto stepsStart = std::chrono::steady_clock::now();
  // May run no step at all, or several, so code in Phase::Step cannot count on one a frame.
  for (int i = 0; i < steps; ++i) Step();
  scene.clock.StepsTook(steps, std::chrono::steady_clock::now() - stepsStart);
  scene.smoothing.Show();

  scene.scheduler.RunTimers();
  scene.Run(Phase::Update);
  scene.scheduler.ResumeRoutines(Moment::AfterUpdate);
  scene.scheduler.RunTweens();
  scene.Run(Phase::Animate);
  scene.Run(Phase::LateUpdate);
  scene.StartNewcomers();

  Service<Widgets>().LayOut();
  Service<Graphics>().DrawFrame();
  // Follows LateUpdate, so that voices are measured from where the camera and the sources ended up
  // this frame.
  Service<Mixer>().Update();

  scene.scheduler.ResumeRoutines(Moment::EndOfFrame);
  scene.DeleteDestroyed();
}

void Engine::Step() {
  scene.smoothing.BeginStep();
  scene.clock.inStep = true;
  scene.Run(Phase::Step);
  Service<Physics>().Step();
  scene.scheduler.ResumeRoutines(Moment::AfterStep);
  // Routines resumed by AfterStep still count as inside the step.
  scene.clock.inStep = false;
}

}  // namespace kavit
