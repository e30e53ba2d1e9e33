#pragma once

#include <string_view>

namespace kavit {

/// What a collider is made of: the first letter of its physics material's name. (The second picks its sounds.)
enum class MaterialClass : char {
  None = 0,
  Cloth = 'a',
  Dishes = 'b',
  Flesh = 'c',
  Fruit = 'd',
  Glass = 'e',
  Ground = 'f',
  Armour = 'g',
  Metal = 'h',
  Paper = 'i',
  Rubber = 'j',
  Water = 'k',
  Hardwood = 'l',
  Wood = 'm',
  Concrete = 'n',
  Plush = 'o',
};

/// As in `ClassOfMaterial(collider.MaterialName())`.
constexpr MaterialClass ClassOfMaterial(std::string_view materialName) {
  return materialName.empty() ? MaterialClass::None : MaterialClass(materialName.front());
}

}  // namespace kavit
