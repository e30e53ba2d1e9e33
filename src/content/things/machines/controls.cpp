/*
 * Builds the small machines that are worked by hand, by time or by what they sense. Each starts
 * from `MachineHousing`, gains its moving parts and joints, and last gets a behaviour that is
 * handed its indicator, sounds and joint. The button and the lever are moved physically, so their
 * joints decide how they feel and where they stop.
 */
#include "content/things/machines/machine_kit.h"
#include "content/things/machines/simple_machines.h"
#include "core/body/add_ons.h"
#include "core/body/body_components.h"
#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/render/line_renderer.h"
#include "machines/simple/delay_timer.h"
#include "machines/simple/ranger.h"
#include "machines/simple/switches.h"
#include "machines/wiring/vp_chip.h"

namespace kavit {
namespace {

// Works for any behaviour with `indicator` and `clickSource` fields. It returns the behaviour, so
// that the caller can add what only that kind has, such as a joint. The click is placed on
// `object`, while the lamp may belong to another object.
template <class Kind>
Kind& AddSwitch(Object& object, Object& lamp, std::string_view click) {
  auto& added = object.Add<Kind>();
  added.indicator = lamp;
  added.clickSource = AddSound(object, click);
  return added;
}

}  // namespace

// clang-format off
const Template kSwitch{"Switch", [](Scene& scene) -> Object& {
  Object& box = MachineHousing(scene, {.sprite = "machines/switch", .shape = Shape::Box, .activatable = true});
  AddSwitch<ButtonF>(box, AddIndicator(box, "machines/switch_on"), "machines/switch");
  return box;
}};

const Template kPushButton{"Push button", [](Scene& scene) -> Object& {
  constexpr float kTravel = 4_px;
  Object& base = MachineHousing(scene, {.sprite = "machines/push_button", .shape = Shape::Box, .extraMass = 2});
  // The cap starts at the top of its travel, 4 px up, which is where the slider's upper limit
  // lies.
  Body& cap = AddMovingPart(base, "Cap", {0, kTravel}, {
      .sprite = "machines/push_button_cap", .material = material::kToughPlastic, .shape = Shape::Box,
  });

  auto& guide = base.Add<SliderJoint>();
  guide.Connect(cap);
  guide.SetConnectedAnchor({0, 0});
  // Turns the sliding axis upright, so the limits below read as heights: 0 is pressed right in, 4
  // px is fully out.
  guide.SetAngle(90);
  guide.SetLimits(0, kTravel);
  guide.SetFollowsScale(true);  // The switch measures its spring and its press at its own size.

  // The cap hangs from a point above its travel, so that the spring never passes through its own anchor.
  auto& spring = base.Add<SpringJoint>();
  // The anchor is at 7 px: 3 px above the resting cap and 7 px above a pressed one, so the
  // distance between them never falls to zero.
  spring.Connect(cap, {0, kTravel + 3_px});
  spring.SetFrequency(3);
  // Below 1, so the cap springs back quickly with a slight bounce that soon dies away.
  spring.SetDampingRatio(0.7f);
  AddSwitch<ButtonM>(base, AddIndicator(base, "machines/push_button_on"), "machines/button").joint = spring;
  return base;
}};

const Template kLever{"Lever", [](Scene& scene) -> Object& {
  constexpr float kThrow = 35, kStiffness = 3;
  Object& base = MachineHousing(scene, {.sprite = "machines/lever", .extraMass = 6});
  Body& handle = AddMovingPart(base, "Handle", {0, 0}, {.sprite = "machines/lever_handle", .material = material::kToughPlastic});
  // Starts the lever thrown fully to one side, not upright.
  handle.Owner().SetLocalAngle(kThrow);
  // Balanced on its pivot, so that no jolt throws it.
  handle.Owner().Add<CustomMassCenter>();

  auto& pivot = base.Add<HingeJoint>();
  pivot.Connect(handle);
  // Makes upright the zero of the joint's angle, though the handle is already turned by 35
  // degrees. The limits then allow 35 to either side and not a range counted from the starting
  // pose.
  pivot.SetRestAngle(0);
  pivot.SetLimits(-kThrow, kThrow);
  // A motor that aims at no speed acts as friction: the handle stays where it is left until
  // something pushes harder.
  pivot.SetMotor(0, kStiffness);
  AddSwitch<Lever>(base, AddIndicator(base, "machines/lever_on"), "machines/lever").joint = pivot;
  return base;
}};

const Template kRangeFinder{"Range finder", [](Scene& scene) -> Object& {
  Object& box = MachineHousing(scene, {
      .sprite = "machines/range_finder", .material = material::kToughPlastic, .shape = Shape::Box, .extraMass = 1,
      .activatable = true,
  });
  auto& ranger = box.Add<Ranger>();
  ranger.indicatorRenderer =
      AddSoundingIndicator(box, "machines/range_finder_on", "machines/beep", {}).Require<SpriteRenderer>();
  // Twice the emission of the beam. The renderer has its material by now, so this alters the
  // indicator alone.
  ranger.indicatorRenderer->material->emission = 2;
  ranger.laserTransform = box.AddChild("Lens", {15_px, 0});

  auto& beam = ranger.laserTransform->Add<LineRenderer>();
  // The points are in the lens's space, so the beam moves and turns with the box.
  beam.useWorldSpace = false;
  beam.widthMultiplier = 1_px;
  beam.SetColor(Color::Hex(0xe0483e));
  // Unlit and glowing, so that the beam shows in the dark.
  beam.material = MakeMaterial({.lit = false, .emission = 1});
  ranger.lineRenderer = beam;
  return box;
}};

const Template kTimer{"Timer", [](Scene& scene) -> Object& {
  Object& clock = MachineHousing(scene, {.sprite = "machines/timer", .shape = Shape::Box, .activatable = true});
  auto& timer = clock.Add<DelayTimer>();
  timer.ticking = AddSound(clock, "machines/ticking", {.loop = true});
  timer.hand = clock.AddChild("Hand");
  // Just in front of the clock's face, which would otherwise tie with the hand.
  timer.hand->SetLocalZ(-0.001f);
  AddSprite(*timer.hand, "machines/timer_hand");

  Object& contact = clock.AddChild("Contact");
  // The timer's output is a switch on a child of its own, so that it can be worked apart from the
  // clock. Its lamp hangs on the clock, its bell on the contact.
  timer.contact = AddSwitch<ButtonF>(contact, AddIndicator(clock, "machines/timer_on"), "machines/bell");
  timer.clockwork = clock.AddChild("Clockwork").Add<DelayActivate>();
  timer.clockwork->obj = contact;
  // The delay must wait for the timer to be set; otherwise it would run as soon as the clock is
  // spawned.
  timer.clockwork->activateOnStart = false;
  return clock;
}};

const Template kLogicChip{"Logic chip", [](Scene& scene) -> Object& {
  Object& board = MachineHousing(scene, {
      .sprite = "machines/logic_chip", .material = material::kToughPlastic, .shape = Shape::Box, .activatable = true,
  });
  board.Add<VPChip>().indicator = AddSoundingIndicator(board, "machines/logic_chip_on", "machines/beep", {});
  return board;
}};
// clang-format on

}  // namespace kavit
