#pragma once

#include "engine/render/sprite.h"
#include "ui/color_picker/color_picker.h"

namespace kavit {

/// A rainbow: hues from left to right, black at the bottom and white at the top.
class RGBRect final : public SpecificSettingAndCompute {
 public:
  static constexpr ColorPickerType kType = ColorPickerType::RGB_REC;

  /// Most colours are not on it, so its marker hides.
  void Follow(Color color) override;

 private:
  Color ColorAt(Vec2 point) const override;
};

/// The base of the fields that vary one or two of hue, saturation and value.
class HSVSpecificSettingAndCompute : public SpecificSettingAndCompute {
 public:
  enum class SubType { Hue, Saturation, Value, SaturationAndValue };

  SubType selectedSubType = SubType::Hue;
  /// `SaturationAndValue` runs from white through the full colour to black, and not through grey.
  bool UseExternalH = false;
  float SVBalance = 0;  ///< Hues are paler below 0, down to -1, and darker above it.

  float RefHue() const { return reference.h; }
  void SetHueRefValue(float hue);

 protected:
  /// Whether it is far enough from grey for its hue to mean something.
  static bool HasHue(Color color);
  /// Takes the components that the field does not vary from the colour.
  void SetReference(Color color);
  /// The colour at a share of the way along the field, and the reverse.
  Color ColorAlong(float share) const;
  float ShareAlong(Color color) const;

 private:
  Hsv reference{0.5f, 1, 1};
};

/// A ring that starts at the top and runs anticlockwise.
class HSVCircle final : public HSVSpecificSettingAndCompute {
 public:
  static constexpr ColorPickerType kType = ColorPickerType::HSV_CIRCLE;

  float rMin = 100;  ///< Of the hole.

  float InnerRadius() const;
  Vec2 Confine(Vec2 point) const override;
  void Follow(Color color) override;
  void MarkPoint(Vec2 point) override;

 private:
  Color ColorAt(Vec2 point) const override;
  float Depth(Vec2 point) const override;
  float OuterRadius() const;
};

/// Every shade of one hue, between a black corner, a white one and the full colour at the tip.
class HSVTriangle final : public HSVSpecificSettingAndCompute {
 public:
  static constexpr ColorPickerType kType = ColorPickerType::HSV_SATURATION_VALUE_TRIANGLE;

  bool HueRotating = true;  ///< The tip points at its hue on a ring round it.

  Vec2 Confine(Vec2 point) const override;
  void Follow(Color color) override;

 private:
  enum Corner { kUp, kLeft, kRight };

  void Update() override;
  Color ColorAt(Vec2 point) const override;
  float Depth(Vec2 point) const override;
  float Radius() const { return Area().max.x; }
  /// How much of each corner makes up the point. One is negative outside the triangle.
  Vec3 Weights(Vec2 point) const;
};

/// A bar that runs from left to right.
class HSVBar final : public HSVSpecificSettingAndCompute {
 public:
  static constexpr ColorPickerType kType = ColorPickerType::HSV_BAR;

  void Follow(Color color) override;
  void MarkPoint(Vec2 point) override { PlaceIndicator({point.x, 0}); }

 private:
  Color ColorAt(Vec2 point) const override { return ColorAlong(ShareOf(point).x); }
};

/// A picture of colours to choose from. The two round it are only decoration, and have its size. It has no marker.
class CustomTextureSpecificSettingAndCompute final : public SpecificSettingAndCompute {
 public:
  static constexpr ColorPickerType kType = ColorPickerType::TEXTURE_DRIVEN;

  Sprite backGround, palette, foreGround;  ///< Blank until a palette is set.

  void MarkPoint(Vec2) override {}

 private:
  Color ColorAt(Vec2 point) const override;
  TexturePtr Draw() const override;
};

}  // namespace kavit
