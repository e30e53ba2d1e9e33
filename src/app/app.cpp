/*
 * Ties the engine to one window and the platform objects it is handed, and steps the game one
 * frame per call. The constructor hooks up the log, input, graphics and sound, then fills the
 * app's services and registers the scenes; after that a caller just repeats Frame.
 */
#include "app/app.h"

#include "app/wiring.h"
#include "engine/audio/mixer.h"
#include "engine/platform/configuration.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/file_picker.h"
#include "engine/platform/input.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_loader.h"

namespace kavit {
namespace {

void AddPlatformServices(Services& services, const AppOptions& options) {
  services.Bind(options.window);
  services.Bind(options.wallClock);
  services.Bind(options.filePicker);
  services.Bind(options.linkOpener);
  // Made before the two stores below, which take their paths from it.
  const DataFolder& data = services.Add<DataFolder>(options.dataFolder, options.downloadsFolder);
  services.Add<Preferences>(data.PathOf("preferences.db"));
  services.Add<Configuration>(data.PathOf("configuration.json"));
}

}  // namespace

App::App(const AppOptions& options) : window(options.window), engine({.seed = options.seed}) {
  if (options.onLog) Service<LogFeed>().onLine.Subscribe(*this, options.onLog);
  Service<Input>().warpPointer = [this](Vec2 position) { window.WarpPointer(position); };
  Service<Graphics>().toWindow = !window.Offscreen();
  Service<Graphics>().SetScreenSize(window.Width(), window.Height());
  if (!window.Offscreen()) Service<Mixer>().OpenSpeakers();

  // Platform services go in first, since the game's look up DataFolder and Configuration while
  // they are being made.
  AddPlatformServices(engine.scene.appServices, options);
  AddGameServices(engine.scene.appServices);
  RegisterScenes(Service<SceneLoader>());
}

void App::Frame(float realSeconds) {
  window.PumpEvents(Service<Input>());
  // Read again after the events, since one of them may have resized the window.
  Service<Graphics>().SetScreenSize(window.Width(), window.Height());
  Guarded(*this, [] { Service<FilePicker>().Update(); });
  engine.Frame(realSeconds);
  window.Present();
}

}  // namespace kavit
