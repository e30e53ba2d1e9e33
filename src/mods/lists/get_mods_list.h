#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

struct ListedMod {
  std::string fileName;  ///< With its extension.
  std::string name;
  Sprite icon;
  bool isActivated = false;
};

/// Fills a list with the mods of the folder, switched on or not, a few each frame. What cannot be read is left out.
class GetModsList final : public Component {
 public:
  Ref<Object> container;
  std::function<void(Object& container, const ListedMod&)> addRow;

  /// Starts again, with those whose name contains `filter` in any case.
  void GetList(const std::string& filter = {});

 private:
  void OnStart() override { GetList(); }
  Routine AddRows(std::string filter);

  Job listing;
};

/// Switches a mod on or off, in its file and in the spawn menu. If it cannot, it tells the player and returns false.
bool ChangeActivation(const std::string& fileName, bool isActivated);

}  // namespace kavit
