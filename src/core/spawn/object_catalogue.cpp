/*
 * Stores the template's catalogue number on an instance; one with neither component is left
 * unmarked, without an error.
 */
#include "core/spawn/object_catalogue.h"

#include "core/body/properties.h"

namespace kavit {

void ObjectCatalogue::Mark(const Object& instance) const {
  const int id = IdOf(instance.Source());
  if (auto* properties = instance.Get<Properties>()) {
    properties->objectId = id;
  } else if (auto* marker = instance.Get<SaveData>()) {
    marker->objectId = id;
  }
}

}  // namespace kavit
