/*
 * Opens the colour picker for one target: a preview only sets the colour, applying also makes it
 * the default, and cancelling shows the default again.
 */
#include "ui/color_picker/change_color.h"

#include "core/interfaces.h"
#include "ui/color_picker/color_picker_window.h"

namespace kavit {

void ChangeColorController::Initialize(IColorChangeable& target) { colorChangeable = target; }

void ChangeColorController::ShowColorPicker() const {
  if (!colorChangeable) return;
  // Each callback keeps its own reference and tests it again, as the target may be gone by then.
  const Ref<IColorChangeable> thing = colorChangeable;
  ColorPickerWindowInfo info;
  info.newColor = thing->DefaultColor();
  info.onPreviewColor = [thing](Color color) {
    if (thing) thing->SetColor(color);
  };
  info.onApply = [thing](Color color) {
    if (!thing) return;
    thing->SetColor(color);
    thing->SetDefaultColor(color);
  };
  info.onCancel = [thing] {
    if (thing) thing->ShowDefaultColor();
  };
  ColorPickerWindow::Open(std::move(info));
}

}  // namespace kavit
