/*
 * Runs the colour picker window from opening to closing. `Show` takes over the opener's callbacks
 * and puts the first colour into the hub, `Update` previews each change of it, and `Apply` or
 * `Cancel` reports the outcome before closing. `Hide` disables the window while it shrinks.
 */
#include "ui/color_picker/color_picker_window.h"

#include "core/global_setting.h"
#include "engine/audio/audio_source.h"
#include "ui/color_picker/color_inputs.h"
#include "ui/spawn/spawn_menu_controller.h"
#include "ui/windows/window_manager.h"

namespace kavit {

void ColorPickerWindow::Open(ColorPickerWindowInfo info) {
  SpawnMenuController::ForceHide();  // The two share the left of the screen.
  Service<IWindowManager>().ShowWindow(WindowType::ColorPickerWindow,
                                       std::make_shared<ColorPickerWindowInfo>(std::move(info)));
}

void ColorPickerWindow::Show(WindowInfoPtr screenInfo) {
  if (const auto* info = dynamic_cast<const ColorPickerWindowInfo*>(screenInfo.get())) windowInfo = *info;
  BaseWindow::Show(std::move(screenInfo));
  // Equal to the hub's colour from the start, so the first colour is not previewed as a change.
  lastColor = windowInfo.newColor;
  colorHub->SetSelectedColor(lastColor);
  panel->SetLocalScale({0, 0});
  ScaleTo(1);
}

void ColorPickerWindow::Hide(std::function<void()> onComplete, bool isNeedDestroy) {
  // A second call during the shrinking ends here, so `onClose` is not called twice.
  if (!Enabled()) return;
  SetEnabled(false);  // From here on it previews nothing, and its buttons are dead.
  if (AudioSource* click = GlobalSetting::Instance().UISoundSource) click->Play();
  ScaleTo(0, [this, onComplete, isNeedDestroy] {
    if (windowInfo.onClose) windowInfo.onClose();
    Owner().SetActive(false);
    // Enabled again for the next `Show`.
    SetEnabled(true);
    BaseWindow::Hide(onComplete, isNeedDestroy);
  });
}

void ColorPickerWindow::Apply() {
  if (!Running()) return;
  // This may still change the colour, so it comes before the colour is read.
  if (colorHub->colorPickerText) colorHub->colorPickerText->PadInputWithF();
  if (windowInfo.onApply) windowInfo.onApply(colorHub->SelectedColor());
  Close();
}

void ColorPickerWindow::Cancel() {
  if (!Running()) return;
  if (windowInfo.onReturnToDefaultColor) windowInfo.onReturnToDefaultColor(windowInfo.newColor);
  if (windowInfo.onCancel) windowInfo.onCancel();
  Close();
}

void ColorPickerWindow::Update() {
  if (NearlyEqual(colorHub->SelectedColor(), lastColor)) return;
  lastColor = colorHub->SelectedColor();
  if (windowInfo.onPreviewColor) windowInfo.onPreviewColor(lastColor);
}

void ColorPickerWindow::ScaleTo(float scale, std::function<void()> onDone) {
  scaling.Cancel();
  // Starts from the present size, so closing a half-grown window shrinks it from there without a
  // jump.
  const Vec2 from = panel->LocalScale();
  scaling = Tween({.seconds = lerpTime, .time = TimeBase::Real, .onDone = std::move(onDone)},
                  [this, from, scale](float t) { panel->SetLocalScale(Lerp(from, Vec2(scale), t)); });
}

}  // namespace kavit
