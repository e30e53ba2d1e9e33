#pragma once

#include "engine/math/color.h"
#include "ui/windows/base_window.h"

namespace kavit {

class ColorHub;

/// What the colour picker starts on, and whom it tells. Any callback may be left out. The window may outlive whoever
/// opened it, so they capture a `Ref`.
struct ColorPickerWindowInfo : BaseWindowInfo {
  using ApplyDelegate = std::function<void(Color)>;

  Color newColor;
  ApplyDelegate onPreviewColor;          ///< In each frame in which the colour has changed.
  ApplyDelegate onApply;                 ///< On OK.
  ApplyDelegate onReturnToDefaultColor;  ///< On Cancel, with `newColor`.
  std::function<void()> onCancel;
  std::function<void()> onClose;  ///< When it has gone, either way.
};

class ColorPickerWindow final : public BaseWindow {
 public:
  float lerpTime = 0.3f;
  Ref<ColorHub> colorHub;
  Ref<Object> panel;  ///< What grows and shrinks.

  static void Open(ColorPickerWindowInfo info);

  void Show(WindowInfoPtr screenInfo) override;
  void Hide(std::function<void()> onComplete, bool isNeedDestroy) override;
  void Apply();
  void Cancel();

 private:
  void Update() override;
  void ScaleTo(float scale, std::function<void()> onDone = {});

  ColorPickerWindowInfo windowInfo;
  Color lastColor;
  Job scaling;
};

}  // namespace kavit
