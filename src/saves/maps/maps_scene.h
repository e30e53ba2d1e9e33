#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

class Image;
class Template;

/// The number painted on a gate.
class GateNumbersMenu final : public Component {
 public:
  Ref<Image> Dec, Num;          ///< The tens and the units.
  std::vector<Sprite> sprites;  ///< The digits 0 to 9.

  /// From 0 to 99.
  void ChangeNum(int number);
};

/// The endless row of numbered gates that drifts past above the maps.
class MapsScene final : public Component {
 public:
  std::vector<Sprite> sprites, rareSprites;
  const Template* gatePrefab = nullptr;  ///< An image with a `GateNumbersMenu`, anchored by its bottom left corner.
  Ref<Image> backGround;                 ///< The wall behind them, whose fixed height is theirs.
  float speed = 50;                      ///< Canvas units a real second.
  int maxImgs = 4;                       ///< Two of them may be out of sight to the left.

 private:
  void OnStart() override;
  void Update() override;
  void Redecorate(Image& gate);
  Sprite NextPicture();

  std::vector<Ref<Image>> images;
  Vec2 gateSize{0};
  Sprite lastSprite;
};

/// Turns the blade in its map's preview.
class BladeMapPreview final : public Component {
  void Update() override;
};

}  // namespace kavit
