#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "machines/deformation/deformation_parameters.h"
#include "machines/deformation/mesh_point.h"

namespace kavit {
class MeshRenderer;
class PolygonCollider;
}  // namespace kavit

namespace kavit::Deformation2D {

/// Marks a round area of a part, as wide as its object's scale, and says how that area dents. Where areas overlap, the
/// smallest reach and depth hold, and the largest ratio.
class VertexContextModel final : public Component {
 public:
  float affectRadius = 1;      ///< A blow further away than this does not move a vertex.
  float maxOffset = 1;         ///< The deepest dent.
  float startAffectRatio = 1;  ///< The share of a blow that counts.

  float ZoneRadius() const;
};

/// Bends the grid mesh of a renderer under blows, and a polygon collider along with it. Points and directions are in
/// the mesh's space. The renderer and the collider must outlast it.
class DeformationSystem {
 public:
  virtual ~DeformationSystem() = default;

  void SetParameters(const DeformationParameters& value) { parameters = value.Bounded(); }
  /// Blows add up until the next `Update`.
  virtual void Deform(Vec2 point, Vec2 direction, float impulse) = 0;
  /// Once a frame; while time stands still, blows wait. Returns whether the shape changed.
  bool Update(float timeScale);

 protected:
  DeformationSystem(PolygonCollider& collider, MeshRenderer& look);

  /// Returns whether any moved.
  virtual bool UpdateVertices(float timeScale) = 0;

  const Mesh& Shape() const;
  /// For moving vertices, which then show in the next frame.
  Mesh& EditShape();

  DeformationParameters parameters;
  const std::vector<Vec2> startVertices;
  std::vector<Vec2> externalForces;

 private:
  void RecalculateBounds();
  void UpdateCollider();

  MeshRenderer& look;
  PolygonCollider& polygonCollider;
  std::vector<SegmentVertex> segmentsVertices;  ///< One for each point of the collider.
};

/// Sheet metal: a blow moves the vertices near it once, within the limits of their areas, and the dent stays. A vertex
/// in no area never moves.
class PolygonDeformationSystemXO final : public DeformationSystem {
 public:
  PolygonDeformationSystemXO(PolygonCollider& collider, MeshRenderer& look,
                             std::span<const Ref<VertexContextModel>> areas);

  void Deform(Vec2 point, Vec2 direction, float impulse) override;

 private:
  struct Limits {
    float maxOffset = 0, affectRadius = 0, startRatio = 0;
  };

  bool UpdateVertices(float timeScale) override;

  std::vector<Limits> limits;
  bool wasHit = false;
};

/// Jelly: vertices keep their speed and pull on their neighbours, and nothing limits them.
class PolygonDeformationSystem final : public DeformationSystem {
 public:
  PolygonDeformationSystem(PolygonCollider& collider, MeshRenderer& look, size_t verticesPerRow);

  void Deform(Vec2 point, Vec2 direction, float impulse) override;

 private:
  bool UpdateVertices(float timeScale) override;
  void RemoveUniformPush();
  void AddSpringForces();
  Vec2 TakeExternalForce(size_t vertex, float timeScale);

  const size_t verticesPerRow;
  std::vector<Vec2> velocity, totalForces;
};

}  // namespace kavit::Deformation2D
