#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "saves/scene/save_system.h"

namespace kavit {

/// Makes the things of one save below a container at the origin. The save may be a stranger's: a record that makes no
/// sense is logged and left out, and keeps its number, so that nothing lands on another object in its place.
class SaveReader {
 public:
  SaveReader(const SaveObjectDataContainer& save, const LoadOptions& options, Object& container);

  /// Throws if it cannot go on. All that it has made is then below the container.
  void Read();

  /// How many records were left out.
  int Skipped() const { return skipped; }
  /// The parts that the templates have and the save has not, such as limbs that had been lost.
  const std::vector<Ref<Object>>& Leftovers() const { return leftovers; }

 private:
  /// One record, and what was made of it.
  struct Made {
    const SaveObject* record;
    Object* object;  ///< Null if it was left out.
    size_t thing;    ///< The place in `things` of the thing that it is, or is a part of.
  };
  using PartsByPath = std::map<std::vector<int>, Object*>;

  // Making the objects
  void MakeThing(const SaveObjectsContainer& saved);
  Object* InstantiateThing(const SaveObject& record);
  void MakeParts(Object& thing, const std::vector<SaveObjectChild>& records);
  Object* FindPart(Object& thing, const SaveObjectChild& record, const PartsByPath& found);
  bool Place(Object& object, const SaveObject& record);
  void Restore(Object& object, const Object& thing, const SaveObject& record) const;

  // Tying them together
  void SetParents();
  bool HangsFromARoot(size_t thing) const;
  void SetConstraints();
  void SetVehicleSlots();

  Object* Numbered(int number) const;
  void Skip(std::string_view reason);
  void CheckSize() const;

  const SaveObjectDataContainer& save;
  const LoadOptions options;
  Object& container;
  const size_t objectsBefore;

  std::vector<Made> things;   ///< One for each container of the file.
  std::vector<Made> saveIds;  ///< By number.
  std::vector<Ref<Object>> leftovers;
  int skipped = 0;
};

}  // namespace kavit
