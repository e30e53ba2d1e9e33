#pragma once

#include "engine/scene/object.h"

namespace kavit {

class TextField;

/// A panel for typing in a thing's position, scale and angle.
class SetObjectTransform final : public Component {
 public:
  Ref<Object> trg;
  Ref<TextField> xPosInputField, yPosInputField, xScaleInputField, yScaleInputField, rotationInputField;

  /// Applies the position, the scale and the angle, in that order, and stops at the first that is not a number.
  void UpdateTransform();

 private:
  void OnStart() override;
  void Update() override;
  void ShowValues();
  bool ApplyFields();
};

}  // namespace kavit
