/*
 * Shows or hides a joint's renderers by the rope view mode in GlobalSetting, at the start and at
 * every change, and lets a button advance that mode.
 */
#include "input/joints/views/constraint_view.h"

#include "core/global_setting.h"
#include "engine/render/renderer.h"
#include "engine/widgets/drawing/image.h"
#include "input/joints/views/line_views.h"

namespace kavit {

void ConstraintView::OnStart() {
  SetViewMode();
  GlobalSetting::Instance().onRopeViewModeChanged.Subscribe(*this, [this] { SetViewMode(); });
}

void ConstraintView::SetViewMode() const {
  const RopeViewMode mode = GlobalSetting::Instance().ropeViewMode;
  const bool shown = mode == RopeViewMode::All || (mode == RopeViewMode::NoActivations && !Get<ActivationRope>());
  for (Renderer* renderer : renderers)
    if (renderer) renderer->SetEnabled(shown);
}

void ChangeRopeViewMode::ChangeMode() const {
  GlobalSetting& global = GlobalSetting::Instance();
  // `modeSprites` also sets where the cycle wraps, so it must not be empty: with three sprites,
  // mode 2 leads to 0.
  global.ChangeViewMode((int(global.ropeViewMode) + 1) % int(modeSprites.size()));
  ShowMode();
}

void ChangeRopeViewMode::ShowMode() const {
  image->sprite = modeSprites.at(size_t(GlobalSetting::Instance().ropeViewMode));
}

}  // namespace kavit
