/*
 * Puts together the shining parts of a light under one "Light" child and stores them in the
 * behaviour's fields. The glow and the halo differ in sprite and material but are both made by
 * `AddShining`, which sets their depth and shields them from changes of material.
 */
#include "content/things/lights/light_kit.h"

#include "core/body/properties.h"
#include "core/tags.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "props/lights/light_behaviour.h"

namespace kavit {
namespace {

constexpr float kHaloAlpha = 0.25f;
// Breaks the tie between a glow and a base sprite of the same sorting order.
constexpr float kJustInFront = -0.001f;

SpriteRenderer& AddShining(Object& object, const Sprite& sprite, const Material& material, int order) {
  object.SetLocalZ(kJustInFront);
  auto& renderer = object.Add<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.sortingOrder = order;
  renderer.material = MakeMaterial(material);
  // Searches upwards, so the object must already hang under its parent. A lamp without properties,
  // such as the garland's, is passed over.
  if (auto* properties = object.GetInParents<Properties>()) properties->materialIgnoreList.push_back(renderer);
  return renderer;
}

SpriteRenderer& AddHalo(Object& parent, float width, int order) {
  Object& halo = parent.AddChild("Halo");
  halo.tag = tag::kVertexContext;  // Keeps it off the ghost and the icon.
  // More pixels per unit make a smaller picture: a width of 0.4 multiplies the density by 2.5 and
  // so draws the disc at 0.4 of its size. The width must be above zero.
  SpriteRenderer& renderer = AddShining(
      halo, SoftDiscSprite().WithPixelsPerUnit(SoftDiscSprite().pixelsPerUnit / width), {.additive = true}, order);
  renderer.color.a = kHaloAlpha;
  return renderer;
}

}  // namespace

SpriteRenderer& AddGlow(Object& parent, std::string_view sprite, int order) {
  return AddShining(parent.AddChild("Glow"), LoadSprite(sprite), {.lit = false, .emission = 1}, order);
}

// Overwrites the colour and both sounds, so a caller's own choices must come after it.
void AddLamp(LightBehaviour& light, const LampOptions& options) {
  Object& lit = light.Owner().AddChild("Light", options.at);
  light.lightParent = lit;
  light.properties = light.Get<Properties>();
  // The glow must stay first, since the candle takes the front one as its flame.
  light.glows = {AddGlow(lit, options.glow, options.order), AddHalo(lit, options.halo, options.order)};
  light.mainLight = lit.Add<Light2D>();
  light.mainLight->color = options.color;
  light.mainLight->outerRadius = options.reach;
  light.mainLight->intensity = options.intensity;
  light.InitColor(options.color);
  light.switchOnSound = LoadClip("lights/switch_on");
  light.switchOffSound = LoadClip("lights/switch_off");
}

}  // namespace kavit
