#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kavit {

class ContextMenu;

/// On the play scene's canvas. It opens a context menu whenever the player asks for a thing's, and closes the others.
class MenusCloser final : public Component {
 public:
  const Template* contextMenu = nullptr;

  /// Closes all but the newest `substruct`.
  void CloseMenus(int substruct);

 private:
  void OnStart() override;

  std::vector<Ref<ContextMenu>> menus;  ///< Oldest first.
};

}  // namespace kavit
