#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// On the canvas whose children the context menus are. It opens one whenever the player asks for a thing's menu.
class MenusCloser final : public Component {
 public:
  const Template* contextMenu = nullptr;

  /// Closes all but the newest `substruct`.
  void CloseMenus(int substruct) const;

 private:
  void OnStart() override;
};

}  // namespace kavit
