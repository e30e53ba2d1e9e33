#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace kavit {

class Template;

/// A category of the gate menu.
struct GatesType {
  std::string name;
  std::vector<const Template*> gates;  ///< Each is listed under its template's name.
};

/// The list of gates beside the diagram: categories that fold open, or what a search has found.
class GateMenu final : public Component {
 public:
  std::vector<GatesType> gatesList;
  const Template* categoryHeader = nullptr;  ///< Has a `GateMenuType` on its root.
  const Template* spawnButton = nullptr;     ///< Has a `GateSpawner` on its root.
  Ref<Object> container;                     ///< For the categories.
  Ref<Object> results;

  /// Shows the gates whose names contain the text, in either case; without a text, the categories.
  void Search(std::string_view text);

 private:
  void OnStart() override;
  Object& AddButton(const Template& gate, Object& parent) const;
};

/// One category in that list.
class GateMenuType final : public Component {
 public:
  Ref<Object> container;  ///< Its buttons.
  Ref<Object> dropImage;  ///< The arrow.

  /// Folds it open or shut.
  void Change() { SetOpen(!container->ActiveSelf()); }

 private:
  void OnCreate() override { SetOpen(false); }
  void SetOpen(bool open);
};

}  // namespace kavit
