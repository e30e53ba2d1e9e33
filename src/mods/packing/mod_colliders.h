#pragma once

#include <span>

#include "mods/format/mod_records.h"

// Between a part's colliders and their records.

namespace kavit {

class Object;
struct ModContent;

/// A material that mods cannot name becomes the first that they can.
std::vector<ColliderData> GetCollidersInObject(const Object& part);
/// Leaves out those of an unknown kind or without an area. Throws `ModError` or `JsonError`.
std::vector<ColliderData> ReadColliders(std::span<const std::string> collidersJson, const ModContent& content);
/// Replaces the part's colliders.
void SetColliders(Object& part, std::span<const ColliderData> colliders);

}  // namespace kavit
