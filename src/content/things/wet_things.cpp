/*
 * Makes a snowball that melts into water and a flask with liquid in it. Both start as a solid
 * thing, to which the component that gives it its behaviour is added: SnowMelt for the ball,
 * FluidRenderer for the flask.
 */
#include "content/things/wet_things.h"

#include "content/effects/water.h"
#include "content/things/thing_kit.h"
#include "core/body/properties.h"
#include "engine/render/sprite_mask.h"
#include "props/water/fluid_renderer.h"
#include "props/water/snow_melt.h"

namespace kavit {

// clang-format off
const Template kSnowball{"Snowball", [](Scene& scene) -> Object& {
  Object& ball = SolidThing(scene, {.sprite = "things/snowball", .material = material::kPlush, .shape = Shape::Circle,
                                    .burns = false});
  ball.Require<Properties>().ignoreDecals = true;
  ball.Add<SnowMelt>().waterEffect = &kMeltwater;
  return ball;
}};

const Template kFlask{"Flask", [](Scene& scene) -> Object& {
  Object& flask = SolidThing(scene, {.sprite = "things/flask", .material = material::kGlass, .grip = Vec2(0, 9_px),
                                     .burns = false, .floats = true});
  Object& inside = flask.AddChild("Inside");
  inside.SetLocalZ(0.001f);
  // The mask has the shape of the flask's hollow, and the liquid is drawn just inside it, so the
  // liquid's sprite may be larger than the flask without showing outside the glass.
  inside.Add<SpriteMask>().sprite = LoadSprite("things/flask_inside");
  auto& liquid = inside.AddChild("Liquid").Add<SpriteRenderer>();
  // The pivot is the middle of the top edge, so the liquid's position is that of its surface, and
  // the rest hangs below it.
  liquid.sprite = LoadSprite("things/flask_liquid").WithPivot({0.5f, 1});
  liquid.maskInteraction = MaskInteraction::VisibleInside;

  auto& fluid = flask.Add<FluidRenderer>();
  fluid.liquidTransform = liquid.Owner();
  fluid.fullness = 0.07f;
  return flask;
}};
// clang-format on

}  // namespace kavit
