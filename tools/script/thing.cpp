/*
 * Locates a thing in the world and reaches its named parts, starting from the object it holds.
 */
#include "script/thing.h"

#include <fmt/core.h>

#include "engine/physics/body.h"
#include "people/human_controller.h"

namespace kavit {

Vec2 Thing::Position() const {
  const Body* body = object->GetInChildren<Body>();
  return body ? body->Owner().Position() : object->Position();
}

Thing Thing::Child(std::string_view name) const {
  Object* child = object->Find(name);
  if (!child) throw CannotPlay(fmt::format("{} has no part \"{}\"", object->name, name));
  return *child;
}

// A wrong name already fails in Child, with a message naming the part.
HumanController& Thing::Part(std::string_view name) const { return Child(name).Get<HumanController>(); }

}  // namespace kavit
