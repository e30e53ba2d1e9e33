#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/polygon.h"
#include "engine/scene/component.h"
#include "engine/scene/in_place.h"

namespace kavit {

class Body;
class ShapeList;
struct ColliderState;

/// A shape that collides, or as a trigger only reports what overlaps it. It belongs to the nearest body at or above its
/// object, and without one it is fixed scenery. Sizes and points are in the object's local space, so they scale and
/// mirror with it. Solid boxes and polygons keep a skin of 0.01 units around them.
class Collider : public Component {
 public:
  ~Collider() override;

  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  bool IsTrigger() const;
  void SetTrigger(bool trigger);
  /// Null until set, which rubs and bounces like a default `PhysicsMaterial`.
  const PhysicsMaterial* Material() const;
  void SetMaterial(const PhysicsMaterial* material);
  /// Empty without a material.
  std::string_view MaterialName() const;

  /// The nearest body at or above its object, or null.
  Body* AttachedBody() const;

  /// Stops (or allows again) contacts and trigger events between the two, for as long as both exist.
  void IgnoreCollision(Collider& other, bool ignore = true);
  bool Ignores(const Collider& other) const;
  /// Whether the two touched, or overlapped as trigger and visitor, in the last step.
  bool IsTouching(const Collider& other) const;

  // These measure the shape where it is now, in world space, whatever the layers and even while it is disabled.
  Rect Bounds() const;
  bool Contains(Vec2 point) const;
  /// The point itself when it lies inside.
  Vec2 ClosestPoint(Vec2 point) const;
  bool Overlaps(const Collider& other) const;

 protected:
  explicit Collider(Vec2 offset);

  /// Stores a setting that the shape depends on.
  template <class T>
  void Reshape(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    MarkReshaped();
  }
  void MarkReshaped();

 private:
  friend struct ColliderState;

  /// Adds the convex shapes that make up the collider, around its offset.
  virtual void AddShapes(ShapeList& shapes) const = 0;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;
  void OnMoved() final;
  void OnReparented() final;
  void OnLayerChanged() final;

  InPlace<ColliderState, 208> state;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}, Vec2 offset = {0, 0}) : Collider(offset), size(size) {}

  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { Reshape(size, value); }

 private:
  void AddShapes(ShapeList& shapes) const override;

  Vec2 size;
};

/// Stays round under an uneven scale, of which the larger side counts.
class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f, Vec2 offset = {0, 0}) : Collider(offset), radius(radius) {}

  float Radius() const { return radius; }
  void SetRadius(float value) { Reshape(radius, value); }

 private:
  void AddShapes(ShapeList& shapes) const override;

  float radius;
};

enum class CapsuleDirection { Vertical, Horizontal };

/// A box with half circles for ends; `size` includes them.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(Vec2 size = {0.5f, 1}, CapsuleDirection direction = CapsuleDirection::Vertical,
                           Vec2 offset = {0, 0})
      : Collider(offset), size(size), direction(direction) {}

  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { Reshape(size, value); }
  CapsuleDirection Direction() const { return direction; }
  void SetDirection(CapsuleDirection value) { Reshape(direction, value); }

 private:
  void AddShapes(ShapeList& shapes) const override;

  Vec2 size;
  CapsuleDirection direction;
};

/// One or more closed paths, which may be concave or cross. A path inside another is a hole.
class PolygonCollider final : public Collider {
 public:
  explicit PolygonCollider(Polygon points = {}, Vec2 offset = {0, 0});

  /// The first path.
  const Polygon& Points() const { return paths.front(); }
  void SetPoints(Polygon points) { SetPath(0, std::move(points)); }
  /// Never empty, though a path may be.
  const std::vector<Polygon>& Paths() const { return paths; }
  void SetPaths(std::vector<Polygon> value);
  /// Adds empty paths as needed to reach `index`.
  void SetPath(std::size_t index, Polygon points);

 private:
  void AddShapes(ShapeList& shapes) const override;

  std::vector<Polygon> paths;
  mutable std::vector<Polygon> pieces;  ///< The paths split up, kept so that a resize need not split again.
};

/// An open line without thickness, solid from both sides. Two edges never touch each other.
class EdgeCollider final : public Collider {
 public:
  explicit EdgeCollider(std::vector<Vec2> points = {}, Vec2 offset = {0, 0})
      : Collider(offset), points(std::move(points)) {}

  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(const std::vector<Vec2>& value) { Reshape(points, value); }

 private:
  void AddShapes(ShapeList& shapes) const override;

  std::vector<Vec2> points;
};

}  // namespace kavit
