/*
 * Builds simple machines as templates: a switch, and a thruster with its jet. A builder makes a
 * solid, activatable thing tagged as a mechanic, adds the component that gives it its behaviour,
 * and hands that component the parts it will work with. The thruster's picture and its push are
 * separate: particles on the nozzle show the flame, while a force zone below moves things, and
 * both start switched off.
 */
#include "content/things/machines/simple_machines.h"

#include "content/effects/effect_kit.h"
#include "content/things/thing_kit.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "machines/simple/switches.h"
#include "machines/simple/thruster.h"

namespace kavit {
namespace {

// Returns the flame alone, while the smoke stays reachable only as a child of the nozzle. Both
// loop once started, but neither starts when enabled. Smoke lives up to 1.1 seconds at 24 a
// second, so about 26 puffs can be in the air, and flames up to 0.22 seconds at 140 a second, so
// about 31.
ParticleSystem& AddJet(Object& nozzle) {
  AddParticles(nozzle.AddChild("Smoke", {0, -30_px}), {.playOnEnable = false,
                                                       .loop = true,
                                                       .rate = 24,
                                                       .shape = {.direction = -90, .arc = 24},
                                                       .lifetime = {0.6f, 1.1f},
                                                       .speed = {2, 4},
                                                       .size = {0.2f, 0.35f},
                                                       .rotation = {0, 360},
                                                       .color = Color::Hex(0xdde3ec, 0.55f),
                                                       .drag = 2.5f,
                                                       .sizeOverLife = {{0, 0.5f}, {1, 2}},
                                                       .colorOverLife = FadeOut(0.1f),
                                                       .sprite = LoadSprite("effects/smoke")});
  return AddParticles(nozzle,
                      {.playOnEnable = false,
                       .loop = true,
                       .rate = 140,
                       .shape = {.direction = -90, .arc = 8, .box = {4_px, 0}},
                       .lifetime = {0.12f, 0.22f},
                       .speed = {4.5f, 6},
                       .size = {0.2f, 0.28f},
                       .aspect = 4 / 3.0f,
                       .rotation = 180,
                       .sizeOverLife = {{0, 0.8f}, {0.25f, 1}, {1, 0.25f}},
                       .colorOverLife = {{0, Color::Hex(0xa5e3f5)},
                                         {0.2f, Color::Hex(0xfff1a8)},
                                         {0.5f, Color::Hex(0xffc845)},
                                         {1, Color::Hex(0xf08c28, 0.5f)}},
                       .local = true,
                       .sprite = LoadSprite("effects/flame")},
                      Shine::Glowing, 1);
}

}  // namespace

// clang-format off
const Template kSwitch{"Switch", [](Scene& scene) -> Object& {
  Object& box = SolidThing(
      scene, {.sprite = "machines/switch", .shape = Shape::Box, .tag = tag::kMechanic, .activatable = true});
  // The component holds both signs of a press, the lit picture and the click, so they can be
  // changed here without touching its code.
  auto& button = box.Add<ButtonF>();
  button.indicator = AddIndicator(box, "machines/switch_on");
  button.clickSource = AddSound(box, "machines/switch");
  return box;
}};

const Template kThruster{"Thruster", [](Scene& scene) -> Object& {
  // It is kept from burning, as its own flame plays right beneath it.
  Object& motor = SolidThing(scene, {.sprite = "machines/thruster",
                                     .shape = Shape::Box,
                                     .tag = tag::kMechanic,
                                     .extraMass = 4,
                                     .activatable = true,
                                     .burns = false});
  auto& thruster = motor.Add<Thruster>();
  // The component gets the motor's own body, not one of the flame's, since the motor is what has
  // to fly.
  thruster.rigbody = motor.Require<Body>();
  thruster.audioSource = AddSound(motor, "machines/thruster", {.volume = 0.5f, .loop = true});
  thruster.thrustEffect = AddJet(motor.AddChild("Nozzle", {0, -20_px}));

  Object& flame = AddForceZone(motor, "Flame", {0, -44_px});
  // Centred 44 px below the motor and 52 px tall, the box spans 18 to 70 px below it, overlapping
  // the nozzle at 20 px by 2 px so that no gap is left.
  thruster.forceCollider = flame.Add<BoxCollider>(Vec2(14_px, 52_px));
  thruster.forceCollider->SetTrigger(true);
  // Off at first, or the flame would push things before the motor is ever switched on.
  thruster.forceCollider->SetEnabled(false);
  thruster.effector = flame.Add<AreaEffector>();
  thruster.effector->forceAngle = -90;
  return motor;
}};
// clang-format on

}  // namespace kavit
