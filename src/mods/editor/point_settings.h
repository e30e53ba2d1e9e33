#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kavit {

/// One of the marked points of the edited thing: where a hand holds it, or where something comes out of a gun.
class PointSettings {
 public:
  /// `field` is where a component of `thing` keeps the point. With a `flag`, that says whether there is one.
  PointSettings(Object& thing, Ref<Object>& field, std::string name, bool* flag = nullptr)
      : thing(thing), field(&field), name(std::move(name)), flag(flag) {}

  const std::string& Name() const { return name; }
  bool Exists() const { return flag ? *flag : IsSeparate(); }
  void SetExists(bool exists) const;
  Vec2 Position() const { return IsSeparate() ? (*field)->LocalPosition() : Vec2(0); }
  void MoveTo(Vec2 position) const;

 private:
  bool IsSeparate() const { return *field && *field != thing; }

  Ref<Object> thing;
  Ref<Object>* field;
  std::string name;
  bool* flag;
};

}  // namespace kavit
