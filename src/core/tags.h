#pragma once

#include <string_view>

/// The values of `Object::tag` that the rules look for.
namespace kavit::tag {

inline constexpr std::string_view kAir = "Air";                      ///< The thin strip above water.
inline constexpr std::string_view kBGEnvironment = "BGEnvironment";  ///< Scenery: blocks no touch, is never selected.
inline constexpr std::string_view kBound = "Bound";                  ///< Floor, walls and the world anchor.
inline constexpr std::string_view kBullet = "Bullet";
inline constexpr std::string_view kConstraint = "Constraint";  ///< The handle of a joint.
inline constexpr std::string_view kContainer = "Container";
inline constexpr std::string_view kContextMenu = "ContextMenu";
inline constexpr std::string_view kDecal = "Decal";
inline constexpr std::string_view kEasterEgg = "EasterEgg";  ///< Never deleted, selected or cleared.
inline constexpr std::string_view kEditor = "Editor";
inline constexpr std::string_view kGhost = "Ghost";
inline constexpr std::string_view kGib = "Gib";
inline constexpr std::string_view kMechanic = "Mechanic";
inline constexpr std::string_view kMelleeWeapon = "MelleeWeapon";
inline constexpr std::string_view kParticle = "Particle";
inline constexpr std::string_view kRagdoll = "Ragdoll";
inline constexpr std::string_view kRaycastIgnore = "RaycastIgnore";
inline constexpr std::string_view kTestRB = "TestRB";
inline constexpr std::string_view kVehicleSlot = "VehicleSlot";
inline constexpr std::string_view kVertexContext = "VertexContext";  ///< Keeps the material of its template.
inline constexpr std::string_view kWater = "Water";
inline constexpr std::string_view kWeapon = "Weapon";

}  // namespace kavit::tag
