#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/scene/object.h"

namespace kavit {

class HumanController;

/// Something that the player was asked to do, and cannot.
class CannotPlay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A handle on something in the world, such as what was just spawned. Using one that is gone throws.
class Thing {
 public:
  Thing(Object& object) : object(object) {}

  bool Exists() const { return object && !object->Destroyed(); }
  Object& operator*() const { return *object; }
  Object* operator->() const { return &*object; }

  /// Of its first body, as the root of a person or a vehicle stays behind.
  Vec2 Position() const;
  /// Its first T, on itself or below.
  template <class T>
  T& Get() const {
    T* found = object->GetInChildren<T>(Inactive::Include);
    if (!found) throw CannotPlay(object->name + " has no such component");
    return *found;
  }
  Thing Child(std::string_view name) const;
  /// A person's body part, such as "ThighFront".
  HumanController& Part(std::string_view name) const;

 private:
  Ref<Object> object;
};

/// Where the player aims: a world point, or wherever something is at that moment.
class Spot {
 public:
  Spot(float x, float y) : point(x, y) {}
  Spot(Vec2 point) : point(point) {}
  Spot(const Thing& thing) : thing(thing) {}
  Spot(Object& object) : thing(object) {}
  Spot(const Component& component) : thing(component.Owner()) {}

  Vec2 Position() const { return thing ? thing->Position() : point; }

 private:
  Vec2 point{0};
  std::optional<Thing> thing;
};

}  // namespace kavit
