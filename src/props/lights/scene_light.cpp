/*
 * A colour picked by the player is stored and raised as an event, which observers put on their own
 * lights. The picker's preview, apply and reset share one handler, so previews show at once.
 */
#include "props/lights/scene_light.h"

#include "engine/render/light_2d.h"
#include "engine/scene/scene.h"
#include "ui/color_picker/color_picker_window.h"

namespace kavit {

void SceneLight::OpenColorPicker() {
  ColorPickerWindowInfo info;
  info.newColor = currentLightColor;
  info.onPreviewColor = info.onApply = info.onReturnToDefaultColor = [self = Ref(*this)](Color color) {
    if (self) self->SetLightColor(color);
  };
  ColorPickerWindow::Open(std::move(info));
}

void SceneLight::SetLightColor(Color color) {
  currentLightColor = color;
  OnColorChanged.Raise(color);
}

void LightColorObserver::OnStart() {
  // Only the first scene light found is followed, and with none the light keeps its colour.
  const std::vector<SceneLight*> sceneLights = CurrentScene().FindAll<SceneLight>();
  if (sceneLights.empty()) return;
  sceneLights.front()->OnColorChanged.Subscribe(*this, [this](Color color) {
    if (auto* light = Get<Light2D>()) light->color = color;
  });
}

}  // namespace kavit
