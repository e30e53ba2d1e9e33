/*
 * Builds things in the running game, saves and loads them, and compares what comes back: places,
 * joints, settings, health and pixels. Some tests take the player's way, through the save dialog
 * and the spawn list, others the auto save, where only the content matters. What is loaded are new
 * objects, so a test picks them out of the returned list by the order in which they were saved,
 * and expects links between them to lead to the new ones.
 */
#include <map>

#include "core/body/body_components.h"
#include "core/editing/attachment.h"
#include "core/editing/clear_buttons.h"
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/platform/data_folder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_loader.h"
#include "input/joints/constraint_controller.h"
#include "machines/simple/spray.h"
#include "machines/wiring/mechanic.h"
#include "people/animation_controller.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "people/pixel.h"
#include "play/editing.h"
#include "saves/maps/level.h"
#include "ui/settings/settings_data.h"
#include "ui/spawn/ghost.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {
namespace {

using namespace testing;

class Saving : public Editing {
 protected:
  static std::vector<SpawnButton>& Listed() { return SpawnButtonsList::Instance().SavesCategory()->buttons; }

  // Ties the origin of `first` to the world point `end`; a null `second` means the world. The end
  // point is local to `second`, but local to `first` for a pin or for the world. For the world,
  // unless it is a pin, the last value makes up the rest, so that both add up to `end`: a thruster
  // at {13, 3} tied to {13, 5} gives {0, 2} and {13, 3}.
  static void Tie(JointKind kind, const Thing& first, Object* second, Vec2 end) {
    const Vec2 endPoint = (second && !IsPin(kind) ? *second : *first).InverseTransformPoint(end);
    ASSERT_TRUE(Service<ConstraintController>().AddConstraint(
        {kind, *first, second, {0, 0}, endPoint, second || IsPin(kind) ? Vec2(0) : end - endPoint}));
  }

  /// For each kind of joint, one crate that hangs from the world by it and one that hangs from that crate.
  void BuildMobile() {
    using enum JointKind;
    float x = 20;
    // Ten kinds with two things each fill the places 0 to 19 in Things(), the upper one on the
    // even place, so 8 is the upper crate of the weld. The switch and the thruster follow as 20
    // and 21.
    for (const JointKind kind :
         {Rope, BreakableRope, Rod, BreakableRod, Weld, BreakableWeld, Spring, Pin, BreakablePin, Elastic}) {
      const Thing upper = Make("Crate", {x, 8}), lower = Make("Brick", {x, 7});
      upper->SetAngle(20);
      if (kind == Rod) upper->SetLocalScale({-1.2f, 1});
      Tie(kind, upper, nullptr, {x, 9});
      // A pin needs a point between the two, here half way; the other kinds end at the centre of
      // the upper crate.
      Tie(kind, lower, &*upper, {x, IsPin(kind) ? 7.5f : 8});
      x += 1.5f;
    }
    const Thing button = Make("Switch", {x, 8}), thruster = Make("Thruster", {x + 1.5f, 8});
    // No joint holds these two up, so unfrozen they would fall and lose their places.
    for (const Thing& machine : {button, thruster}) machine.Get<Properties>().Freeze();
    Tie(Wire, button, &*thruster, thruster.Position());
  }

  // Looks the name up in the catalogue, whose list may have null entries, and makes the thing
  // without the spawn list. A name that is not found throws, so a misspelt one ends the test
  // there.
  static Thing Make(std::string_view name, Vec2 place) {
    for (const Template* source : ObjectCatalogue::Instance().objectsIDs) {
      if (!source || source->name != name) continue;
      Object& thing = Instantiate(*source, {.position = place});
      ObjectCatalogue::Instance().Mark(thing);
      return thing;
    }
    throw CannotPlay("there is no such thing");
  }
};

TEST_F(Saving, AContraptionHoldsItsShapeElsewhereMirroredAndAfterARestart) {
  BuildMobile();
  // Lets the swinging die down; the shape taken now is the one every copy must hold.
  RunFor(4s);
  std::vector<Vec2> shape;
  for (const Thing& thing : Things()) shape.push_back(thing.Position());
  Select(Things());
  player.Look({25, 7}, 5);
  SaveAs("Mobile", Things()[8]);
  EXPECT_THAT(Selection(), IsEmpty());
  const Vec2 middle = ReadSave(FileOf("Mobile")).averagePosition;

  const auto expectItHolds = [&](Vec2 place, float facing) {
    RemoveThings();
    player.Spawn("Mobile", place);
    RunFor(2s);
    const std::vector<Thing> things = Things();
    ASSERT_EQ(things.size(), shape.size());
    size_t joints = 0;
    for (size_t i = 0; i < things.size(); ++i) {
      // Facing -1 turns the offset from the middle around: with the middle at {27, 7}, a thing at
      // {20, 8} spawned at {40, 6} is expected at {40 + 7, 6 + 1}, which is {47, 7}.
      const Vec2 expected = place + (shape[i] - middle) * Vec2(facing, 1);
      EXPECT_THAT(things[i].Position(), IsNear(expected.x, expected.y, 0.15f)) << "thing " << i;
      joints += things[i].Get<Properties>().constraints.size();
    }
    // Two joints for each of the ten kinds, and the wire.
    EXPECT_EQ(joints, 21u);
    // The wire has to lead to the loaded thruster, not to an object of an earlier load.
    EXPECT_EQ(things[20].Get<Mechanic>().connections.at(0)->inputMechanic, &things[21].Get<Mechanic>());
  };
  expectItHolds({60, 12}, 1);
  player.Tap("Mirror");
  player.Wait(1s);
  expectItHolds({40, 6}, -1);

  player.Restart();
  player.Open("Default");
  Settle();
  expectItHolds({70, 9}, 1);
  player.Key("Ctrl+Z");
  EXPECT_THAT(Things(), IsEmpty());
}

TEST_F(Saving, EveryCatalogueItemComesBackWithItsPartsAndIsCleared) {
  // Sorted by name, so the order in which differently named parts are stored does not matter;
  // parts of the same name keep the order they were found in.
  const auto describe = [] {
    std::multimap<std::string, Vec2> bodies;
    for (const Thing& thing : Things())
      for (const Body* body : thing->GetAllInChildren<Body>())
        bodies.emplace(body->Owner().name, body->Owner().Position());
    return bodies;
  };
  for (const SpawnButtonList& tab : SpawnButtonsList::Instance().BuiltIn()) {
    for (const Category& category : tab.category) {
      for (const SpawnButton& item : category.buttons) {
        if (!item.object) continue;
        SCOPED_TRACE(item.name);
        Make(item.name, {30, 5});
        player.Frames(2);
        const auto before = describe();
        RoundTrip();
        const auto after = describe();
        EXPECT_EQ(after.size(), before.size());
        for (auto a = after.begin(), b = before.begin(); a != after.end() && b != before.end(); ++a, ++b)
          EXPECT_LT(Distance(a->second, b->second), 0.01f) << a->first;
        ClearButtons::ClearEverything();
        EXPECT_THAT(Things(), IsEmpty());
      }
    }
  }
  EXPECT_THAT(player.LogLines(), Not(Contains(Field(&LogLine::text, HasSubstr("could not be loaded")))));
}

TEST_F(Saving, EveryThingOfSeveralBodiesKeepsItsShapeWhenLoadedMirroredAfterUse) {
  // Places in the thing's own coordinates, which stay the same when it is moved, turned or
  // mirrored.
  const auto shape = [](const Thing& thing) {
    std::vector<Vec2> places;
    for (const Body* body : thing->GetAllInChildren<Body>())
      places.push_back(thing->InverseTransformPoint(body->Owner().Position()));
    return places;
  };
  TogglePause();
  for (const Template* source : ObjectCatalogue::Instance().objectsIDs) {
    // Left out are things without a body of their own and those with fewer than two bodies, which
    // have no shape to lose.
    if (!source || !Prototype(*source).Get<Body>() || Prototype(*source).GetAllInChildren<Body>().size() < 2) continue;
    SCOPED_TRACE(source->name);
    const Thing thing = Make(source->name, {30, 2});
    thing->SetAngle(25);
    player.Wait(3s);
    const std::vector<Vec2> before = shape(thing);
    const Vec2 place = thing.Position();
    Saves().SaveScene();
    RemoveThings();

    // Does by hand what placing a mirrored save takes: load the things as one group, move and
    // mirror the group, and only then release them. Released earlier, they would no longer follow
    // it.
    Object& group = *Saves().Load(SaveFileName(kAutoSaveName), {.position = place, .isFlipped = true});
    group.SetPosition(place);
    group.SetLocalScale({-1, 1});
    ReleaseLoadedGroup(group);
    player.Wait(1s);
    const std::vector<Vec2> after = shape(Things().at(0));
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_LT(Distance(after[i], before[i]), 0.03f) << "body " << i;
    RemoveThings();
  }
}

TEST_F(Saving, AThingKeepsItsSettingsAndItsColliderHoweverOftenItIsSaved) {
  Thing crate = player.Spawn("Crate", {10, 3});
  crate->SetLocalScale({-2, 0.5f});
  crate->SetAngle(30);
  ResizePropertiesColliders(*crate);
  const Vec2 collider = crate.Get<BoxCollider>().Size();
  for (const char* action : {"Freeze", "Gravity off", "Collision off"}) Do(action, crate);
  crate.Get<SpriteRenderer>().sortingLayer = SortingLayer::FrontGroundItem;
  const Thing thruster = player.Spawn("Thruster", {13, 3});
  thruster.Get<Mechanic>().activationInput = thruster.Get<Mechanic>().inputData.back().value = 0.25f;
  Tie(JointKind::Rope, thruster, nullptr, {13, 5});

  // Two trips, so that a change which adds up with each save, such as a scale applied again,
  // shows.
  RoundTrip();
  const std::vector<Thing> things = RoundTrip();
  crate = things.at(0);
  EXPECT_THAT(crate->LocalScale(), IsNear(-2, 0.5f, 1e-5f));
  EXPECT_NEAR(crate->Angle(), 30, 1e-3);
  EXPECT_EQ(crate.Get<BoxCollider>().Size(), collider);
  EXPECT_TRUE(crate.Get<Body>().IsStatic());
  EXPECT_FALSE(crate.Get<Properties>().gravity);
  EXPECT_EQ(crate.Get<SpriteRenderer>().sortingLayer, SortingLayer::FrontGroundItem);
  EXPECT_EQ(things.at(1).Get<Mechanic>().activationInput, 0.25f);
  EXPECT_EQ(things.at(1).Get<Mechanic>().inputData.back().value, 0.25f);
  // The rope was tied right before saving. The brief change of layer that a new joint brings must
  // not come back from the file as a lasting one.
  RunFor(0.1s);
  EXPECT_EQ(crate->Layer(), layer::kNoCollision);
  EXPECT_NE(things[1]->Layer(), layer::kNoCollision) << "it was saved while its joint was settling";
}

TEST_F(Saving, AWaterGunKeepsItsFilling) {
  auto& spray = Make("Water gun", {10, 3}).Get<Spray>();
  spray.effectName = "Acid";
  spray.effectColor = {1, 0.5f, 0, 1};
  const auto& loaded = RoundTrip().at(0).Get<Spray>();
  EXPECT_EQ(loaded.effectName, "Acid");
  EXPECT_EQ(loaded.effectColor.g, 0.5f);
}

TEST_F(Saving, AttachedThingsComeBackWithTheirOwnParts) {
  const Thing plank = Make("Plank", {10, 3}), crate = Make("Crate", {11, 4});
  plank->SetLocalScale({-2, 1});
  // No catalogue item need have a part for this to hold, so the record is what is looked at.
  crate->AddChild("Lid").Add<Properties>();
  Attach(*crate, *plank);
  const Thing brick = Make("Brick", {9, 4});
  Attach(*brick, *crate);
  ASSERT_TRUE(Saves().SaveScene());

  const auto saved = ReadSave(FileOf(kAutoSaveName)).saveObjectContainers;
  ASSERT_EQ(saved.size(), 3u);
  // The crate is stored as a thing of its own and not as a part of the plank, and the brick
  // likewise not as a part of the crate, whose only part is the lid. The parent id is the place in
  // this list, so 1 is the crate.
  EXPECT_THAT(saved[0].saveObjectChildren, IsEmpty());
  EXPECT_THAT(saved[1].saveObjectChildren, ElementsAre(Field(&SaveObjectChild::childIndex, ElementsAre(0))));
  EXPECT_EQ(saved[2].saveObjects.parentId, 1);

  const std::vector<Thing> things = Load(kAutoSaveName);
  ASSERT_EQ(things.size(), 1u);
  const Thing loaded = things[0].Child("Crate").Child("Brick");
  // Place and size hold in the world although the plank above is stretched by -2.
  EXPECT_THAT(loaded->Position(), IsNear(9, 4, 1e-3f));
  EXPECT_THAT(loaded->WorldScale(), IsNear(1, 1, 1e-3f));
  // What is attached has no body of its own; its mass is kept as data.
  EXPECT_FALSE(loaded->Get<Body>());
  EXPECT_GT(loaded.Get<RigidBodyData>().mass, 0);
}

TEST_F(Saving, APersonKeepsWoundsPoseLostLimbsAndWhatIsHeld) {
  Thing person = player.Spawn("Human", {10, 1.2f});
  const Thing brick = player.Spawn("Book", {10.5f, 1});
  person.Part("ForearmFront").TakeObject(*brick);
  person.Part("ForearmBack").distJoint->Break();
  person.Child("FootBack")->Destroy();
  person.Part("ThighFront").health = 40;
  person.Part("ThighFront").Get<SpriteRenderer>()->sprite.texture->SetPixel(2, 2, {1, 2, 3, 255});
  person.Get<Head>().integrity = 900;
  Do("Sit", person.Part("UpperBody"));

  const std::vector<Thing> things = RoundTrip();
  ASSERT_EQ(things.size(), 2u);
  person = things[0];
  EXPECT_FALSE(person->Find("FootBack"));
  EXPECT_EQ(person.Child("ForearmBack")->Parent(), &*person);
  EXPECT_FALSE(person.Part("ForearmBack").hinge);
  EXPECT_EQ(person.Part("ForearmFront").takenObj, &*things[1]);
  // The tolerance leaves room for what the wounds do in the time that runs.
  EXPECT_NEAR(person.Part("ThighFront").health, 40, 2);
  EXPECT_EQ(person.Part("ThighFront").Get<SpriteRenderer>()->sprite.GetPixel(2, 2).b, 3);
  EXPECT_NEAR(person.Get<Head>().integrity, 900, 30);
  EXPECT_EQ(person.Get<AnimationController>().animationIndex, AnimationController::Sit);
}

TEST_F(Saving, ABodyWithoutItsHeadOrChestComesBackWithTheSamePixels) {
  const auto pictures = [](const Thing& person) {
    std::map<std::string, std::vector<Color32>> byPart;
    for (const Pixel* part : person->GetAllInChildren<Pixel>())
      byPart[part->Owner().name].assign(part->texture->Pixels().begin(), part->texture->Pixels().end());
    return byPart;
  };
  for (const char* lost : {"Head", "UpperBody", "FootFront"}) {
    SCOPED_TRACE(lost);
    RemoveThings();
    const Thing person = player.Spawn("Robot", {10, 1.05f});
    // Read while the head is still there, since one round loses it; the thigh must give the same
    // colour after loading.
    const Color blood = person.Get<Head>().color;
    person.Part("ThighBack").Hit(person.Child("ThighBack").Position(), 250, 0);
    person.Part(lost).Hit(person.Child(lost).Position(), 21000, 0);
    RunFor(0.1s);
    auto before = pictures(person);
    ASSERT_THAT(before, SizeIs(13));

    const Thing loaded = RoundTrip().at(0);
    auto after = pictures(loaded);
    for (auto* saved : {&before, &after}) saved->erase("Head");  // It blinks.
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the pixels of both when they
    // differ.
    EXPECT_TRUE(after == before);
    EXPECT_EQ(loaded.Part("ThighBack").BloodColor().ToBytes(), blood.ToBytes());
    RunFor(1s);
    EXPECT_THAT(loaded->GetAllInChildren<HumanController>(), SizeIs(13));
  }
}

TEST_F(Saving, AFlippedPersonIsLoadedUnhurtEitherWayRound) {
  const Thing person = player.Spawn("Human", {10, 1.2f});
  Do("Flip", person.Part("UpperBody"));
  RunFor(2s);
  SaveAs("Flipped", person.Part("UpperBody"));
  // Saved while flipped, the person faces -1 as it is. The Mirror at the end of the first round
  // turns the next spawn, which then faces 1.
  for (const float facing : {-1, 1}) {
    RemoveThings();
    const Thing loaded = player.Spawn("Flipped", {12, 1.85f});
    RunFor(2s);
    for (const HumanController* part : loaded->GetAllInChildren<HumanController>()) {
      EXPECT_EQ(part->Owner().Facing(), facing);
      ASSERT_GT(part->health, 80) << part->Owner().name;
    }
    EXPECT_GT(loaded.Position().y, 1.7f) << "it still stands";
    player.Tap("Mirror");
    player.Wait(1s);
  }
}

TEST_F(Saving, AFailedSaveIsShownAndLeavesTheOldFileAndTheSelection) {
  const Thing crate = player.Spawn("Crate", {10, 3}), brick = player.Spawn("Brick", {12, 3});
  SaveAs("Mine", crate);
  const std::string old = ReadTextFile(FileOf("Mine"));
  Select({crate, brick});
  for (const WriteStep step :
       {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
    Service<DataFolder>().writeFault = [step](WriteStep now) { return now == step; };
    EXPECT_FALSE(Saves().Save("Mine"));
    EXPECT_EQ(ReadTextFile(FileOf("Mine")), old);
  }
  Service<DataFolder>().writeFault = {};
  // Time for the notices of the failed saves to go, so that the next one belongs to the bad name.
  player.Wait(10s);

  SaveAs("../Escape", crate);
  EXPECT_TRUE(player.Sees("Not saved"));
  EXPECT_EQ(Selection().size(), 2u);
  // With the id -1 on both, nothing is left that could be saved, and Save has to say so instead of
  // writing a file.
  crate.Get<Properties>().objectId = brick.Get<Properties>().objectId = -1;
  EXPECT_FALSE(Saves().Save("Nothing"));
  // Would also list a temporary file left by one of the failed writes.
  EXPECT_THAT(ListFiles(FileOf("Mine").parent_path()), ElementsAre(FileOf("Mine")));
  EXPECT_FALSE(FileExists(player.DataPath() / "Escape.kavsave"));
}

TEST_F(Saving, TheSavesTabListsEachNameOnceAndPasteGivesTheCopy) {
  const Thing crate = player.Spawn("Crate", {10, 3}), brick = player.Spawn("Brick", {12, 3});
  EXPECT_THROW(player.Spawn("Paste", {14, 3}), CannotPlay);
  EXPECT_TRUE(player.Sees("Nothing has been copied"));
  SaveAs("v1.0", crate);
  SaveAs("copy", crate);
  SaveAs("v1.0", brick);
  Do("Copy", crate);
  // The dot in v1.0 belongs to the name, the second save replaces the first, and what Copy stored
  // is not listed.
  EXPECT_THAT(Listed(), ElementsAre(Field(&SpawnButton::name, "v1.0"), Field(&SpawnButton::name, "copy")));
  EXPECT_EQ(Listed()[0].icon.GetPixel(32, 32).a, 255);
  EXPECT_EQ(Listed()[0].icon.GetPixel(0, 0).a, 0);
  EXPECT_EQ(player.Spawn("v1.0", {14, 3})->name, "Brick");
  EXPECT_EQ(player.Spawn("Paste", {14, 5})->name, "Crate");

  const std::string whole = ReadTextFile(FileOf("copy"));
  Service<DataFolder>().Write(FileOf("copy"), whole.substr(0, whole.size() - 200));
  player.Restart();
  player.Open("Default");
  EXPECT_THAT(Listed(), ElementsAre(Field(&SpawnButton::name, "v1.0")));
}

TEST_F(Saving, TheSaveDialogOutlivesItsMenu) {
  Do("Save", player.Spawn("Crate", {10, 3}));
  player.Look({12, 3}, 5);
  player.Wait(0.5s);
  // Freeze stands in the thing's menu, so this shows that the menu has closed while the dialog is
  // open.
  ASSERT_FALSE(player.Sees("Freeze"));
  player.Type("Late");
  player.Key("Enter");
  EXPECT_TRUE(FileExists(FileOf("Late")));
}

TEST_F(Saving, AfterANamelessTryTheNameIsTypedStraightIn) {
  Do("Save", player.Spawn("Crate", {10, 3}));
  player.Tap("Save");
  ASSERT_TRUE(player.Sees("It needs a name"));
  // No tap on the field comes first: it has to take the typing by itself after the refusal.
  player.Type("Second try");
  player.Key("Enter");
  EXPECT_TRUE(FileExists(FileOf("Second try")));
}

TEST_F(Saving, TheGamesOwnNamesAreRefusedAndTheirFilesLeftAlone) {
  const Thing crate = player.Spawn("Crate", {10, 3});
  Do("Copy", crate);
  const std::string copied = ReadTextFile(FileOf(kCopyName));
  for (const std::string_view name : {kAutoSaveName, kCopyName}) {
    SCOPED_TRACE(name);
    Do("Save", player.Spawn("Brick", {12, 3}));
    player.Type(name);
    player.Key("Enter");
    EXPECT_TRUE(player.Sees("Not saved. The game keeps that name"));
    player.Tap("Cancel");
  }
  EXPECT_FALSE(FileExists(FileOf(kAutoSaveName)));
  EXPECT_EQ(ReadTextFile(FileOf(kCopyName)), copied);
}

TEST_F(Saving, TheSceneIsSavedEveryFourMinutesOfPlayAndReturnsInPlace) {
  const Thing crate = player.Spawn("Crate", {10, 3});
  Tie(JointKind::Rod, crate, nullptr, {10, 5});
  // The field is a switch despite its name. The clock runs on while it is off: 245 s pass one save
  // at 240 and leave 5. Then 5 + 225 is 230, the 20 s of waiting are no play and do not count, and
  // the last 10 s reach 240.
  GlobalSetting::Instance().settings->AutoSaveEveryMin = false;
  RunFor(245s);
  GlobalSetting::Instance().settings->AutoSaveEveryMin = true;
  RunFor(225s);
  player.Wait(20s);
  EXPECT_FALSE(FileExists(FileOf(kAutoSaveName)));
  RunFor(10s);
  EXPECT_EQ(ReadSave(FileOf(kAutoSaveName)).mapName, "Default");
  EXPECT_THAT(Listed(), IsEmpty());

  ScenesTransitionVariables::Instance().isAutoSaveScene = true;
  Service<SceneLoader>().Load("Game");
  player.Wait(2s);
  ASSERT_FALSE(crate.Exists());
  EXPECT_THAT(Things().at(0).Position(), IsNear(10, 3, 0.05f));
}

}  // namespace
}  // namespace kavit
