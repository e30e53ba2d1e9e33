/*
 * Paints a head's eyes straight into its live picture, to blink or to go white. `Eyes` picks the
 * usable places and `SetEye` does the writing; before that, the callers compare the pixel that is
 * there with the one they expect, so that a wound drawn over an eye stays.
 */
#include "core/global_setting.h"
#include "engine/math/random.h"
#include "people/human_controller.h"
#include "people/pixel.h"

namespace kavit {
namespace {

constexpr float kBlinkChance = 1.0f / 40;
constexpr Color32 kPupil = kBlack.ToBytes(), kBlindPupil = kWhite.ToBytes();

/// Near enough to tell an eye from a wound in its place.
bool LooksLike(Color32 pixel, Color32 expected) {
  const Color difference = Color::From(pixel) - Color::From(expected);
  return glm::length(Vec3(difference.r, difference.g, difference.b)) < 0.2f;
}

}  // namespace

/// Those of `targetPixels` that lie in the picture.
std::vector<Vec2i> Pixel::Eyes() const {
  std::vector<Vec2i> eyes;
  if (!texture) return eyes;
  // A coordinate of -0.5 passes, because turning it into a whole number cuts it to 0.
  for (const Vec2 eye : targetPixels)
    if (eye.x > -1 && eye.y > -1 && eye.x < texture->Size().x && eye.y < texture->Size().y) eyes.emplace_back(eye);
  return eyes;
}

void Pixel::SetEye(Vec2i eye, Color32 color, Color32 mirroredColor) {
  texture->SetPixel(eye.x, eye.y, color);
  // The second pixel lies opposite through the centre: in a picture of 10 by 10, (2, 7) also
  // paints (7, 2).
  if (GlobalSetting::Instance().isFoolDay)
    texture->SetPixel(texture->Width() - 1 - eye.x, texture->Height() - 1 - eye.y, mirroredColor);
}

void Pixel::SetEyesOpen(bool open) {
  opened = open;
  const Color32 lid = targetColor.ToBytes();
  for (const Vec2i eye : Eyes()) {
    const Color32 skin = firstSprite.GetPixel(eye.x, eye.y);
    if (LooksLike(texture->GetPixel(eye.x, eye.y), open ? lid : skin))
      SetEye(eye, open ? skin : lid, open ? kPupil : lid);
  }
}

void Pixel::Blink() {
  if (!controller || !controller->isHead) return;
  const bool alive = controller->health > 0;
  // Shut eyes open at the next call, while those of the dead stay shut.
  if (opened && (!alive || Random::Chance(kBlinkChance)))
    SetEyesOpen(false);
  else if (!opened && alive)
    SetEyesOpen(true);
}

void Pixel::Blind() {
  if (!controller || !controller->HeadPart() || !canBlink) return;
  for (const Vec2i eye : Eyes()) {
    if (texture->GetPixel(eye.x, eye.y) != kPupil) continue;
    SetEye(eye, kBlindPupil, kBlindPupil);
    canBlink = false;
  }
}

}  // namespace kavit
