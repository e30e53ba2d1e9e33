#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

class HumanController;

/// A body part's own picture, in which wounds are drawn pixel by pixel: from the skin down to the flesh, and from there
/// to the bone or, where there is none, to a hole. On a head it also blinks.
///
/// Positions are world points; radii and thicknesses are in pixels. A power up to 1 bruises, and more lays bare. Only
/// five hits a frame are drawn. The layers may be of any size: what lies outside one counts as transparent.
class Pixel final : public Component {
 public:
  Sprite firstSprite, secondSprite, thirdSprite;  ///< Skin, flesh and bone.
  Sprite foolSprite;                              ///< Shown on the first of April.
  int pixelsPerUnit = 100;
  bool canBlink = true;
  Color targetColor;               ///< Of the eyelids.
  std::vector<Vec2> targetPixels;  ///< The eyes.

  TexturePtr texture;  ///< The live picture: from its start on, a copy of the sprite that the part showed then.

  /// Has the part show `texture`. What is written to that afterwards shows by itself.
  void Apply();

  /// A blow.
  void Hit(Vec2 pos, float power, float radius, float thickness);
  /// A wound with a deep core of radius `thickness`.
  void DirectHit(Vec2 pos, float power, float radius, float thickness);
  /// A blast, whose power varies by `noiseScale` from pixel to pixel.
  void AreaHit(Vec2 pos, float power, float radius, float thickness, float noiseScale);
  void PointBurn(Vec2 pos, float power, float radius, float thickness);
  /// Chars a quarter of the pixels.
  void Burn(float power);
  void Heal(Vec2 pos, float power, float radius, float thickness);
  /// One more stage of rot; `scale` is the share that has turned green.
  void Rot(float scale);
  /// Turns the eyes white and stops the blinking.
  void Blind();
  void Blink();

 private:
  struct Spot;

  void OnStart() override;

  bool SpendBudget();
  template <class Paint>
  void PaintAround(Vec2 pos, float radius, float thickness, Paint paint);
  bool CanBeWounded(const Spot& spot) const;
  Color FreshFlesh(const Spot& spot) const;
  Color RottenFlesh(const Spot& spot) const;
  Color Infected(Color color) const;
  Color LayBare(const Spot& spot, Color flesh, float boneShade, float depth) const;
  void SettleAlphas();

  std::vector<Vec2i> Eyes() const;
  void SetEye(Vec2i eye, Color32 color, Color32 mirroredColor);
  void SetEyesOpen(bool open);

  Ref<HumanController> controller;
  Vec2 rotShift{0};
  bool opened = true;
  bool alphasSettled = false;
  int64_t budgetFrame = -1;
  int hitsInFrame = 0;
};

}  // namespace kavit
