#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "saves/format/prop_save_data.h"

// The records of a save file, as docs/file-formats.md describes them. Objects refer to each other by number: each
// container's object takes the next one if it has `Properties`, and then each of its parts does.

namespace kavit {

inline constexpr int kSaveVersion = 2;
inline constexpr int kNoObjectNumber = -1;
inline constexpr int kWorldNumber = -2;  ///< The far end of a joint to the world.

/// A body part of a person.
struct HumanData {
  std::vector<uint8_t> texture;  ///< Its picture as a PNG, in version 0.
  std::string textureOPT;        ///< The same from version 1 on: see `EncodePictureText`.
  Vec2 textureSize{0};
  std::vector<int> clothesIds;
  float integrity = 0;
  float health = 0;
  float blood = 0;
  float rottenScale = 0;
  bool infected = false;
  bool isFireProof = false;
  bool immortal = false;
  int takenObjectId = 0;
  int anId = 0;
  Color bloodColor = kClear;
  bool isAttachedToSlot = false;
  int slotVehicleInstanceId = 0;
  int occupedSlotId = 0;

  void Describe(JsonFields& field);
};

struct MechanicData {
  float activationInput = 0;
  std::vector<float> floatParameters;  ///< The value of each input.

  void Describe(JsonFields& field);
};

struct HingeJointSaveData {
  int index = 0;  ///< In `Properties::joints`.
  Vec2 limits{0};
  bool useLimits = false;

  void Describe(JsonFields& field);
};

struct DistJointSaveData {
  int index = 0;  ///< In `Properties::joints`.
  float dist = 0;

  void Describe(JsonFields& field);
};

/// Which output a wire carries to which input.
struct SavedConnection {
  int inputID = 0;
  int outputID = 0;

  void Describe(JsonFields& field);
};

/// A `Constraint`, with numbers in place of its objects.
struct SavedConstraint {
  int constraintId = 0;
  Vec3 startPoint{0};
  Vec3 endPoint{0};
  SavedConnection mechCon;
  float distance = 0;
  int startObjectId = 0;
  int endObjectId = 0;

  void Describe(JsonFields& field);
};

/// Written, and never acted on.
struct CollisionIgnore {
  int thisColliderIndex = 0;
  int otherColliderIndex = 0;
  std::vector<int> otherTransformIndex;

  void Describe(JsonFields& field);
};

/// One field of one component, as text.
struct AdditionalSaveData {
  std::string type;
  std::string fieldName;
  std::string fieldData;

  void Describe(JsonFields& field);
};

/// The state of a thing, or of a part of one.
struct SaveObject {
  int objectId = 0;    ///< In the `ObjectCatalogue`; 0 for a part.
  int instanceId = 0;  ///< Unique within the file. A seated person names the vehicle by it.
  std::string modedObjectId;
  int parentId = kNoObjectNumber;
  Vec3 position{0};  ///< From the save's `averagePosition`; local for a part or an attached thing.
  Vec3 rotation{0};  ///< In the world.
  Vec3 scale{0};     ///< Local for a part, else in the world.
  int layer = 0;
  std::string sortingLayer;  ///< Empty without `Properties`, and `kNoSprite` without a sprite.
  bool gravity = false;
  bool freezed = false;
  bool notBreakable = false;
  bool isHuman = false;
  LightSaveData light;
  BreakableSaveData breakable;
  std::vector<HumanData> humanData;        ///< One or none.
  std::vector<MechanicData> mechanicData;  ///< One or none.
  std::vector<int> brokenJoints;
  std::vector<HingeJointSaveData> hingeJoints;
  std::vector<DistJointSaveData> distJoints;
  std::vector<SavedConstraint> constraints;
  std::vector<CollisionIgnore> collisionIgnores;
  std::vector<AdditionalSaveData> addData;

  static constexpr const char* kNoSprite = "NULL";

  void Describe(JsonFields& field);
};

/// A part that comes with its thing's template.
struct SaveObjectChild : SaveObject {
  std::string childName;
  std::vector<int> childIndex;  ///< The sibling index at each level below its thing.

  void Describe(JsonFields& field);
};

/// One thing that is made from a template, and its parts.
struct SaveObjectsContainer {
  SaveObject saveObjects;
  std::vector<SaveObjectChild> saveObjectChildren;

  void Describe(JsonFields& field);
};

/// A whole save.
struct SaveObjectDataContainer {
  std::vector<uint8_t> icon;  ///< A PNG.
  int versionId = 0;
  std::string mapName;
  Vec2 iconSize{0};
  std::vector<SaveObjectsContainer> saveObjectContainers;
  Vec3 averagePosition{0};

  void Describe(JsonFields& field);
};

}  // namespace kavit
