/*
 * Pins down the save format: the names and order of its keys, the text forms of pictures and
 * colours, and how the loader treats files written by hand. The fixture puts JSON text together
 * from small helpers, stores it as a save named Given and loads that through the game, so a test
 * controls the ids and numbers. Ids in joints and parents are places in the file's list of
 * records, not among the things that were made. Two tests start from a real scene instead, and
 * compare or damage the text of its save.
 */
#include <fmt/format.h>

#include <fstream>
#include <regex>

#include "core/editing/attachment.h"
#include "engine/physics/joints.h"
#include "engine/platform/json_record.h"
#include "engine/render/image_codec.h"
#include "engine/render/sprite_renderer.h"
#include "input/joints/constraint.h"
#include "input/joints/constraint_controller.h"
#include "machines/vehicles/base_vehicle_controller.h"
#include "machines/wiring/mechanic.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "play/editing.h"
#include "saves/format/save_text.h"
#include "ui/spawn/ghost.h"

namespace kavit {
namespace {

using namespace testing;

// Lists the keys of the outermost object with blanks between: {"a":{"b":1},"c":2} gives "a c", as
// the braces raise the depth to 2 around b. For a colon at i the closing quote stands at i - 1, so
// the search for the opening one starts at i - 2. This relies on a dump without blanks before
// colons, and without colons or braces inside strings.
std::string Keys(const Json& record) {
  std::string keys;
  const std::string text = record.Dump();
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    depth += (text[i] == '{') - (text[i] == '}');
    if (depth != 1 || text[i] != ':') continue;
    const size_t start = text.rfind('"', i - 2) + 1;
    keys += (keys.empty() ? "" : " ") + text.substr(start, i - 1 - start);
  }
  return keys;
}

TEST(SaveFormat, KeysKeepTheirNamesAndOrder) {
  const std::string object =
      "objectId instanceId modedObjectId localId parentId position rotation scale color layer sortingLayer gravity "
      "freezed notBreakable isHuman LightSaveData BreakableSaveData humanData mechanicData brokenJoints hingeJoints "
      "distJoints constraints collisionIgnores addData";
  // Every key is part of the file format, odd spellings included, and so is the order, since the
  // keys are joined as they are written.
  const std::pair<Json, std::string> records[] = {
      {ToJson(SaveObjectDataContainer()), "icon versionId mapName iconSize saveObjectContainers averagePosition"},
      {ToJson(SaveObjectsContainer()), "saveObjects saveObjectChildren"},
      {ToJson(SaveObject()), object},
      {ToJson(SaveObjectChild()), object + " childName childIndex"},
      {ToJson(HumanData()),
       "texture textureOPT textureSize clothesIds integrity health blood rottenScale infected isFireProof immortal "
       "takenObjectId anId bloodColor isAttachedToSlot slotVehicleInstanceId slotVehicleId occupedSlotId"},
      {ToJson(MechanicData()), "activationInput floatParameters"},
      {ToJson(HingeJointSaveData()), "index limits useLimits"},
      {ToJson(DistJointSaveData()), "index dist"},
      {ToJson(SavedConstraint()),
       "constraintId startPoint endPoint joint endObject mechCon distance startObjectId endObjectId"},
      {ToJson(SavedConnection()), "inputID inputMechanic outputID outputMechanic"},
      {ToJson(CollisionIgnore()), "thisColliderIndex otherColliderIndex otherTransformIndex"},
      {ToJson(AdditionalSaveData()), "type fieldName fieldData"},
      {ToJson(LightSaveData()),
       "<IsActive>k__BackingField <Color>k__BackingField <IsBrokenByWater>k__BackingField "
       "<ChildrenSaveData>k__BackingField"},
      {ToJson(BreakableSaveData()), "<IsBroken>k__BackingField <IsBreakable>k__BackingField"},
  };
  for (const auto& [record, keys] : records) EXPECT_EQ(Keys(record), keys);
}

TEST(SaveFormat, PicturesAndColoursAsText) {
  const Bytes bytes{0, 15, 16, 255};
  EXPECT_EQ(EncodePictureText(bytes), "000?10?\?");
  EXPECT_EQ(DecodePictureText("000?10?\?"), bytes);
  EXPECT_EQ(ColorText({1, 0.502f, 0, 1}), "RGBA(1.000, 0.502, 0.000, 1.000)");
  EXPECT_EQ(ParseColor("RGBA(1.000, 0.502, 0.000, 1.000)")->g, 0.502f);
  for (const char* bad : {"", "RGBA(1, 2, 3)", "RGBA(1, nan, 0, 1)", ")1,1,1,1("}) EXPECT_FALSE(ParseColor(bad)) << bad;
}

class SaveFile : public Editing {
 protected:
  static void Put(std::string_view text) {
    std::filesystem::create_directories(FileOf("Given").parent_path());
    std::ofstream(FileOf("Given")) << text;
  }
  // Positions in the records are offsets from the averagePosition of {10, 3}, so an x of 0 lands
  // at 10. Doubled braces are fmt's way to write one.
  std::vector<Thing> LoadText(int version, const std::vector<std::string>& containers) {
    Put(fmt::format(R"({{"versionId":{},"averagePosition":{{"x":10,"y":3}},"saveObjectContainers":[{}]}})", version,
                    fmt::join(containers, ",")));
    return Load("Given");
  }
  static int IdOf(std::string_view name) {
    const auto& all = ObjectCatalogue::Instance().objectsIDs;
    return int(std::ranges::find_if(all, [&](const Template* t) { return t && t->name == name; }) - all.begin());
  }
  // `more` goes in behind the scale, so it has to be empty or start with a comma, as Joint's text
  // does. `parts` is the list of children without its brackets.
  static std::string Record(int id, float x, std::string_view more = {}, std::string_view parts = {}) {
    return fmt::format(
        R"({{"saveObjects":{{"objectId":{},"position":{{"x":{}}},"scale":{{"x":1,"y":1}}{}}},"saveObjectChildren":[{}]}})",
        id, x, more, parts);
  }
  static std::string Joint(int kind, int start, int end, std::string_view more = {}) {
    return fmt::format(R"(,"constraints":[{{"constraintId":{},"startObjectId":{},"endObjectId":{},"distance":2{}}}])",
                       kind, start, end, more);
  }
};

TEST_F(SaveFile, HandWrittenFilesOfEachVersionLoad) {
  const auto png = [](uint8_t red) {
    const TexturePtr picture = MakeTexture(4, 4);
    picture->SetPixel(0, 0, {red, 0, 0, 255});
    return EncodePng(*picture);
  };
  const std::string head = fmt::format(
      R"({{"childName":"Head","childIndex":[0],"isHuman":true,"humanData":[{{"texture":[{}],"textureOPT":"{}",)"
      R"("textureSize":{{"x":99999,"y":99999}},"health":70,"blood":100,"takenObjectId":-1}}]}})",
      fmt::join(png(10), ","), EncodePictureText(png(20)));

  // Version 0 takes the face from `texture`, with red 10, the later ones from `textureOPT`, with
  // red 20. Before version 2 the two ids of a connection are stored the other way round, so 1 and
  // 0 are read as 0 and 1.
  for (const int version : {0, 1, 2}) {
    SCOPED_TRACE(version);
    const std::vector<Thing> things = LoadText(
        version, {Record(IdOf("Range finder"), -2, Joint(13, 0, 1, R"(,"mechCon":{"inputID":1,"outputID":0})")),
                  Record(IdOf("Thruster"), 0, Joint(14, 1, -2, R"(,"endPoint":{"x":1,"y":2})")),
                  Record(IdOf("Human"), 3, "", head)});
    ASSERT_EQ(things.size(), 3u);
    EXPECT_EQ(things[0].Get<Mechanic>().connections.at(0)->inputID, version == 2 ? 1 : 0);
    EXPECT_EQ(things[0].Get<Mechanic>().connections.at(0)->outputID, version == 2 ? 0 : 1);
    // The end -2 stands for the world, and {10, 3} plus the end point {1, 2} is {11, 5}.
    EXPECT_THAT(things[1].Get<DistanceJoint>().WorldConnectedAnchor(), IsNear(11, 5, 1e-3f));
    const Sprite& face = things[2].Child("Head").Get<SpriteRenderer>().sprite;
    EXPECT_EQ(face.PixelSize(), Vec2(4));
    EXPECT_EQ(face.GetPixel(0, 0).r, version == 0 ? 10 : 20);
    // Only the head is recorded, so only the head comes back.
    EXPECT_EQ(things[2]->GetAllInChildren<HumanController>().size(), 1u);
  }
  EXPECT_THAT(LoadText(2, {}), IsEmpty());
  EXPECT_THAT(LoadText(3, {Record(1, 0)}), IsEmpty());
  EXPECT_TRUE(player.Sees("cannot be loaded"));
}

TEST_F(SaveFile, AnArmouredCarSavedOnRigidWheelsComesBackOnSprungOnes) {
  // As it was written while its wheels were pinned to its body, the first of them its eighth child.
  std::vector<std::string> wheels;
  for (int i = 0; i < 4; ++i)
    wheels.push_back(fmt::format(
        R"({{"childName":"Wheel {}","childIndex":[{}],"position":{{"x":{},"y":-0.72,"z":-0.01}},"gravity":true,)"
        R"("hingeJoints":[{{"index":0,"limits":{{"x":0,"y":0}},"useLimits":false}}]}})",
        i + 1, 7 + i, std::array{-1.84f, -0.88f, 0.6f, 1.56f}[i]));
  const size_t linesBefore = player.LogLines().size();
  const std::vector<Thing> things =
      LoadText(2, {Record(IdOf("Armoured car"), 0, R"(,"gravity":true)", fmt::format("{}", fmt::join(wheels, ",")))});
  ASSERT_EQ(things.size(), 1u);
  for (const LogLine& line : std::span(player.LogLines()).subspan(linesBefore))
    if (line.level != LogLevel::Info) ADD_FAILURE() << line.text;

  TogglePause();
  player.Wait(2s);
  const auto& car = things[0].Get<BaseVehicleController>();
  ASSERT_EQ(car.wheels.size(), 4u);
  for (const VehicleWheel* wheel : car.wheels) {
    // A rigid wheel would hang on the car's own body. Here the hinge has to lead to a separate
    // axle, which then carries the wheel.
    const Body* axle = wheel->Owner().Require<HingeJoint>().ConnectedBody();
    ASSERT_TRUE(axle && axle != &things[0].Get<Body>()) << wheel->Owner().name;
    EXPECT_LT(Distance(wheel->Owner().Position(), axle->Owner().Position()), 0.01f);
    EXPECT_TRUE(wheel->thisRigidBody->IsTouchingAnything()) << wheel->Owner().name;
  }
}

TEST_F(SaveFile, ALargeSaveIsWrittenAsItsWholeRecordWouldBe) {
  // Its things are written in pieces, a few at a time, of which this takes several.
  Object* last = &*player.Spawn("Human", {6, 1.2f});
  // Ten rows of fifteen: 31 gives column 1 and, by whole division, row 2, thus {6, 3.6}. Each rope
  // leads to the thing before, the first one to the person, so the links reach across the pieces.
  for (int i = 0; i < 150; ++i) {
    Object& crate = *player.Spawn("Crate", {5 + i % 15, 2 + i / 15 * 0.8f});
    Service<ConstraintController>().AddConstraint({JointKind::Rope, crate, std::exchange(last, &crate)});
  }
  ASSERT_TRUE(Saves().SaveScene());
  const std::string text = ReadTextFile(FileOf(kAutoSaveName));
  const SaveObjectDataContainer save = ReadSave(FileOf(kAutoSaveName));
  EXPECT_EQ(save.saveObjectContainers.size(), 151u);
  EXPECT_EQ(text, WriteRecord(save));
}

TEST_F(SaveFile, WhatIsNotMadeKeepsItsNumber) {
  // Records 0 and 1 make nothing, yet still count: 2, 3 and 4 become things 0, 1 and 2. The joint
  // from 2 to 3 links things 0 and 1, and the one from 3 to 1 is dropped because its end was not
  // made.
  const std::vector<Thing> things =
      LoadText(2, {Record(99999, 0), Record(0, 0, R"(,"modedObjectId":"lost")"), Record(1, 0, Joint(4, 2, 3)),
                   Record(1, 2, Joint(4, 3, 1)), Record(1, 4)});
  ASSERT_EQ(things.size(), 3u);
  EXPECT_EQ(things[0].Get<Properties>().constraints.at(0).endObject, &*things[1]);
  EXPECT_THAT(things[1].Get<Properties>().constraints, IsEmpty());
  EXPECT_TRUE(player.Sees("could not be loaded"));
}

TEST_F(SaveFile, SenselessLinksAreLeftOut) {
  // After four kinds that are not accepted here come a joint to itself, an end of -1, which is no
  // record and not the world either, a start beyond the list, and a parent that is the thing
  // itself or beyond the list.
  const std::string links[] = {Joint(1, 0, 1),  Joint(8, 0, 1), Joint(12, 0, 1),    Joint(13, 0, 1),   Joint(2, 0, 0),
                               Joint(2, 0, -1), Joint(2, 5, 1), R"(,"parentId":0)", R"(,"parentId":7)"};
  for (const std::string& link : links) {
    const std::vector<Thing> things = LoadText(2, {Record(1, 0, link), Record(1, 2)});
    ASSERT_EQ(things.size(), 2u) << link;
    EXPECT_THAT(things[0].Get<Properties>().constraints, IsEmpty()) << link;
  }
  EXPECT_EQ(LoadText(2, {Record(1, 0, R"(,"parentId":1)"), Record(1, 2, R"(,"parentId":0)")}).size(), 2u);
}

TEST_F(SaveFile, NoCutAndNoWildNumberDoesHarm) {
  const Thing person = player.Spawn("Human", {8, 1.2f}), book = player.Spawn("Book", {9, 1});
  const Thing button = player.Spawn("Switch", {11, 3}), thruster = player.Spawn("Thruster", {13, 3});
  person.Part("ForearmFront").TakeObject(*book);
  Attach(*player.Spawn("Brick", {12, 5}), *button);
  Join("Wire", button, thruster);
  Join("Rope", thruster, {13, 5});
  player.Spawn("Scooter", {15, 1}).Get<BaseVehicleController>().AssignPassengerToSlot(person.Get<Head>(), 0);
  for (const char* other : {"Motor wheel", "Piston", "Bottle"}) player.Spawn(other, {8, 6});
  Saves().SaveScene();
  SaveObjectDataContainer save = ReadSave(FileOf(kAutoSaveName));
  // One of each kind of record is enough.
  save.icon = {1};
  // Keeps the text short, as every cut and every number in it is tried below. The person was
  // spawned first, so it is record 0.
  std::erase_if(save.saveObjectContainers[0].saveObjectChildren, [](const SaveObjectChild& part) {
    return part.childName != "Head" && part.childName != "UpperBody" && !part.childName.ends_with("rmFront");
  });
  for (SaveObjectsContainer& saved : save.saveObjectContainers)
    saved.saveObjects.collisionIgnores.resize(saved.saveObjects.collisionIgnores.empty() ? 0 : 1);
  save.saveObjectContainers[0].saveObjectChildren[0].humanData[0].clothesIds = {IdOf("Cap"), 1};
  const std::string text = WriteRecord(save);
  RemoveThings();
  TogglePause();

  auto& ghost = CurrentScene().Create().Add<GhostRenderer>();
  ghost.path = SaveFileName("Given");
  for (size_t length = 0; length < text.size(); ++length)
    EXPECT_THROW(ReadRecord<SaveObjectDataContainer>(text.substr(0, length)), JsonError);
  Put(text.substr(0, text.size() / 2));
  ghost.OnDrag({0, 0});
  EXPECT_THAT(Load("Given"), IsEmpty());

  // Group 1 is a number right behind a colon, a bracket or a comma, so the sign that leads to it
  // is kept when the number is replaced.
  const std::regex number(R"([:\[,](-?\d[\d.e+-]*))");
  for (std::sregex_iterator match(text.begin(), text.end(), number), end; match != end; ++match) {
    // 2147483647 is the largest 32-bit int and 2147483648 the first that does not fit. Each pass
    // changes one number in a fresh copy, so `text` and the places of the matches stay as they
    // are.
    for (const char* wild : {"-1", "2147483648", "2147483647"}) {
      Put(std::string(text).replace(match->position(1), match->length(1), wild));
      ghost.OnDrag({0, 0});
      Load("Given");
      ASSERT_THAT(player.TakeErrors(), IsEmpty()) << wild << " after " << text.substr(0, match->position(1));
    }
  }
}

}  // namespace
}  // namespace kavit
