/*
 * Drives the context menu and the editors that open from it as a user would, by clicks, keys,
 * drags and typed text, and then checks the things in the scene. The Menus fixture supplies a
 * crate and a brick and a plain right click; Editors adds dragging knobs and filling in fields. A
 * recurring question is what an action applies to: the thing under the pointer, the selection, or
 * the whole of which the clicked part is a piece. Tests set the selection first and then act on a
 * target, because the two together decide that.
 */
#include "ui/context_menu/context_menu.h"

#include "core/body/body_components.h"
#include "core/interfaces.h"
#include "core/layers.h"
#include "core/tags.h"
#include "core/undo_behaviour.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joints.h"
#include "engine/platform/data_folder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "input/joints/views/joint_handles.h"
#include "machines/simple/motor_wheel.h"
#include "machines/wiring/mechanic.h"
#include "online/analytics/statistic_manager_controller.h"
#include "people/animation_controller.h"
#include "people/human_controller.h"
#include "play/editing.h"
#include "props/breakable/breakable_base.h"
#include "props/lights/festoon_rope.h"

namespace kavit {
namespace {

using namespace testing;

// Counts the removals that its object is told about and ignores other actions, as the comparison
// adds 1 or 0.
struct RemovalCounter final : Component, IObjectActionListner {
  explicit RemovalCounter(int& count) : count(count) {}
  void OnObjectAction(ObjectAction action) override { count += action == ObjectAction::Remove; }

  // A reference, so several objects can share one count. The counted variable has to outlive the
  // objects.
  int& count;
};

// Each test gets a new fixture object, and with it a fresh crate and brick.
class Menus : public Editing {
 protected:
  static size_t OpenMenus() { return CurrentScene().FindAll<ContextMenu>().size(); }
  // Opens the menu by raw mouse input at a spot. The pointer has to be there before the button
  // goes down, and the wait gives the menu time to appear.
  void RightClick(const Spot& spot) {
    player.MouseMove(player.ToScreen(spot));
    player.MouseDown(MouseButton::Right);
    player.MouseUp(MouseButton::Right);
    player.Wait(0.5s);
  }

  // The brick stands two to the left of the crate at the same height; tests on flipping and
  // grouping count on these places.
  Thing crate = player.Spawn("Crate", {10, 3});
  Thing brick = player.Spawn("Brick", {8, 3});
};

TEST_F(Menus, OffersWhatFitsTheTargetAndStaysOnTheScreen) {
  // Beside it there is room for the menu, but not beside the column of switches too.
  const Thing nearTheColumn = player.Spawn("Brick", {12.7f, 1});
  const Thing person = player.Spawn("Human", {17.2f, 5}), thruster = player.Spawn("Thruster", {7, 5});
  player.Menu(crate);
  // A crate is neither alive nor adjustable, so neither entry may be offered.
  EXPECT_FALSE(player.CanTap("Kill") || player.CanTap("Parameters"));
  player.Menu(thruster);
  EXPECT_TRUE(player.CanTap("Parameters"));
  player.Look({10, 3}, 5);
  player.Wait(0.5s);
  const Rect column = CurrentScene().Find("Switches")->Parent()->Require<RectTransform>().ScreenRect();
  for (const Spot& spot : {Spot(nearTheColumn), Spot(person.Part("LowerBody"))}) {
    player.Menu(spot);
    player.Wait(0.3s);
    // Opening a menu on the next target has to replace the one before and not add a second.
    ASSERT_EQ(OpenMenus(), 1u);
    const Rect area = CurrentScene().FindFirst<ContextMenu>()->Get<RectTransform>()->ScreenRect();
    // The menu must fit into the height of 1080 and end to the left of the column of switches.
    EXPECT_TRUE(area.min.y >= 0 && area.max.x < column.min.x && area.max.y <= 1080) << area.min.x << ", " << area.max.x;
  }
  // The person came last in the loop, so it is their menu that is still open.
  EXPECT_TRUE(player.CanTap("Kill"));
}

TEST_F(Menus, NamesTheSelectionByWholeThings) {
  const Thing person = player.Spawn("Human", {14, 1.2f});
  const auto selectPartsOf = [&](const std::vector<Thing>& things) {
    Selection().clear();
    for (const Thing& thing : things)
      for (const Body* body : thing->GetAllInChildren<Body>()) Selection().push_back(body->Owner());
  };
  // A person is made of many bodies and all of them are selected, but the title counts them as
  // one: the person alone gives a name, with a crate it gives 2.
  const struct {
    std::vector<Thing> selected;
    const char* title;
  } cases[] = {{{person}, "Human"}, {{person, crate}, "2 selected"}, {{person, crate, brick}, "3 selected"}};
  for (const auto& [selected, title] : cases) {
    SCOPED_TRACE(title);
    selectPartsOf(selected);
    player.Menu(person.Part("UpperBody"));
    player.Wait(0.3s);
    ASSERT_EQ(OpenMenus(), 1u);
    EXPECT_EQ(CurrentScene().FindFirst<ContextMenu>()->title->text, title);
    player.Key("Esc");
    player.Wait(0.3s);
  }
}

TEST_F(Menus, ALongOneScrollsUnderTheWheelAndLeavesTheCameraAlone) {
  RightClick(crate);
  const Ref<ContextMenu> menu = CurrentScene().FindFirst<ContextMenu>();
  for (int i = 0; i < 30; ++i) menu->addButton({.name = fmt::format("Extra {}", i), .icon = "save"}, [] {});
  player.Frames(3);
  const Rect area = menu->Get<RectTransform>()->ScreenRect();
  const auto& last = CurrentScene().Find("Extra 29")->Require<RectTransform>();
  EXPECT_TRUE(area.min.y >= 0 && area.max.y <= 1080);
  EXPECT_FALSE(area.Contains(last.ScreenRect().Center()));

  player.MouseMove(area.Center());
  player.Wheel(-30);
  player.Wait(1s);
  ASSERT_TRUE(menu) << "a zoom would have closed it";
  EXPECT_TRUE(area.Contains(last.ScreenRect().Center()));
}

TEST_F(Menus, ReportsEachActionWithWhatItActedOn) {
  Do("Freeze", crate);
  Do("Copy", crate);
  Load("Copy");
  player.Spawn("Garland rope", {13, 4});
  const FestoonLamp& bulb = *CurrentScene().FindFirst<FestoonLamp>();
  const std::string whole = bulb.Target()->name;
  ASSERT_NE(whole, bulb.Owner().name);
  Do("Delete", bulb.Owner().Position());

  Service<StatisticManagerController>().Flush();
  const std::string events = ReadTextFile(player.DataPath() / StatisticManagerController::kFileName);
  for (const std::string& event : {std::string(R"("ContextMenu","params":{"Freeze":"Crate"})"),
                                   fmt::format(R"("ContextMenu","params":{{"Delete":"{}"}})", whole),
                                   fmt::format(R"("SaveSize","params":{{"100000":"{}"}})", file_size(FileOf("Copy")))})
    EXPECT_THAT(events, testing::HasSubstr(event));
}

TEST_F(Menus, Closes) {
  const std::function<void()> causes[] = {
      [&] { player.Key("Esc"); },          [&] { player.TapAt({7, 6}); }, [&] { player.Drag(brick, {8, 4}); },
      [&] { player.Look({10.1f, 3}, 5); }, [&] { crate->Destroy(); },
  };
  for (const auto& cause : causes) {
    RightClick(crate);
    ASSERT_EQ(OpenMenus(), 1u);
    cause();
    player.Wait(0.3s);
    EXPECT_EQ(OpenMenus(), 0u);
  }
}

TEST_F(Menus, SwitchesActOnTheSelectionByTheStateOfTheTarget) {
  const struct {
    const char *there, *back;
    bool (*holds)(const Properties&);
  } switches[] = {
      {"Freeze", "Unfreeze", [](const Properties& p) { return p.rb->IsStatic(); }},
      {"Gravity off", "Gravity on", [](const Properties& p) { return p.rb->GravityScale() == 0; }},
      {"Collision off", "Collision on", [](const Properties& p) { return p.Owner().Layer() != p.layer; }},
      {"Ignite", "Extinguish", [](const Properties& p) { return p.isOnFire; }},
  };
  const Thing plank = player.Spawn("Plank", {8, 5});
  for (const auto& [there, back, holds] : switches) {
    SCOPED_TRACE(there);
    const auto state = [&, holds = holds] {
      return std::pair(holds(crate.Get<Properties>()), holds(plank.Get<Properties>()));
    };
    Select({plank});
    Do(there, crate);
    EXPECT_EQ(state(), std::pair(true, false));
    Select({crate, plank});
    Do(there, plank);
    EXPECT_EQ(state(), std::pair(true, true));
    Do(back, crate);
    EXPECT_EQ(state(), std::pair(false, false));
  }
}

TEST_F(Menus, AttachesTheSelectionAndDetachesWhatIsUnderTheFinger) {
  const Thing thruster = player.Spawn("Thruster", {8, 5});
  const float mass = brick.Get<Body>().Mass();
  Select({crate, brick, brick, thruster});
  Do("Attach", crate);
  EXPECT_EQ(brick->Parent(), &*crate);
  EXPECT_FALSE(brick->Get<Body>() || crate->Parent() || thruster->Parent());

  Select({});
  Do("Detach", brick->Position());
  EXPECT_FALSE(brick->Parent() || brick->Get<RigidBodyData>());
  EXPECT_FLOAT_EQ(brick.Get<Body>().Mass(), mass);
  RunFor(1.5s);
  EXPECT_LT(brick.Position().y, 0.5f);
}

TEST_F(Menus, DeletesAJointAPersonOrTheSelectionAndTellsOnlyThose) {
  const Thing person = player.Spawn("Human", {14, 1.2f});
  int told = 0, crateTold = 0;
  person.Child("FootFront")->Add<RemovalCounter>(told);
  brick->Add<RemovalCounter>(told);
  crate->Add<RemovalCounter>(crateTold);

  Do("Delete", person.Part("UpperBody"));
  EXPECT_FALSE(person.Exists());
  EXPECT_TRUE(CurrentScene().Find("DeleteEffect"));
  Select({brick});
  Do("Delete", crate);
  EXPECT_FALSE(brick.Exists());
  EXPECT_EQ(told, 2);

  Join("Rope", crate, {10, 6});
  player.Tap("Delete");  // The tool, which shows the handles.
  player.Frames(3);
  RightClick(*crate.Get<JointHandle>().coll);
  ASSERT_EQ(OpenMenus(), 1u);
  player.Tap("Delete");
  player.Frames(3);
  EXPECT_FALSE(crate->Get<DistanceJoint>());
  EXPECT_EQ(crateTold, 0);
  player.Wait(1s);
  EXPECT_FALSE(CurrentScene().Find("DeleteEffect"));
}

TEST_F(Menus, FlipsAGroupAboutTheFingerAndAPersonWithWhatIsHeld) {
  Select({crate, brick});
  Do("Flip", crate);
  EXPECT_THAT(brick.Position(), IsNear(12, 3, 0.02f));
  EXPECT_TRUE(brick->Facing() < 0 && !brick->Parent());

  Select({});
  const Thing person = player.Spawn("Human", {15, 1.2f}), book = player.Spawn("Book", {15.6f, 1});
  person.Part("ForearmFront").TakeObject(*book);
  Do("Flip", person.Part("UpperBody"));
  EXPECT_TRUE(book.Position().x < 14.7f && !book->Parent());
  EXPECT_LT(person.Child("FootBack")->Facing(), 0);
}

TEST_F(Menus, OrdersPeopleActivatesAndFollows) {
  const Thing person = player.Spawn("Human", {14, 1.2f}), thruster = player.Spawn("Thruster", {8, 5});
  Do("Activate", thruster);
  EXPECT_TRUE(thruster.Get<Mechanic>().IsOn());

  Select({crate, person.Child("FootBack")});
  for (const auto& [label, order] : {std::pair{"Sit", 1}, {"Walk", 2}, {"Stand", 0}}) {
    Do(label, person.Part("UpperBody"));
    EXPECT_EQ(person.Get<AnimationController>().animationIndex, order);
  }
  Do("Kill", person.Part("UpperBody"));
  EXPECT_EQ(person.Part("Head").health, 0);

  Do("Follow", brick);
  EXPECT_EQ(CameraMovementForPhone::Instance().followGO, &*brick);
  player.Wait(2s);
  Do("Follow", brick);
  EXPECT_FALSE(CameraMovementForPhone::Instance().follow);
}

TEST_F(Menus, KeepsAGunFiringAndMakesAThingUnbreakable) {
  const Thing gun = player.Spawn("Pistol", {13, 5});
  gun.Get<Mechanic>().activationInput = 0.5f;
  Do("Stop firing", gun);
  EXPECT_EQ(gun.Get<Mechanic>().activationInput, 0);
  Do("Keep firing", gun);
  EXPECT_EQ(gun.Get<Mechanic>().activationInput, 1);

  Do("Unbreakable", crate);
  crate = RoundTrip().at(0);
  crate.Get<BreakableBase>().Hit(1e4f);
  Do("Breakable", crate);
  EXPECT_TRUE(crate.Exists()) << "it is whole again";
  crate.Get<BreakableBase>().Hit(1e4f);
  EXPECT_FALSE(crate.Exists());
}

TEST_F(Menus, BrakesAllSelectedWheelsAlikeAndReversesEachOnce) {
  std::vector<Thing> motors;
  for (const float x : {7, 10, 13}) motors.push_back(player.Spawn("Motor wheel", {x, 6}));
  const auto inputs = [&](MotorWheel::Input input) {
    std::vector<float> values;
    for (const Thing& motor : motors) values.push_back(motor.Get<MotorWheel>().inputData[input].value);
    return values;
  };
  for (const Thing& motor : motors) {
    motor.Get<MotorWheel>().SetBraked(&motor == &motors[0]);
    motor.Get<MotorWheel>().inputData[MotorWheel::Direction].value = &motor == &motors[2] ? -1 : 1;
  }
  Selection().clear();
  for (const Thing& motor : motors)
    for (const Body* body : motor->GetAllInChildren<Body>()) Selection().push_back(body->Owner());

  Do("Brake", motors[1]);
  EXPECT_THAT(inputs(MotorWheel::Brake), ElementsAre(1, 1, 1));
  Do("Reverse", motors[1]);
  EXPECT_THAT(inputs(MotorWheel::Direction), ElementsAre(-1, -1, 1));
}

class Editors : public Menus {
 protected:
  /// By canvas units, which are pixels here.
  void DragKnob(std::string_view name, Vec2 by) {
    const std::vector<VisibleControl> controls = player.Controls();
    const auto knob = std::ranges::find(controls, name, &VisibleControl::name);
    ASSERT_NE(knob, controls.end());
    player.MouseMove(knob->area.Center());
    player.MouseDown(MouseButton::Left);
    for (const float share : {0.5f, 1.0f}) player.MouseMove(knob->area.Center() + by * share);
    player.MouseUp(MouseButton::Left);
    player.Wait(0.3s);
  }
  void Enter(std::string_view field, std::string_view text) {
    player.Tap(field);
    player.Type(text);
  }
};

TEST_F(Editors, TheCrossStretchesWithinLimitsAndKeepsAMirror) {
  const float mass = crate.Get<Body>().Mass();
  Do("Flip", crate);
  Do("Resize", crate);
  DragKnob("Stretch height", {0, 70});
  EXPECT_THAT(crate->LocalScale(), IsNear(-1, 4.5f, 0.06f));
  EXPECT_NEAR(crate.Get<Body>().Mass(), 4.5f * mass, 0.1f * mass);
  DragKnob("Stretch width", {-400, 0});
  EXPECT_THAT(crate->LocalScale(), IsNear(-0.1f, 4.5f, 0.06f));
  Do("Stop resizing", crate);
  EXPECT_FALSE(player.CanTap("Stretch both"));

  const Thing ball = player.Spawn("Crate", {12, 3});
  Select({brick, ball});
  Do("Resize", brick);
  DragKnob("Stretch both", {60, 60});
  EXPECT_THAT(brick->LocalScale(), IsNear(2, 2, 0.05f));
  EXPECT_THAT(ball.Position(), IsNear(14, 3, 0.1f));
  EXPECT_FALSE(ball->Parent());
  RemoveThings();
  player.Wait(0.3s);
  EXPECT_FALSE(GlobalSetting::Instance().resizer);
}

TEST_F(Editors, TypedValuesAreLimitedAndTheFirstBadOneStops) {
  Do("Transform", crate);
  Enter("Position x", "1000");
  Enter("Position y", "-5");
  Enter("Scale x", "-1e30");
  Enter("Scale y", "0");
  Enter("Angle", "inf");
  player.Tap("Apply");
  EXPECT_THAT(crate.Position(), IsNear(CameraMovementForPhone::Instance().maxPos.x + 1, -1, 1e-3f));
  EXPECT_EQ(crate->LocalScale(), Vec2(-100, 0.01f));
  EXPECT_EQ(crate->Angle(), 0);
  Enter("Angle", "45");
  player.Tap("Apply");
  EXPECT_NEAR(crate->Angle(), 45, 1e-3);
  crate->Destroy();
  player.Frames(3);
  EXPECT_FALSE(player.CanTap("Apply"));
}

TEST_F(Editors, TheLayerMenuMovesTheSelection) {
  Select({crate, brick});
  Do("Layer", crate);
  player.Tap("Behind");
  EXPECT_EQ(brick.Get<SpriteRenderer>().sortingLayer, SortingLayer::BackGroundItem);
  RemoveThings();
  player.Frames(2);
  EXPECT_FALSE(player.CanTap("Behind"));
}

TEST_F(Editors, ClearingTakesTwoPressesAndOnlyWhatWasAskedFor) {
  const Thing dead = player.Spawn("Human", {14, 1.2f}), alive = player.Spawn("Human", {16, 1.2f});
  dead.Part("Head").health = 0;
  alive.Part("Head").health = 0.5f;
  brick->tag = tag::kGib;
  int told = 0;
  for (const Thing& thing : {dead.Child("Head"), alive.Child("Head"), brick, crate}) thing->Add<RemovalCounter>(told);

  player.Tap("Clear");
  player.Tap("Clear everything");
  player.Wait(1.5s);
  player.Tap("Clear everything");
  player.Wait(1.5s);
  EXPECT_EQ(Things().size(), 4u);

  const std::pair<const char*, Thing> steps[] = {
      {"Clear corpses", dead}, {"Clear gibs", brick}, {"Clear living", alive}, {"Clear everything", crate}};
  int cleared = 0;
  for (const auto& [label, thing] : steps) {
    player.Tap(label);
    player.Tap(label);
    EXPECT_FALSE(thing.Exists()) << label;
    EXPECT_EQ(told, ++cleared) << label;
  }
  EXPECT_THAT(GlobalSetting::Instance().undoBehaviour->history, IsEmpty());
  const Thing late = player.Spawn("Crate", {10, 1});
  RunFor(1s);
  EXPECT_GT(late.Position().y, 0) << "the floor stays";
}

}  // namespace
}  // namespace kavit
