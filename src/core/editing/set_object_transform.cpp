/*
 * Shows a thing's position, scale and angle in text fields, and writes typed values back on
 * request. UpdateTransform runs ApplyFields and, if all fields could be read, calls ShowValues, so
 * that the fields show what the thing really took after the limits. The panel destroys its own
 * object once the thing is gone.
 */
#include "core/editing/set_object_transform.h"

#include <fmt/core.h>

#include "core/body/auto_mass.h"
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "engine/math/number_text.h"
#include "engine/widgets/controls/text_field.h"
#include "input/camera/camera_movement_for_phone.h"
#include "people/human_controller.h"
#include "ui/log/logger.h"

namespace kavit {
namespace {

constexpr float kSmallestScale = 0.01f, kLargestScale = 100;
constexpr float kBeyondTheView = 1;  ///< How far past the camera's limits a thing may be put.

std::optional<Vec2> ParsePair(const TextField& xField, const TextField& yField) {
  const std::optional<float> x = ParseNumber(xField.text), y = ParseNumber(yField.text);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

/// Adding 0 turns -0 into 0.
std::string Shown(float value) { return fmt::format("{}", Snap(value, 1000) + 0.0f); }

}  // namespace

void SetObjectTransform::OnStart() {
  if (trg) ShowValues();
}

void SetObjectTransform::Update() {
  if (!trg) Owner().Destroy();
}

void SetObjectTransform::ShowValues() {
  xPosInputField->text = Shown(trg->Position().x);
  yPosInputField->text = Shown(trg->Position().y);
  xScaleInputField->text = Shown(trg->LocalScale().x);
  yScaleInputField->text = Shown(trg->LocalScale().y);
  // Snapping comes before wrapping, so an angle a hair under 360 rounds up and then wraps to 0.
  // The other order could show 360.
  rotationInputField->text = Shown(Repeat(Snap(trg->Angle(), 1000), 360));
}

void SetObjectTransform::UpdateTransform() {
  if (!trg) return;
  // On failure the fields keep what was typed, while the thing keeps the values applied before the
  // bad one.
  if (!ApplyFields()) return GlobalSetting::Instance().logger->Log("Each field needs a number");
  ShowValues();
}

bool SetObjectTransform::ApplyFields() {
  const std::optional<Vec2> position = ParsePair(*xPosInputField, *yPosInputField);
  if (!position) return false;
  trg->SetPosition(
      Rect{{0, 0}, CameraMovementForPhone::Instance().maxPos}.Grown(Vec2(kBeyondTheView)).Closest(*position));

  const std::optional<Vec2> scale = ParsePair(*xScaleInputField, *yScaleInputField);
  if (!scale) return false;
  // The size is limited without its sign, and a mirror is then put back on x alone: (-200, -2)
  // becomes (-100, 2).
  trg->SetLocalScale(glm::clamp(glm::abs(*scale), kSmallestScale, kLargestScale) * Vec2(Sign(scale->x), 1));
  ResizePropertiesColliders(*trg);
  trg->ForEachInChildren<HumanController>([](HumanController& part) { part.ResolveBones(); });
  if (auto* autoMass = trg->Get<AutoMass>()) autoMass->CalculateMass();

  const std::optional<float> angle = ParseNumber(rotationInputField->text);
  if (!angle) return false;
  // Turns the short way from the present angle instead of jumping to the typed number. At 350, a
  // typed 730 is cut to 10, which lies 20 further on, so SetAngle gets 370.
  trg->SetAngle(trg->Angle() + DeltaAngle(trg->Angle(), std::fmod(*angle, 360.0f)));
  return true;
}

}  // namespace kavit
