#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "saves/format/save_records.h"

namespace kavit {

class Camera;
class Object;

/// The whole things that those objects belong to, each once, and only those that can be made again.
std::vector<Object*> SaveableThings(std::span<Object* const> objects);

/// The records of some things, of which there must be one, and of all that is attached to them, made one thing at a
/// time as a save's text reaches it.
class ThingRecorder {
 public:
  /// Lists and numbers them, so that each record can then name any other.
  explicit ThingRecorder(std::span<Object* const> things);
  ~ThingRecorder();

  /// Where they are on average, which the records of those that lie loose are placed from.
  Vec3 AveragePosition() const;
  /// Hands each thing's record to `write`, in the order of the file, and lets it go once it is written. Once only.
  void Record(const std::function<void(const SaveObjectsContainer&)>& write);

 private:
  class Writer;
  std::unique_ptr<Writer> writer;
};

/// A square PNG of those things alone, on nothing.
std::vector<uint8_t> TakeSaveIcon(Camera& camera, std::span<Object* const> things, int side);

}  // namespace kavit
