#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

class BaseVehicleController;
class Image;
class LevelController;

/// A button that acts for as long as it is held, wherever the finger lifts.
class HoldableButton final : public Component, public IPressListener {
 public:
  bool buttonPressed = false;
  Event<> pressAction, releaseAction;

 private:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
};

/// The driving panel: gas to either side, and the vehicle's gun or bell.
class DriveVehicleCanvasController final : public Component {
 public:
  Ref<HoldableButton> leftGasButton, rightGasButton;
  Ref<Object> activateButton;
  Ref<Image> activatePicture;

  void Init(LevelController& level);
  /// Without a sprite the button keeps the picture that it has.
  void SetActivateActionButtonStateAndSprite(bool shown, const Sprite& sprite = {});
  void OnActivateButton();
  void OnLocateButton();
  void OnCloseButton();

 private:
  void Tell(void (BaseVehicleController::*order)());
  void OnGasReleased();

  Ref<LevelController> levelController;
};

}  // namespace kavit
