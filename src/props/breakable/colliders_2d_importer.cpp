/*
 * Rebuilds each collider of a list on another object by its concrete type, then carries over
 * offset, trigger flag, material and enabled state. The objects of the originals go last.
 */
#include "props/breakable/colliders_2d_importer.h"

#include "engine/log.h"
#include "engine/physics/collider.h"

namespace kavit {
namespace {

Collider* AddSameShape(Object& target, const Collider& source) {
  if (const auto* box = source.As<BoxCollider>()) return &target.Add<BoxCollider>(box->Size());
  if (const auto* circle = source.As<CircleCollider>()) return &target.Add<CircleCollider>(circle->Radius());
  if (const auto* capsule = source.As<CapsuleCollider>())
    return &target.Add<CapsuleCollider>(capsule->Size(), capsule->Direction());
  if (const auto* polygon = source.As<PolygonCollider>()) return &target.Add<PolygonCollider>(polygon->Points());
  if (const auto* edge = source.As<EdgeCollider>()) return &target.Add<EdgeCollider>(edge->Points());
  Log::Error("Can't import collider by type {}. Need add method implementation for this type collider",
             source.Describe());
  return nullptr;
}

}  // namespace

std::vector<Ref<Collider>> Colliders2DImporter::ImportColliders(Object& target) {
  std::vector<Ref<Collider>> copies;
  for (const Ref<Collider>& source : collidersToImport) {
    Collider* copy = AddSameShape(target, *source);
    // A shape that can't be copied leaves a null in the list, which keeps the order equal to that
    // of the sources; users must check for it.
    copies.push_back(copy);
    if (!copy) continue;
    copy->SetOffset(source->Offset());
    copy->SetTrigger(source->IsTrigger());
    copy->SetMaterial(source->Material());
    copy->SetEnabled(source->Enabled());
  }
  // A pass of its own, so that no source disappears before it is copied, even if several share one
  // object.
  for (const Ref<Collider>& source : collidersToImport) source->Owner().Destroy();
  return copies;
}

}  // namespace kavit
