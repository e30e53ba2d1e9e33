/*
 * Turns blows into dents in a mesh and keeps a polygon collider on the dented outline. `Deform`
 * only gathers a force for each vertex; `Update` then moves the vertices, recentres the mesh and
 * rebuilds the outline, and returns whether anything moved. `PolygonDeformationSystemXO` spends
 * its forces in one step and holds vertices within a limit around their start.
 * `PolygonDeformationSystem` carries velocity from frame to frame and can pull neighbours back
 * together with springs.
 */
#include "machines/deformation/deformation_systems.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace kavit::Deformation2D {
namespace {

constexpr float kMinExternalForce = 0.001f;

/// A limit of 0 has not been set yet.
void KeepSmallest(float& limit, float value) { limit = limit == 0 ? value : std::min(limit, value); }

}  // namespace

// The area's horizontal scale serves as its diameter.
float VertexContextModel::ZoneRadius() const { return Owner().LocalScale().x / 2; }

DeformationSystem::DeformationSystem(PolygonCollider& collider, MeshRenderer& look)
    : startVertices(look.GetMesh().vertices),
      externalForces(startVertices.size(), Vec2(0)),
      look(look),
      polygonCollider(collider) {
  // Each collider point is tied to a place on the undented mesh, so it can later be found again on
  // the dented one.
  for (const Vec2 point : collider.Points()) segmentsVertices.push_back(LocateNearMesh(Shape(), point));
}

const Mesh& DeformationSystem::Shape() const { return look.GetMesh(); }

Mesh& DeformationSystem::EditShape() { return look.EditMesh(); }

bool DeformationSystem::Update(float timeScale) {
  // While time stands still nothing is consumed, and gathered forces wait until it runs again.
  if (timeScale == 0 || !UpdateVertices(timeScale)) return false;
  RecalculateBounds();
  UpdateCollider();
  return true;
}

void DeformationSystem::RecalculateBounds() {
  // The origin is counted into the bounds. A mesh that reaches from -1 to 1.2 has its centre at
  // 0.1 and is shifted to -1.1 and 1.1.
  const Vec2 center = Shape().Bounds().Including({0, 0}).Center();
  for (Vec2& vertex : EditShape().vertices) vertex -= center;
}

void DeformationSystem::UpdateCollider() {
  Polygon points;
  points.reserve(segmentsVertices.size());
  // Evaluated after the recentring, so the collider gets the same shift as the picture.
  for (const SegmentVertex& point : segmentsVertices) points.push_back(point.In(Shape()));
  // Where a thin piece folds over, the last outline that made sense serves.
  if (!HasCrossingEdges(points)) polygonCollider.SetPoints(std::move(points));
}

PolygonDeformationSystemXO::PolygonDeformationSystemXO(PolygonCollider& collider, MeshRenderer& look,
                                                       std::span<const Ref<VertexContextModel>> areas)
    : DeformationSystem(collider, look), limits(startVertices.size()) {
  for (const VertexContextModel* area : areas) {
    for (size_t i = 0; i < limits.size(); ++i) {
      // Zones are matched against the undented vertices, so an area's local position has to be in
      // the mesh's space.
      if (Distance(startVertices[i], area->Owner().LocalPosition()) > area->ZoneRadius()) continue;
      // Where areas overlap, the tightest limits but the strongest ratio win: offsets of 0.3 and
      // 0.2 give 0.2, while ratios of 0.5 and 0.8 give 0.8.
      KeepSmallest(limits[i].maxOffset, area->maxOffset);
      KeepSmallest(limits[i].affectRadius, area->affectRadius);
      limits[i].startRatio = std::max(limits[i].startRatio, area->startAffectRatio);
    }
  }
}

void PolygonDeformationSystemXO::Deform(Vec2 point, Vec2 direction, float impulse) {
  const Mesh& mesh = Shape();
  for (size_t i = 0; i < limits.size(); ++i) {
    const float distance = Distance(mesh.vertices[i], point), reach = limits[i].affectRadius;
    // A vertex that no area covers has a reach of 0 and is skipped here, which also keeps the
    // division below from dividing by 0.
    if (distance >= reach) continue;
    // Falls off in a straight line: at a distance of 0.5 with a reach of 2, three quarters of the
    // blow arrive. Several blows before the next update add up.
    externalForces[i] += direction * impulse * (1 - distance / reach) * limits[i].startRatio;
    wasHit = true;
  }
}

bool PolygonDeformationSystemXO::UpdateVertices(float timeScale) {
  if (!std::exchange(wasHit, false)) return false;
  Mesh& mesh = EditShape();
  bool changed = false;
  for (size_t i = 0; i < limits.size(); ++i) {
    // The force is taken out as it is used, so a blow moves a vertex once and leaves no speed
    // behind.
    const Vec2 pushed = mesh.vertices[i] + std::exchange(externalForces[i], Vec2(0)) / parameters.mass * timeScale;
    // The limit counts from the undented place, so repeated blows cannot add up past it: with a
    // `maxOffset` of 0.3, a vertex already 0.25 out and pushed 0.2 further stops at 0.3.
    const Vec2 limited = startVertices[i] + ClampLength(pushed - startVertices[i], limits[i].maxOffset);
    changed |= !NearlyEqual(limited, mesh.vertices[i]);
    mesh.vertices[i] = limited;
  }
  return changed;
}

PolygonDeformationSystem::PolygonDeformationSystem(PolygonCollider& collider, MeshRenderer& look, size_t verticesPerRow)
    : DeformationSystem(collider, look),
      verticesPerRow(verticesPerRow),
      velocity(externalForces),
      totalForces(externalForces) {}

void PolygonDeformationSystem::Deform(Vec2 point, Vec2 direction, float impulse) {
  const Vec2 force = direction * impulse / parameters.hardness * parameters.forceRatio;
  const Mesh& mesh = Shape();
  // The longer side scales the distance, so the force curve is read alike for small and large
  // meshes.
  const Vec2 size = mesh.Bounds().Size();
  for (size_t i = 0; i < externalForces.size(); ++i)
    externalForces[i] += force * parameters.ForceCurve.At(Distance(mesh.vertices[i], point) / std::max(size.x, size.y));
}

bool PolygonDeformationSystem::UpdateVertices(float timeScale) {
  std::ranges::fill(totalForces, Vec2(0));
  // Forces are settled for the whole mesh before any vertex moves, so the springs see one
  // consistent shape.
  RemoveUniformPush();
  if (parameters.elasticity > 0) AddSpringForces();

  Mesh& mesh = EditShape();
  bool changed = false;
  for (size_t i = 0; i < velocity.size(); ++i) {
    velocity[i] += (totalForces[i] + TakeExternalForce(i, timeScale)) / parameters.mass;
    Vec2 displacement = velocity[i] * timeScale;
    if (parameters.resistance)
      displacement *= parameters.ResistanceAt(mesh.vertices[i], startVertices[i], Length(startVertices[i]));
    changed |= !NearlyEqual(displacement, Vec2(0));
    mesh.vertices[i] += displacement;
    // With a damping of 1 at normal speed the velocity drops to 0, and a vertex moves only in
    // frames in which a force acts on it.
    velocity[i] -= velocity[i] * (timeScale * parameters.damping);
  }
  return changed;
}

/// What pushes every vertex alike moves the body, and does not bend it.
void PolygonDeformationSystem::RemoveUniformPush() {
  // Needs at least one vertex. Forces of 3, 1 and 1 in one direction become 2, 0 and 0. The
  // weakest is held as a copy, so subtracting it from itself does not change what the rest lose.
  const Vec2 weakest = std::ranges::min(externalForces, {}, LengthSquared);
  for (Vec2& force : externalForces) force -= weakest;
}

void PolygonDeformationSystem::AddSpringForces() {
  const Mesh& mesh = Shape();
  // Stops before the last row, and the next line skips the last column, so the right, lower and
  // diagonal neighbours always exist. With 3 vertices per row, vertex 4 is linked to 5, 7 and 8.
  for (size_t a = 0; a + verticesPerRow < totalForces.size(); ++a) {
    if ((a + 1) % verticesPerRow == 0) continue;
    for (const size_t b : {a + 1, a + verticesPerRow, a + verticesPerRow + 1}) {
      const Vec2 span = mesh.vertices[b] - mesh.vertices[a], rest = startVertices[b] - startVertices[a];
      const float stiffness = parameters.ElasticityCurve.At(Length(span) - Length(rest)) * parameters.elasticityRatio;
      // Stretched neighbours are drawn together and squeezed ones pushed apart. The equal and
      // opposite forces give the mesh no push as a whole.
      const Vec2 spring = (span - rest) * parameters.elasticity * stiffness;
      totalForces[a] += spring;
      totalForces[b] -= spring;
    }
  }
}

Vec2 PolygonDeformationSystem::TakeExternalForce(size_t vertex, float timeScale) {
  Vec2& force = externalForces[vertex];
  // Below 1 a blow is spread over frames: with 0.25 at normal speed, a force of 8 gives 2, then
  // 1.5. At 1 it is handed over whole, whatever the time scale.
  const Vec2 portion = parameters.forceDamping < 1 ? force * (timeScale * parameters.forceDamping) : force;
  force -= portion;
  // Ends the tail of a force that shrinks by a share each time and would otherwise linger.
  if (Length(force) < kMinExternalForce) force = Vec2(0);
  return portion;
}

}  // namespace kavit::Deformation2D
