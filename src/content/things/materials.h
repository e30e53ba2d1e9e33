#pragma once

#include <vector>

#include "core/body/material_reflection.h"
#include "engine/physics/physics_material.h"

namespace kavit {

class Object;

/// What things are made of: a name, friction and bounce. The first letter of the name is the `MaterialClass`, which
/// decides density and what blades and bullets do. The second picks the sounds, from the bank in materials.cpp.
namespace material {

inline constexpr PhysicsMaterial kCloth{"aK Cloth", 0.8f};
inline constexpr PhysicsMaterial kDishes{"bF Dishes", 0.35f, 0.1f};
inline constexpr PhysicsMaterial kFlesh{"cM Flesh", 0.6f};
inline constexpr PhysicsMaterial kFruit{"dN Fruit", 0.6f, 0.05f};
inline constexpr PhysicsMaterial kGlass{"eE Glass", 0.25f, 0.05f};
inline constexpr PhysicsMaterial kMirror{"eE Mirror", 0.3f, 0.05f};
inline constexpr PhysicsMaterial kGround{"fH Ground", 0.7f};
inline constexpr PhysicsMaterial kSnow{"fK Snow", 0.02f};
inline constexpr PhysicsMaterial kArmour{"gK Armour", 0.6f};
inline constexpr PhysicsMaterial kToughPlastic{"gO Tough plastic", 0.8f, 0.15f};
inline constexpr PhysicsMaterial kGunBody{"gC Gun body", 0.5f, 0.05f};  ///< Light enough for a person to lift a rifle.
inline constexpr PhysicsMaterial kMetal{"hG Metal", 0.4f, 0.05f};
inline constexpr PhysicsMaterial kPolishedMetal{"hG Polished metal", 0.25f, 0.2f};
inline constexpr PhysicsMaterial kPaper{"iJ Paper", 0.55f};
inline constexpr PhysicsMaterial kRubber{"jI Rubber", 1.2f, 0.35f};
inline constexpr PhysicsMaterial kBouncyRubber{"jI Bouncy rubber", 0.9f, 0.85f};
inline constexpr PhysicsMaterial kWater{"kP Water", 0};
inline constexpr PhysicsMaterial kHardwood{"lA Hardwood", 0.5f, 0.05f};
inline constexpr PhysicsMaterial kBatWood{"lQ Bat wood", 0.5f, 0.45f};
inline constexpr PhysicsMaterial kWood{"mA Wood", 0.55f, 0.05f};
inline constexpr PhysicsMaterial kConcrete{"nH Concrete", 0.8f};
inline constexpr PhysicsMaterial kPlush{"oL Plush", 0.9f, 0.15f};

}  // namespace material

/// Mods name a material by its place in this list, so it only grows at its end.
std::vector<const PhysicsMaterial*> AllMaterials();
MaterialReflectionSO ReflectiveMaterials();
/// Gives the main camera the sounds of every material.
void AddSoundBank(Object& camera);

}  // namespace kavit
