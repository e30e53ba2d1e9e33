#pragma once

#include <unordered_map>

#include "saves/format/save_records.h"

namespace kavit {

class Object;

/// The numbers by which the records of a save that is being written name each other's objects.
class SaveNumbering {
 public:
  /// Makes room for that many objects at once: a map that grows to thousands would rehash them again and again.
  void Reserve(size_t count) {
    numbers.reserve(count);
    instanceIds.reserve(count);
  }

  /// Gives it the next number.
  void Add(const Object& object) { numbers.emplace(&object, int(numbers.size())); }

  int NumberOf(const Object* object) const {
    const auto found = numbers.find(object);
    return found == numbers.end() ? kNoObjectNumber : found->second;
  }

  /// Never 0. Any object has one, saved or not.
  int InstanceId(const Object& object) {
    return instanceIds.emplace(&object, int(instanceIds.size()) + 1).first->second;
  }

 private:
  std::unordered_map<const Object*, int> numbers;
  std::unordered_map<const Object*, int> instanceIds;
};

}  // namespace kavit
