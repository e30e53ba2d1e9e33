#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/physics/physics_material.h"

namespace kavit {

struct MaterialReflection {
  const PhysicsMaterial* material = nullptr;
  float reflection = 0;  ///< How much of a laser beam it throws back.
};

/// The materials that reflect laser beams.
struct MaterialReflectionSO {
  std::vector<MaterialReflection> materialReflectionsList;

  /// By material name. Of two entries for one name, the first counts.
  std::map<std::string, float, std::less<>> GetMaterialReflection() const {
    std::map<std::string, float, std::less<>> table;
    for (const auto& [material, reflection] : materialReflectionsList)
      if (material) table.emplace(material->name, reflection);
    return table;
  }
};

}  // namespace kavit
