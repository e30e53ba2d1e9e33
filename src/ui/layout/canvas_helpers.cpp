/*
 * Sizes and places interface widgets by what it measures while the game runs: the interface scale,
 * the camera's aspect, a parent's size, another widget's position or a slider's value. Most of
 * this is worked out again each frame, so a new window size or setting needs no event; the tiling
 * is set once, at the start. The backdrop and the layout that stands on it share `CoverSize`, so
 * both agree on where the picture's foot lies.
 */
#include "ui/layout/canvas_helpers.h"

#include <fmt/format.h>

#include "core/global_setting.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "ui/settings/settings_data.h"

namespace kavit {

void UIScaler::Update() {
  // With 170 and a scale of 50, 120 cells make a canvas of 1920 by 1080. A greater scale leaves
  // fewer units, so widgets look larger.
  const float cells = float(defResolusion) - GlobalSetting::Instance().settings->UIScale;
  Owner().Require<Canvas>().referenceSize = Vec2(16, 9) * cells;
}

void WorldCanvasToCamera::Update() {
  constexpr float kHeight = 415;
  Owner().Require<RectTransform>().SetSize({GlobalSetting::Instance().mainCamera->Aspect() * kHeight, kHeight});
}

void BackGroundImageScaler::Update() {
  auto& rect = Owner().Require<RectTransform>();
  if (rect.Parent()->ActualSize().y == 0) rect.LayOutNow();
  rect.SetSize(CoverSize(rect.Parent()->ActualSize()));
}

Vec2 BackGroundImageScaler::CoverSize(Vec2 room) {
  // A room of 1200 by 500 gets 1200 by about 565; one of 1000 by 500 gets 1062 by 500.
  const float width = std::max(room.x, room.y * kAspect);
  return {width, width / kAspect};
}

void StandOnBackdropGround::LateUpdate() {
  const RectTransform* room = backdrop ? backdrop->Parent() : nullptr;
  if (!room) return;
  const float height = BackGroundImageScaler::CoverSize(room->ActualSize()).y;
  // What the backdrop has beyond its parent's height hangs half of it below the parent's foot.
  const float ground = groundShare * height - (height - room->ActualSize().y) / 2;
  Owner().Require<LayoutGroup>().padding.Edit([&](Insets& padding) { padding.top = padding.bottom = ground; });
  if (!centred) return;
  // Adds just the change since the last frame, so the lift doesn't pile up and moves made
  // elsewhere survive.
  centred->anchoredPosition += Vec2(0, ground / 2 - lifted);
  lifted = ground / 2;
}

void BackGroundScaler::OnStart() {
  auto& image = Owner().Require<Image>();
  image.Frame().LayOutNow();
  // The image gets a copy of its material, as the tiling would otherwise change for others that
  // share it.
  image.material = std::make_shared<Material>(image.material ? **image.material : Material{.lit = false});
  (*image.material)->tiling = image.Frame().Parent()->ActualSize() * backGroundTiling;
}

void UIParalax::OnStart() { lastX = root->Require<RectTransform>().anchoredPosition->x; }

void UIParalax::Update() {
  const float x = root->Require<RectTransform>().anchoredPosition->x;
  Owner().Require<RectTransform>().anchoredPosition += Vec2(paralaxEffect * (lastX - x), 0);
  lastX = x;
}

void TextApplier::SetValue(float value) { Owner().Require<Text>().text = Format(value); }

std::string TextApplier::Format(float value) const { return fmt::format("{}{}", Snap(value, 100), suffix); }

void TextApplier::Update() {
  if (!slider) return;
  // `shownValue` starts as NaN, which equals nothing, so the first frame always formats.
  if (slider->value != shownValue || suffix != shownSuffix) {
    shownValue = slider->value;
    shownSuffix = suffix;
    shown = Format(shownValue);
  }
  Owner().Require<Text>().text = shown;
}

}  // namespace kavit
