/*
 * Paints wounds, burns, healing and rot into a part's own copy of its texture. Three sprites give
 * the colours of the layers: `firstSprite` the skin, `secondSprite` the flesh and `thirdSprite`
 * the bone. The round operations hand `PaintAround` a function that picks a colour for each pixel,
 * while `Burn` and `Rot` walk over the whole texture. A pixel first changes colour on the surface,
 * then is laid bare and moves towards the bone; its alpha records which stage it has reached. The
 * three kinds of hit share a budget for each frame, which burning and healing do not spend.
 */
#include "people/pixel.h"

#include <glm/gtc/noise.hpp>
#include <optional>

#include "core/global_setting.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

constexpr int kHitsPerFrame = 5;
constexpr float kBlinkPeriod = 0.3f;

/// A pixel's alpha says how deep it has been hurt: 1 is the surface, this is laid bare, and 0 is a hole.
constexpr float kBareAlpha = 0.99f;
constexpr float kCharShade = 0.4f;
constexpr Color kRotBrown{0.227f, 0.172f, 0.011f};

/// Moves a colour towards `filter` at its own brightness.
Color ColorFilter(Color color, Color filter, float ratio = 1) {
  const float brightness = (color.r + color.g + color.b) / 3;
  // The alpha is put back because it holds the depth of the wound, which a tint must not change.
  return Lerp(color, filter * brightness, ratio).WithAlpha(color.a);
}

// An alpha of 1 keeps the pixel intact, however much its colour has changed.
Color Surface(Color from, Color to, float share) { return LerpUnclamped(from, to, share).WithAlpha(1); }

/// The part of a power that goes deeper than the flesh.
float DeepPower(float power) { return Clamp01(power - 1); }
// The random part makes the paint grainy: a power of 1 gives shares from 0.2 to 1.
float SurfaceShare(float power) { return Clamp01(power + Random::Range(-0.8f, 0.8f)); }
// A power of 1.5 gives shares from 0.2 to 0.8, and one of 1 or less still gives up to 0.3.
float DeepShare(float power) { return Clamp01(DeepPower(power) + Random::Range(-0.3f, 0.3f)); }

}  // namespace

/// One pixel, as a drawing operation meets it.
struct Pixel::Spot {
  int x, y;
  Color32 stored;
  float distance = 0;  ///< From the hit.
  float nearness = 0;  ///< 1 at the hit, and 0 at the radius.
  float strength = 0;  ///< The same, but fading out earlier by the thickness.

  Color Live() const { return Color::From(stored); }
  // `kBareAlpha` comes out a little below 255 in bytes, so a pixel laid bare no longer passes.
  bool Intact() const { return stored.a == 255; }
};

void Pixel::OnStart() {
  rotShift = {Random::Range(0, 1000), Random::Range(0, 1000)};
  controller = Get<HumanController>();
  const bool fools = GlobalSetting::Instance().isFoolDay && foolSprite;
  // A copy, so that painting does not reach other users of the sprite.
  texture = (fools ? foolSprite : Owner().Require<SpriteRenderer>().sprite).CopyTexture();
  Apply();
  if (!texture || !controller || !controller->isHead) return;

  // A figure may have been saved in the middle of a blink.
  if (controller->health > 0)
    for (const Vec2i eye : Eyes()) texture->SetPixel(eye.x, eye.y, firstSprite.GetPixel(eye.x, eye.y));
  Every(kBlinkPeriod, [this] {
    // The timer goes on while blinking is off, so a heal only has to set `canBlink` to bring it
    // back.
    if (canBlink) Blink();
  });
}

void Pixel::Apply() {
  if (texture) Owner().Require<SpriteRenderer>().sprite = Sprite(texture, float(pixelsPerUnit));
}

bool Pixel::SpendBudget() {
  // The first hit of a new frame resets the count. Five hits pass, and from the sixth on they
  // paint nothing.
  if (std::exchange(budgetFrame, Time::Frame()) != Time::Frame()) hitsInFrame = 0;
  return ++hitsInFrame <= kHitsPerFrame;
}

/// Gives each pixel within the radius the colour that `paint` returns for it, if any: most of a wound's round is left
/// as it was, and is not converted and compared.
template <class Paint>
void Pixel::PaintAround(Vec2 pos, float radius, float thickness, Paint paint) {
  // Written as a negation so that a radius that is not a number is turned away too.
  if (!texture || !(radius > 0) || !IsFinite(radius)) return;
  // The object's origin is the middle of the texture: at 10 pixels per unit, the local point (0.5,
  // -1) on a texture of 20 by 40 becomes (5, -10) + (10, 20) = (15, 10).
  const Vec2 hitPos = Owner().InverseTransformPoint(pos) * float(pixelsPerUnit) + texture->Size() / 2.0f;
  if (!IsFinite(hitPos)) return;
  // The limits are clamped before they become integers, as a far hit could overflow them. A circle
  // wholly outside leaves an empty range: at width 20, a hit at x 30 with radius 5 runs from 20 to
  // 19.
  const Vec2i from = glm::clamp(glm::ceil(hitPos - radius), Vec2(0), texture->Size());
  const Vec2i to = glm::clamp(glm::floor(hitPos + radius), Vec2(-1), texture->Size() - 1.0f);
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      const float distance = Distance(Vec2(x, y), hitPos);
      if (distance >= radius) continue;
      // With radius 10 and thickness 2, a pixel at distance 4 has a nearness of 0.6 and a strength
      // of 0.4.
      const Spot spot{
          x, y, texture->GetPixel(x, y), distance, 1 - distance / radius, Clamp01(1 - (distance + thickness) / radius)};
      const std::optional<Color> paintedColor = paint(spot);
      if (!paintedColor) continue;
      if (const Color32 painted = paintedColor->ToBytes(); painted != spot.stored) texture->SetPixel(x, y, painted);
    }
  }
}

bool Pixel::CanBeWounded(const Spot& spot) const {
  const Color32 live = spot.stored, bone = thirdSprite.GetPixel(spot.x, spot.y);
  // A hole cannot be hurt further, nor can a pixel that already has the bone's colour, whatever
  // its alpha.
  return live.a > 0 && (live.r != bone.r || live.g != bone.g || live.b != bone.b);
}

Color Pixel::Infected(Color color) const {
  return controller && controller->infected ? ColorFilter(color, {0.568f, 0.078f, 0.818f}).WithAlpha(1) : color;
}

Color Pixel::FreshFlesh(const Spot& spot) const { return Infected(Color::From(secondSprite.GetPixel(spot.x, spot.y))); }

Color Pixel::RottenFlesh(const Spot& spot) const {
  const float rot = controller ? controller->rottenScale * 2.5f : 0;
  const Color flesh = Color::From(secondSprite.GetPixel(spot.x, spot.y));
  // A filter of no strength leaves the colour as it was.
  return Infected(rot == 0 ? flesh : ColorFilter(flesh, kRotBrown, rot));
}

/// Takes the surface off, and goes `depth` of the way on to the bone.
Color Pixel::LayBare(const Spot& spot, Color flesh, float boneShade, float depth) const {
  const Color bone = Color::From(thirdSprite.GetPixel(spot.x, spot.y));
  // A pixel already laid bare goes on from its present colour, so repeated hits work their way to
  // the bone.
  const Color base = spot.Intact() ? flesh : spot.Live();
  // Where the bone sprite is empty there is nothing beneath, and the pixel becomes a hole at any
  // depth.
  return LerpUnclamped(base, bone * boneShade, depth).WithAlpha(bone.a > 0 ? kBareAlpha : 0);
}

/// A blow lays bare whatever is half transparent, however far away. Only a picture from outside has such pixels, and
/// only until its first blow.
void Pixel::SettleAlphas() {
  if (!texture || std::exchange(alphasSettled, true)) return;
  for (int y = 0; y < texture->Height(); ++y) {
    for (int x = 0; x < texture->Width(); ++x) {
      const Spot spot{x, y, texture->GetPixel(x, y)};
      // Depth 0 keeps the colour and changes only the alpha; the flesh is not used, as the pixel
      // is not intact.
      if (!spot.Intact() && CanBeWounded(spot)) texture->SetPixel(x, y, LayBare(spot, {}, 1, 0).ToBytes());
    }
  }
}

void Pixel::Hit(Vec2 pos, float power, float radius, float thickness) {
  if (!SpendBudget() || !(radius > 0)) return;
  SettleAlphas();
  PaintAround(pos, radius, thickness, [&](const Spot& spot) -> std::optional<Color> {
    if (!CanBeWounded(spot)) return std::nullopt;
    // An intact pixel is only discoloured while the blow is weak at its place. With power 2,
    // radius 10 and no thickness, pixels nearer than 5 are laid bare and those beyond stay on the
    // surface.
    if (spot.Intact() && spot.strength * power <= 1)
      return Surface(spot.Live(), RottenFlesh(spot), spot.strength * SurfaceShare(power));
    return LayBare(spot, RottenFlesh(spot), 1, spot.strength * DeepShare(power));
  });
}

void Pixel::DirectHit(Vec2 pos, float power, float radius, float thickness) {
  if (!SpendBudget()) return;
  const float rimPower = power / 3;
  PaintAround(pos, radius, thickness, [&](const Spot& spot) -> std::optional<Color> {
    if (spot.strength == 0 || !CanBeWounded(spot)) return std::nullopt;
    // The core takes the full power and the rim a third. For power 4, radius 10 and thickness 2,
    // intact pixels are laid bare up to a distance of about 2.5, and nothing changes from 8
    // outwards, where the strength is 0.
    const bool inCore = spot.distance <= thickness;
    const float powerHere = inCore ? power : rimPower;
    if (spot.Intact() && spot.nearness * powerHere <= 1)
      return Surface(spot.Live(), RottenFlesh(spot), spot.strength * SurfaceShare(powerHere));
    // Core and rim draw from the same weaker power, but easing takes the core deeper: a share of
    // 0.33 becomes about 0.7.
    const float share = DeepShare(rimPower);
    return LayBare(spot, RottenFlesh(spot), 1, spot.strength * (inCore ? Eased(Ease::OutCubic, share) : share));
  });
}

void Pixel::AreaHit(Vec2 pos, float power, float radius, float thickness, float noiseScale) {
  if (!SpendBudget()) return;
  PaintAround(pos, radius, thickness, [&](const Spot& spot) -> std::optional<Color> {
    if (!CanBeWounded(spot)) return std::nullopt;
    // Noise for each pixel blurs the line between discoloured and laid bare, which would otherwise
    // be a clean circle.
    const float powerHere = power + Random::Range(-noiseScale, noiseScale);
    if (spot.Intact() && spot.nearness * powerHere <= 1)
      return Surface(spot.Live(), FreshFlesh(spot), spot.strength * Clamp01(powerHere));
    return LayBare(spot, RottenFlesh(spot), 1, spot.strength * DeepShare(power));
  });
}

void Pixel::PointBurn(Vec2 pos, float power, float radius, float thickness) {
  PaintAround(pos, radius, thickness, [&](const Spot& spot) -> std::optional<Color> {
    if (!CanBeWounded(spot)) return std::nullopt;
    if (spot.Intact() && spot.nearness * power <= 1)
      return Surface(spot.Live(), FreshFlesh(spot) * kCharShade, spot.strength * SurfaceShare(power));
    return LayBare(spot, FreshFlesh(spot), kCharShade, spot.strength * DeepShare(power));
  });
}

void Pixel::Burn(float power) {
  if (!texture) return;
  for (int y = 0; y < texture->Height(); ++y) {
    for (int x = 0; x < texture->Width(); ++x) {
      const Spot spot{x, y, texture->GetPixel(x, y)};
      // Each call reaches about a quarter of the pixels, so a fire eats its way in over many
      // calls.
      if (!Random::Chance(0.25f) || !CanBeWounded(spot)) continue;
      const float powerHere = power + Random::Range(-0.1f, 0.1f);
      const Color burnt = spot.Intact() && powerHere <= 1
                              ? Surface(spot.Live(), FreshFlesh(spot) * kCharShade, Clamp01(powerHere))
                              : LayBare(spot, FreshFlesh(spot), kCharShade, DeepShare(power));
      texture->SetPixel(x, y, burnt.ToBytes());
    }
  }
}

void Pixel::Heal(Vec2 pos, float power, float radius, float thickness) {
  PaintAround(pos, radius, thickness, [&](const Spot& spot) -> std::optional<Color> {
    const Color32 skin = firstSprite.GetPixel(spot.x, spot.y);
    // Skips what the skin sprite leaves empty and what has healed completely.
    if (skin.a == 0 || skin == spot.stored) return std::nullopt;
    // Skin returns only in the inner part, and flesh comes first in the ring around it. With
    // radius 10.6 and power 9.6 the border lies at a distance of about 9.5.
    if (spot.nearness * power > 1) return Surface(spot.Live(), Color::From(skin), spot.strength * SurfaceShare(power));
    const float share = spot.strength * DeepShare(power);
    // A hole has no colour worth blending from, so it starts as flesh. Both ways lead through
    // `Surface`, which makes the pixel intact again.
    return spot.stored.a == 0 ? Surface(FreshFlesh(spot), Color::From(skin), share)
                              : Surface(spot.Live(), FreshFlesh(spot), share);
  });
}

void Pixel::Rot(float scale) {
  if (!texture) return;
  const int width = texture->Width(), height = texture->Height();
  std::vector<bool> rotten;
  // The whole map is made before painting, as the test for a border also looks at pixels further
  // on. `rotShift` stays the same between calls, so patches grow with `scale` instead of moving.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rotten.push_back(0.5f + 0.5f * glm::perlin(Vec2(x, y) * 0.1f + rotShift) < scale);
  const auto isRotten = [&](int x, int y) { return texture->Contains(x, y) && rotten[y * width + x]; };

  const std::span<Color32> pixels = texture->EditPixels();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Works on the present colour, so the tints add up from call to call: light in a patch,
      // stronger on its border and faint elsewhere.
      Color32& pixel = pixels[y * width + x];
      const Color live = Color::From(pixel);
      if (isRotten(x, y))
        pixel = ColorFilter(live, {0.8f, 1, 0.6f}, 0.2f).ToBytes();
      else if (isRotten(x - 1, y) || isRotten(x + 1, y) || isRotten(x, y - 1) || isRotten(x, y + 1))
        pixel = ColorFilter(live, {0.9f, 1, 0.9f}, 0.5f).ToBytes();
      else
        pixel = ColorFilter(live, kRotBrown, 0.025f).ToBytes();
    }
  }
}

}  // namespace kavit
