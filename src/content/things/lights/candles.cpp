/*
 * Builds a candle and a candlestick as spawn templates. The candle gets its glow, halo and light
 * from `AddLamp`, then replaces the switch sounds and reshapes the glow into a flame, so both
 * steps must follow that call. The candlestick has no lamp of its own: it carries three sockets,
 * and sets by hand the properties and colour that `AddLamp` would have filled in.
 */
#include "content/things/lights/light_kit.h"
#include "content/things/lights/lights.h"
#include "content/things/thing_kit.h"
#include "core/body/properties.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "props/lights/candle.h"
#include "props/lights/candlestick.h"
#include "props/observers.h"

namespace kavit {
namespace {

constexpr Color kFlameColor = Color::Hex(0xff9430);
constexpr Vec2 kCandleSize{6_px, 14_px};

// `AddLamp` sets both clips to those of an electric switch, so a light that uses both must call
// this second.
void GiveFlameSounds(LightBehaviour& light) {
  light.switchOnSound = LoadClip("lights/match");
  light.switchOffSound = LoadClip("lights/blow_out");
}

/// The coloured flame with a white heart, which both sway about the wick.
Object& ShapeFlame(SpriteRenderer& flame) {
  // The heart is a child of the glow, so it follows the flame as it moves. The shared pivot at the
  // middle of the lower edge keeps both rooted while they turn or stretch.
  SpriteRenderer& heart = AddGlow(flame.Owner(), "lights/flame_core", flame.sortingOrder);
  flame.sprite.pivot = heart.sprite.pivot = {0.5f, 0};
  // Measured from the lamp's "Light" child. In the candle that lies at 10 px, so the foot of the
  // flame comes to 6 px, level with the top of the wax's collider.
  flame.Owner().SetLocalPosition({0.5_px, -4_px});
  return flame.Owner();
}

CandlePlace& AddSocket(Object& candlestick, Vec2 at) {
  Object& socket = candlestick.AddChild("Socket", at);
  auto& place = socket.Add<CandlePlace>();
  // A trigger, so it notices candles without pushing them away. It spans from 1 px below the
  // socket to 7 px above it.
  place.catchArea = socket.Add<CircleCollider>(4_px, Vec2(0, 3_px));
  place.catchArea->SetTrigger(true);
  // Raised by half its height, so that it stands on the socket, from 0 to 14 px.
  place.candleCollider = socket.Add<BoxCollider>(kCandleSize, Vec2(0, kCandleSize.y / 2));
  place.candleCollider->SetMaterial(&material::kToughPlastic);
  return place;
}

}  // namespace

// clang-format off
const Template kCandle{"Candle", [](Scene& scene) -> Object& {
  constexpr Vec2 kFlame{0, 10_px};
  Object& wax = SolidThing(scene, {.sprite = "lights/candle", .material = material::kToughPlastic, .shape = Shape::None,
                                   .grip = Vec2(0, -4_px), .activatable = true, .burns = false});
  // Spans -8 px to 6 px. A change to its top must be matched by `kFlame` and the flame's offset.
  wax.Add<BoxCollider>(kCandleSize, Vec2(0, -1_px)).SetMaterial(&material::kToughPlastic);
  auto& candle = wax.Add<CandleLight>();
  AddLamp(candle, {.glow = "lights/flame", .at = kFlame, .color = kFlameColor, .reach = 1.6f, .intensity = 0.6f, .halo = 0.4f});
  GiveFlameSounds(candle);
  // `AddLamp` lists the glow before the halo, so the front one is the flame.
  candle.candleWick = ShapeFlame(*candle.glows.front());
  candle.flameListener = wax.Add<FlameListener>();
  candle.extinguishListener = wax.Add<ExtinguishListener>();

  // Placed where the light is. Water is sensed on this small zone, while the other two listeners
  // sit on the wax.
  Object& flame = AddForceZone(wax, "Flame", kFlame);
  candle.flameTrigger = flame.Add<CircleCollider>(4_px);
  candle.flameTrigger->SetTrigger(true);
  candle.waterListener = flame.Add<WaterListener>();
  return wax;
}};

const Template kCandlestick{"Candlestick", [](Scene& scene) -> Object& {
  Object& brass = SolidThing(scene, {.sprite = "lights/candlestick", .material = material::kPolishedMetal,
                                     .grip = Vec2(0, -7_px), .activatable = true, .burns = false});
  auto& holder = brass.Add<CandlestickLight>();
  holder.properties = brass.Get<Properties>();
  holder.activateByDefault = false;
  holder.centerOfMass = {0, -11_px};
  holder.InitColor(kFlameColor);
  holder.candlePlaces = {AddSocket(brass, {-16_px, 11_px}), AddSocket(brass, {0, 16_px}), AddSocket(brass, {16_px, 11_px})};
  GiveFlameSounds(holder);
  return brass;
}};
// clang-format on

}  // namespace kavit
