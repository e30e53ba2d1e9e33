#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kavit {

class Template;

/// The numbers by which saves name things. An app service.
class ObjectCatalogue {
 public:
  /// It only ever grows at its end. Slot 0 is null: that number marks a part of something else.
  std::vector<const Template*> objectsIDs;

  static ObjectCatalogue& Instance() { return Service<ObjectCatalogue>(); }

  /// -1 for what is not listed.
  int IdOf(const Template* source) const { return source ? IndexOf(objectsIDs, source) : -1; }
  /// Null for a number that names nothing.
  const Template* Find(int id) const { return id >= 0 && id < int(objectsIDs.size()) ? objectsIDs[id] : nullptr; }
  /// Writes the number of an instance's template into its `Properties`, or else into its `SaveData`.
  void Mark(const Object& instance) const;
};

/// Holds the catalogue number of a thing whose root has no `Properties`.
class SaveData final : public Component {
 public:
  int objectId = 0;
};

}  // namespace kavit
