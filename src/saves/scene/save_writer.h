#pragma once

#include <span>
#include <vector>

#include "saves/format/save_records.h"

namespace kavit {

class Camera;
class Object;

/// The whole things that those objects belong to, each once, and only those that can be made again.
std::vector<Object*> SaveableThings(std::span<Object* const> objects);

/// The records of those things, of which there must be one, and of all that is attached to them. It has no heading yet.
SaveObjectDataContainer RecordThings(std::span<Object* const> things);

/// A square PNG of those things alone, on nothing.
std::vector<uint8_t> TakeSaveIcon(Camera& camera, std::span<Object* const> things, int side);

}  // namespace kavit
