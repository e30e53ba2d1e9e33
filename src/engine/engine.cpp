#include "engine/engine.h"

#include "engine/audio/mixer.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/graphics.h"
#include "engine/render/render_scene.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene_loader.h"

namespace kavit {

Engine::Engine(const EngineOptions& options) : scene(options.seed) {
  Services& services = scene.appServices;
  services.Add<LogFeed>();
  services.Add<SceneLoader>();

  services.Add<Input>();

  services.Add<Physics>();

  services.Add<SpriteLibrary>();
  services.Add<Graphics>(services.Add<RenderScene>());

  // TODO(widgets): canvases and pointer events.

  services.Add<ClipLibrary>();
  services.Add<Mixer>();
}

void Engine::Frame(float realSeconds) {
  const int steps = scene.clock.Advance(realSeconds);
  Service<SceneLoader>().LoadIfAsked(scene);
  scene.StartNewcomers();

  Service<Input>().BeginFrame();

  // TODO(widgets): pointer and key events.

  Service<Physics>().BeginFrame();
  for (int i = 0; i < steps; ++i) Step();
  scene.smoothing.Show();

  scene.scheduler.RunTimers();
  scene.Run(Phase::Update);
  scene.scheduler.ResumeRoutines(Moment::AfterUpdate);
  scene.scheduler.RunTweens();
  scene.Run(Phase::Animate);
  scene.Run(Phase::LateUpdate);
  scene.StartNewcomers();

  // TODO(widgets): layout.

  Service<Graphics>().DrawFrame();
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
  scene.clock.inStep = false;
}

}  // namespace kavit
