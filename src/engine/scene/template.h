#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/vec.h"
#include "engine/scene/ref.h"

namespace kavit {

class Object;
class Scene;

/// A named recipe for a tree of objects, compared by identity. Nothing that the recipe makes wakes before the whole
/// tree is assembled and placed, so it may fill in components in any order. Rules hold one as `const Template*`.
class Template final : public Tracked {
 public:
  using Recipe = std::function<Object&(Scene&)>;

  Template(std::string name, Recipe recipe) : name(std::move(name)), recipe(std::move(recipe)) {}

  const std::string name;  ///< Also given to the root of each instance.
  const Recipe recipe;
};

/// Where a new instance goes. What is left out stays as the recipe made it, relative to the parent.
struct Placement {
  Object* parent = nullptr;
  std::optional<Vec2> position;  ///< In the world.
  std::optional<float> angle;    ///< In the world.
  std::optional<Vec2> scale;     ///< Local.
  bool active = true;            ///< False leaves it asleep, to be finished and then switched on.

  void ApplyPose(Object& object) const;
};

/// Makes an instance in the running scene. It is created and enabled when this returns, but not yet started.
Object& Instantiate(const Template& source, const Placement& placement = {});

/// One instance that is never activated and is in no scene, for whatever must look at a template.
const Object& Prototype(const Template& source);

}  // namespace kavit
