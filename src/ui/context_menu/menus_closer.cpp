/*
 * Answers each request with a new menu, then closes the older ones.
 */
#include "ui/context_menu/menus_closer.h"

#include "engine/scene/template.h"
#include "input/camera/camera_movement_for_phone.h"
#include "ui/context_menu/context_menu.h"
#include "ui/windows/window_manager.h"

namespace kavit {

void MenusCloser::OnStart() {
  CameraMovementForPhone::Instance().onContextMenu.Subscribe(*this, [this](const auto& request) {
    Object& window = Instantiate(*contextMenu, {.parent = &Service<IWindowManager>().WindowRoot()});
    menus.push_back(window.Require<ContextMenu>());
    menus.back()->Open(request.target, request.origin, request.screenPoint);
    CloseMenus(1);
  });
}

void MenusCloser::CloseMenus(int substruct) {
  // Menus already destroyed must leave first, or they would count among those to keep. With three
  // left and `substruct` 1, indices 0 and 1 close.
  DropGone(menus);
  for (int i = 0; i < std::ssize(menus) - substruct; ++i) menus[i]->Close();
}

}  // namespace kavit
