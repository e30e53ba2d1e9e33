#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/event.h"

namespace kavit {

class Scene;

/// The app service that knows the scenes by name and changes between them.
class SceneLoader {
 public:
  /// Raised once the old scene is gone, before the new one is built.
  Event<> onUnloaded;
  /// Raised when the new scene's components are created and enabled, but not started.
  Event<const std::string&> onLoaded;

  /// `build` runs inside Scene::Assemble, so its objects wake together, in the order made.
  void Register(std::string name, std::function<void(Scene&)> build);
  /// Takes effect at the start of the next frame. An unknown name is logged and changes nothing.
  void Load(const std::string& name);
  const std::string& Current() const { return current; }

  void LoadIfAsked(Scene& scene);

 private:
  std::map<std::string, std::function<void(Scene&)>> builders;
  std::optional<std::string> asked;
  std::string current;
};

}  // namespace kavit
