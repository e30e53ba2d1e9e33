/*
 * Ties an object or a joint's far end to a spot on a mesh that changes shape. On creation the
 * attach point is located on the mesh as a `SegmentVertex`, and each update evaluates that against
 * the present vertices. The result goes to the joint if there is one, and otherwise to the
 * object's own position.
 */
#include "machines/deformation/anchor.h"

#include "engine/log.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"

namespace kavit::Deformation2D {

void Anchor::OnCreate() {
  if (!joint) joint = Get<Joint>();
  // Remembers that there was a joint: once it is gone, `Update` stops instead of starting to move
  // the object itself.
  useAnchoredJoint2D = joint;
  if (!meshRenderer) meshRenderer = Get<MeshRenderer>();
  const Object& panel = meshRenderer->Owner();
  const Vec2 point = panel.InverseTransformPoint(Owner().TransformPoint(AttachPoint));
  // Measured in the mesh's space, like the point it is added to.
  offset = (joint ? joint->ConnectedAnchor() : panel.InverseTransformPoint(Owner().Position())) - point;

  if (const auto found = LocateOnMesh(meshRenderer->GetMesh(), point)) {
    segmentVertex = *found;
  } else {
    Log::Warning("Can't find AttachPoint on a Mesh. Try to change AttachPoint position");
    SetEnabled(false);
  }
}

void Anchor::Update() {
  if (!meshRenderer || (useAnchoredJoint2D && !joint)) return;
  // Held in the mesh's own space, the point stays where it is until the mesh is edited again, unless something else
  // has moved it since.
  const bool onMesh = !joint && Owner().Parent() == &meshRenderer->Owner();
  const uint64_t edits = meshRenderer->Edits();
  if ((joint || onMesh) && edits == placedEdits &&
      (joint ? joint->ConnectedAnchor() : Owner().LocalPosition()) == placed)
    return;
  const Vec2 point = segmentVertex.In(meshRenderer->GetMesh()) + (UseOffset ? offset : Vec2(0));
  placed = point;
  placedEdits = edits;
  if (joint) {
    joint->SetConnectedAnchor(point);
  } else if (onMesh) {
    Owner().SetLocalPosition(point);
  } else {
    Owner().SetPosition(meshRenderer->Owner().TransformPoint(point));
  }
}

}  // namespace kavit::Deformation2D
