/*
 * Lists the JSON keys of each save record in one place, pairing a key with the member that holds
 * its value. A `Describe` passes members by reference, and the same list serves for reading and
 * for writing. A whole save starts at `SaveObjectDataContainer`, which leads to the containers,
 * then to each thing and its parts, and from there to the small records. The strings are the file
 * format: a member can be renamed freely, but a changed string no longer matches the saves that
 * exist.
 */
#include "saves/format/save_records.h"

#include "engine/platform/json_record.h"

// Some keys always hold the same value. They go through a local, so that what a file says there is dropped.

namespace kavit {
namespace {

// One local of this type can serve several keys. It is written as 0 under each of them, and
// whatever is read into it ends with the call.
struct NoReference {
  int instanceID = 0;

  void Describe(JsonFields& field) { field("instanceID", instanceID); }
};

// Four keys share a single float, so all four are written as 0.
struct ZeroVector4 {
  float zero = 0;

  void Describe(JsonFields& field) { field("x", zero)("y", zero)("z", zero)("w", zero); }
};

}  // namespace

// The keys are spelled as C# names the hidden fields of automatic properties. The angle brackets
// and the suffix belong to the key and must stay letter for letter.
void LightSaveData::Describe(JsonFields& field) {
  field("<IsActive>k__BackingField", isActive);
  field("<Color>k__BackingField", color);
  field("<IsBrokenByWater>k__BackingField", isBrokenByWater);
  field("<ChildrenSaveData>k__BackingField", childrenSaveData);
}

void BreakableSaveData::Describe(JsonFields& field) {
  field("<IsBroken>k__BackingField", isBroken)("<IsBreakable>k__BackingField", isBreakable);
}

void HumanData::Describe(JsonFields& field) {
  // Written as 0. The link to a vehicle is kept in `slotVehicleInstanceId` instead.
  int slotVehicleId = 0;
  field("texture", texture)("textureOPT", textureOPT)("textureSize", textureSize)("clothesIds", clothesIds);
  field("integrity", integrity)("health", health)("blood", blood)("rottenScale", rottenScale);
  field("infected", infected)("isFireProof", isFireProof)("immortal", immortal);
  field("takenObjectId", takenObjectId)("anId", anId)("bloodColor", bloodColor);
  field("isAttachedToSlot", isAttachedToSlot)("slotVehicleInstanceId", slotVehicleInstanceId);
  field("slotVehicleId", slotVehicleId)("occupedSlotId", occupedSlotId);
}

void MechanicData::Describe(JsonFields& field) {
  field("activationInput", activationInput)("floatParameters", floatParameters);
}

void HingeJointSaveData::Describe(JsonFields& field) {
  field("index", index)("limits", limits)("useLimits", useLimits);
}

void DistJointSaveData::Describe(JsonFields& field) { field("index", index)("dist", dist); }

// Only the two numbers carry the wire; the mechanics themselves are written as empty references.
void SavedConnection::Describe(JsonFields& field) {
  NoReference none;
  field("inputID", inputID)("inputMechanic", none)("outputID", outputID)("outputMechanic", none);
}

void SavedConstraint::Describe(JsonFields& field) {
  NoReference none;
  field("constraintId", constraintId)("startPoint", startPoint)("endPoint", endPoint);
  field("joint", none)("endObject", none)("mechCon", mechCon)("distance", distance);
  field("startObjectId", startObjectId)("endObjectId", endObjectId);
}

void CollisionIgnore::Describe(JsonFields& field) {
  field("thisColliderIndex", thisColliderIndex)("otherColliderIndex", otherColliderIndex);
  field("otherTransformIndex", otherTransformIndex);
}

void AdditionalSaveData::Describe(JsonFields& field) {
  field("type", type)("fieldName", fieldName)("fieldData", fieldData);
}

// Some keys differ from their members, as `LightSaveData` does from `light`, so neither can be
// derived from the other.
void SaveObject::Describe(JsonFields& field) {
  int localId = 0;
  ZeroVector4 color;
  field("objectId", objectId)("instanceId", instanceId)("modedObjectId", modedObjectId);
  field("localId", localId)("parentId", parentId);
  field("position", position)("rotation", rotation)("scale", scale)("color", color);
  field("layer", layer)("sortingLayer", sortingLayer);
  field("gravity", gravity)("freezed", freezed)("notBreakable", notBreakable)("isHuman", isHuman);
  field("LightSaveData", light)("BreakableSaveData", breakable)("humanData", humanData)("mechanicData", mechanicData);
  field("brokenJoints", brokenJoints)("hingeJoints", hingeJoints)("distJoints", distJoints);
  field("constraints", constraints)("collisionIgnores", collisionIgnores)("addData", addData);
}

void SaveObjectChild::Describe(JsonFields& field) {
  // The base must be named here: a plain `Describe(field)` would call this same method without
  // end. Its keys and the two below land in one flat record.
  SaveObject::Describe(field);
  field("childName", childName)("childIndex", childIndex);
}

void SaveObjectsContainer::Describe(JsonFields& field) {
  field("saveObjects", saveObjects)("saveObjectChildren", saveObjectChildren);
}

// The icon, version and map name are named ahead of the long list of containers, and
// `averagePosition` after it.
void SaveObjectDataContainer::Describe(JsonFields& field) {
  field("icon", icon)("versionId", versionId)("mapName", mapName)("iconSize", iconSize);
  field("saveObjectContainers", saveObjectContainers)("averagePosition", averagePosition);
}

}  // namespace kavit
