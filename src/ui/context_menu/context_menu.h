#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "ui/color_picker/change_color.h"

namespace kavit {

class ContextMenu;
class Properties;
class Text;

/// One entry of the context menu. The entries are listed in content/screens/context_menu_screen.cpp.
struct MenuButton {
  using Question = std::function<bool(const ContextMenu&)>;

  std::string name;  ///< Of the button, and of the action in the statistics.
  std::string icon;
  std::string textOff;
  std::function<void(ContextMenu&)> func;  ///< Runs only while the target exists.
  Question appliesTo;                      ///< Without one, every target has the button.
  Question checkFunc;                      ///< Whether the button reads `textOn`.
  std::string textOn;
  bool waitsForOpening = true;
  bool isReported = true;
  bool closesMenu = true;
  bool actsOnWhole = false;  ///< On what the target stands for, such as the garland of a bulb.
};

/// The pop-up beside a thing that offers what can be done to it. A new one is made for each use.
class ContextMenu final : public Component {
 public:
  std::vector<MenuButton> buttons;
  /// Makes an entry's widget, which calls `onClick` and has a `ToggleText` with the entry's labels.
  std::function<Object&(const MenuButton& entry, std::function<void()> onClick)> addButton;
  Ref<Text> title;
  float lerpTime = 0.15f;
  /// A strip along the right edge, in interface units, whose controls the menu and its panels leave uncovered.
  float clearOnRight = 0;

  Ref<Object> trg;             ///< What was tapped, or the main object that stands for it.
  Ref<Object> origin;          ///< The object whose collider was under the finger, if any.
  Ref<Properties> properties;  ///< Of what was tapped, if it has any.
  Vec2 worldPoint{0};          ///< Where the finger was.
  ChangeColorController changeColorController;

  void Open(Object& tapped, Object* under, Vec2 screenPoint);
  /// Shrinks away for good.
  void Close();
  bool IsMoving() const { return animation.Running(); }

  // For actions

  /// The selected objects that still exist.
  static std::vector<Object*> Selection();
  bool TargetIsSelected() const;
  /// The selection if the target is a part of it, else the target alone.
  std::vector<Object*> TargetWithItsSelection() const;
  /// The selection if there is one, whatever it holds, else the target alone.
  std::vector<Object*> SelectionOrTarget() const;
  /// Opens an editor where the menu is, in place of the last one. It outlives the menu.
  Object& OpenPanel(const Template& panel) const;

 private:
  void Update() override;
  void Run(const MenuButton& entry);
  void ScaleTo(float scale, std::function<void()> onDone = {});
  bool CameraHasMoved();

  Job animation;
  bool isClosing = false;
  Vec2 lastCamPos{0};
  float lastShakeInt = 0;
};

/// For `MenuButton::appliesTo`.
template <class T>
bool TargetHas(const ContextMenu& menu) {
  return menu.trg->Get<T>() != nullptr;
}

}  // namespace kavit
