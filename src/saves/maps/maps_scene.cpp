/*
 * Runs an endless row of gates to the left in front of a wall that scrolls with them. `OnStart`
 * makes `maxImgs` gates side by side, and `Update` reuses them: one that has gone far enough left
 * returns to the right end with a new picture and number.
 */
#include "saves/maps/maps_scene.h"

#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "engine/widgets/drawing/image.h"

namespace kavit {
namespace {

constexpr float kGateAspect = 2.8016417f;
constexpr float kDigitTexelSize = 3.25f;
constexpr float kRareChance = 0.1f;
constexpr float kBladeDegreesPerSecond = 20;

void ShowDigit(Image& image, const Sprite& digit) {
  image.sprite = digit;
  image.Frame().SetSize(digit.PixelSize() * kDigitTexelSize);
}

}  // namespace

void GateNumbersMenu::ChangeNum(int number) {
  // 37 shows sprites 3 and 7, and 5 shows 0 and 5, so `sprites` must be in the order of the
  // digits.
  ShowDigit(*Dec, sprites.at(number / 10));
  ShowDigit(*Num, sprites.at(number % 10));
}

void MapsScene::OnStart() {
  backGround->material = MakeMaterial({.lit = false});
  gateSize = Vec2(kGateAspect, 1) * backGround->Frame().size->y;
  for (int i = 0; i < maxImgs; ++i) {
    auto& gate = Instantiate(*gatePrefab, {.parent = &Owner()}).Require<Image>();
    gate.Frame().SetSize(gateSize);
    gate.Frame().anchoredPosition.SetAt(kAxisX, gateSize.x * float(i));
    Redecorate(gate);
    images.push_back(gate);
  }
}

void MapsScene::Update() {
  const float shift = speed * Time::RealDelta();
  for (Image* gate : images) {
    RectTransform& frame = gate->Frame();
    frame.anchoredPosition -= Vec2(shift, 0);
    if (frame.anchoredPosition->x >= -2 * gateSize.x) continue;
    // Added, not set, so that the overshoot is kept and no gap opens. With six gates 100 wide, one
    // at -201 goes to 399, right behind the one at 299.
    frame.anchoredPosition += Vec2(float(maxImgs) * gateSize.x, 0);
    Redecorate(*gate);
  }

  const Vec2 texels = backGround->sprite->PixelSize();
  // The width of one wall picture when it is as high as a gate, with its proportions kept.
  const float tileWidth = gateSize.y * texels.x / texels.y;
  Material& wall = **backGround->material;
  wall.tiling.x = backGround->Frame().ActualSize().x / tileWidth;
  // Counted in tiles, so the wall keeps pace with the gates. Whole tiles are dropped, as they
  // change nothing in a repeating picture.
  wall.offset.x = std::fmod(wall.offset.x + shift / tileWidth, 1.0f);
}

void MapsScene::Redecorate(Image& gate) {
  gate.sprite = lastSprite = NextPicture();
  gate.Owner().Require<GateNumbersMenu>().ChangeNum(Random::Int(0, 100));
}

/// Never the last one again, unless there is no other.
Sprite MapsScene::NextPicture() {
  const auto others = [this](std::vector<Sprite> pictures) {
    std::erase(pictures, lastSprite);
    return pictures;
  };
  // `others` works on a copy, so the full lists survive. A rare picture comes up one time in ten,
  // or each time if no usual one is left.
  const std::vector<Sprite> usual = others(sprites), rare = others(rareSprites);
  if (!rare.empty() && (usual.empty() || Random::Chance(kRareChance))) return Random::Pick(rare);
  return usual.empty() ? lastSprite : Random::Pick(usual);
}

void BladeMapPreview::Update() {
  // The angle runs down towards -180 and then jumps back to about 0, which goes unseen only if the
  // picture looks the same after half a turn.
  Owner().SetLocalAngle(std::fmod(Owner().LocalAngle() - kBladeDegreesPerSecond * Time::RealDelta(), 180.0f));
}

}  // namespace kavit
