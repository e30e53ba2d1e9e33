#include "ui/color_picker/change_color.h"

#include "core/interfaces.h"
#include "ui/color_picker/color_picker_window.h"

namespace kavit {

void ShowColorPicker(IColorChangeable& target) {
  const Ref<IColorChangeable> thing = target;
  ColorPickerWindowInfo info;
  info.newColor = target.DefaultColor();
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
