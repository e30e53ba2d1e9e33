/*
 * Keeps scene builders by name; asking for one only notes it, and LoadIfAsked makes the change.
 */
#include "engine/scene/scene_loader.h"

#include "engine/log.h"
#include "engine/scene/scene.h"

namespace kavit {

void SceneLoader::Register(std::string name, std::function<void(Scene&)> build) {
  builders[std::move(name)] = std::move(build);
}

void SceneLoader::Load(const std::string& name) {
  if (!builders.contains(name)) return Log::Error("There is no scene \"{}\"", name);
  asked = name;
}

void SceneLoader::LoadIfAsked(Scene& scene) {
  if (!asked) return;
  scene.Unload();
  onUnloaded.Raise();
  // A Load from onUnloaded still counts here; one made during the build waits for the next call.
  current = *std::exchange(asked, std::nullopt);
  scene.Assemble([&] { builders.at(current)(scene); });
  onLoaded.Raise(current);
}

}  // namespace kavit
