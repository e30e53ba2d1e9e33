#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace kavit {

class Dropdown;

/// The part of the file's form that says where the mod goes in the spawn menu.
class GetModFileInfo final : public Component {
 public:
  static constexpr std::string_view kCustom = "Custom";  ///< The category whose name the player types.

  Ref<Dropdown> typeDropdown, categoryDropdown;

 private:
  void OnCreate() override;
  void FillCategories();
  void Set() const;
};

}  // namespace kavit
