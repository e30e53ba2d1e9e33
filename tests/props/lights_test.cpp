/*
 * Checks lamps, garlands, candles and candlesticks through the same menus, colour picker and drags
 * that a player uses. Almost every check comes down to the list of colours that shine below a
 * thing, where an empty list means dark. The world stands still between steps: RunFor lets a
 * stretch of time pass, and TogglePause sets it going where a drag has to pull on moving bodies. A
 * round trip through a save yields new handles in the order of spawning, so the old ones are not
 * used after it.
 */
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/light_2d.h"
#include "people/human_controller.h"
#include "play/editing.h"
#include "props/lights/candle.h"
#include "props/lights/candlestick.h"
#include "props/lights/festoon_rope.h"
#include "props/lights/garlands.h"
#include "props/lights/lamps.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

constexpr Color kBlue = Color::Hex(0x0000ff);
constexpr Vec2 kInPool{107, -2};

class Lights : public Editing {
 protected:
  /// The colour of each light that shines on or below the thing.
  static std::vector<std::string> Shining(const Thing& thing) {
    // Lights that are off don't turn up here, which is what lets Shines take an empty list for
    // darkness.
    std::vector<std::string> colors;
    thing->ForEachInChildren<Light2D>([&](const Light2D& light) { colors.push_back(light.color.ToHex()); });
    return colors;
  }
  static bool Shines(const Thing& thing) { return !Shining(thing).empty(); }
  static LightBehaviour& LightOf(const Thing& thing) { return thing.Get<LightBehaviour>(); }

  void AllowLights(bool enabled) {
    GlobalSetting::Instance().settings->LightsEnabled = enabled;
    // The frames give the lights time to take up the setting before the caller looks at them.
    player.Frames(2);
  }
  // Leaves the picker open with the colour merely on trial. The caller ends it with Answer, by
  // "OK" or "Cancel".
  void PickColor(const Spot& spot, std::string_view code) {
    Do("Colour", spot);
    player.Tap("Hex code");
    player.Type(code);
    player.Frames(2);
  }
  void Answer(std::string_view button) {
    player.Tap(button);
    player.Wait(0.5s);
  }
  /// A candlestick at x = 10 with a lit candle in its middle socket.
  std::pair<Thing, Thing> CandleInHolder() {
    const Thing holder = player.Spawn("Candlestick", {10, 0.34f}), candle = player.Spawn("Candle", {10, 1});
    // The candle starts above the holder and needs running time to drop into the socket.
    RunFor(0.5s);
    EXPECT_TRUE(candle.Get<CandleLight>().IsOnPlace());
    return {holder, candle};
  }
};

TEST_F(Lights, ALampFollowsThePickerAndKeepsOnlyWhatIsConfirmed) {
  const Thing torch = player.Spawn("Torch", {10, 2});
  PickColor(torch, "0000ff");
  EXPECT_THAT(Shining(torch), testing::ElementsAre("0000FF"));
  Answer("OK");
  PickColor(torch, "ff0000");
  EXPECT_THAT(Shining(torch), testing::ElementsAre("FF0000"));
  Answer("Cancel");
  // Cancelling goes back to the blue confirmed before, not to the colour that the torch was
  // spawned with.
  EXPECT_THAT(Shining(torch), testing::ElementsAre("0000FF"));

  PickColor(torch, "00ff00");
  // The lamp goes while its picker is still open, so both the change of page and the "OK" have to
  // cope without it.
  torch->Destroy();
  player.Tap("Wheel page");
  Answer("OK");  // Logs no error.
}

TEST_F(Lights, ASaveKeepsWhichLightsAreOnAndTheirColours) {
  const Thing lamp = player.Spawn("Street lamp", {6, 1.85f}), garland = player.Spawn("Garland", {10, 1.25f});
  player.Spawn("Garland rope", {13, 0.3f});
  player.Spawn("Pumpkin head", {17, 1.1f});
  Do("Activate", player.Spawn("Light bulb", {7, 0.3f}));
  // The command switches, so its result depends on the state before: it leaves the bulb dark, yet
  // the garland shining.
  Do("Activate", garland.Child("Left post"));
  LightOf(lamp).InitColor(kBlue);
  RunFor(1s);
  std::vector<std::vector<std::string>> before;
  for (const Thing& thing : Things()) before.push_back(Shining(thing));
  ASSERT_EQ(before[1].size(), 11u);
  // Neighbouring bulbs differ, so a save that mixed up the colours or kept just one of them would
  // be noticed.
  EXPECT_NE(before[1][0], before[1][1]);
  EXPECT_THAT(before[4], testing::IsEmpty());

  const std::vector<Thing> loaded = RoundTrip();
  player.Frames(4);
  ASSERT_EQ(loaded.size(), before.size());
  for (size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(Shining(loaded[i]), before[i]) << loaded[i]->name;
}

TEST_F(Lights, TheSettingHidesLightsAndBringsBackOnlyThoseThatAreOn) {
  player.Spawn("Torch", {8, 2});
  Do("Activate", player.Spawn("Torch", {10, 2}));
  AllowLights(false);
  EXPECT_FALSE(Shines(Things()[0]));

  std::vector<Thing> things = RoundTrip();
  things.push_back(player.Spawn("Candle", {12, 2}));
  for (const Thing& thing : things) {
    // While the setting hides the lights, this command must leave their own state alone. The first
    // torch was on and the second off, and that is how they are found once lights are allowed
    // again.
    Do("Activate", thing);
    EXPECT_FALSE(Shines(thing));
  }
  AllowLights(true);
  EXPECT_TRUE(Shines(things[0]));
  EXPECT_FALSE(Shines(things[1]));
  EXPECT_TRUE(Shines(things[2]));
}

TEST_F(Lights, FiveSecondsUnderWaterBreakAnElectricLightForGood) {
  for (const char* name : {"Torch", "Light bulb", "Street lamp", "Garland", "Garland rope"}) {
    SCOPED_TRACE(name);
    const Thing thing = player.Spawn(name, kInPool);
    // Each part is frozen, as a garland has several and none of them may float or sink out of
    // place during the wait.
    for (Properties* part : thing->GetAllInChildren<Properties>()) part->Freeze();
    LightOf(thing).ActivateLight();
    // The limit of five seconds is caught from both sides: still shining after 2 s, dark after 2 +
    // 4 = 6 s.
    RunFor(2s);
    EXPECT_TRUE(Shines(thing));
    RunFor(4s);
    EXPECT_FALSE(Shines(thing));

    const Thing loaded = RoundTrip().at(0);
    player.Frames(4);
    // The damage is part of the save, so switching the loaded light must not bring it back.
    LightOf(loaded).ChangeActiveState();
    EXPECT_FALSE(Shines(loaded));
    EXPECT_FALSE(loaded.Get<Properties>().canBeActivated);
    player.Menu(loaded);
    EXPECT_TRUE(player.CanTap("Delete"));
    EXPECT_FALSE(player.CanTap("Activate"));
    // Clears the scene for the next name, whose loaded light is again looked up at index 0.
    Answer("Delete");
    EXPECT_FALSE(loaded.Exists());
  }
}

TEST_F(Lights, AShortDipDoesNoHarmNorDoesWadingWithADryHead) {
  const Thing torch = player.Spawn("Torch", kInPool), lamp = player.Spawn("Street lamp", {104, -0.5f});
  lamp.Get<Properties>().Freeze();
  RunFor(2s);
  // The torch has been wet for 2 s and now spends 5 s in the dry. The lamp stands in the pool for
  // all 7 s, beyond the limit, but with its head above the water.
  torch->SetPosition({100, 1});
  RunFor(5s);
  EXPECT_TRUE(Shines(torch));
  EXPECT_TRUE(Shines(lamp));
}

TEST_F(Lights, AStreetLampStandsWhicheverWayItFaces) {
  const Thing lamp = player.Spawn("Street lamp", {10, 1.85f});
  lamp->SetLocalScale({-1, 1});
  RunFor(2s);
  EXPECT_NEAR(lamp->Angle(), 0, 1);
  // The weight lies more than 0.2 to one side of the post at x = 10, so staying upright is not
  // just a matter of balance.
  EXPECT_GT(lamp.Get<Body>().WorldCenterOfMass().x, 10.2f);
}

TEST_F(Lights, AShotBulbStaysDark) {
  const Thing bulb = player.Spawn("Light bulb", {10, 2}), pistol = player.Spawn("Pistol", {9, 2});
  // Frozen at the same height one unit apart, the two stay in line for the shot.
  for (const Thing& thing : {bulb, pistol}) thing.Get<Properties>().Freeze();
  pistol->Send(&IActive::Active);
  RunFor(0.1s);
  EXPECT_FALSE(Shines(bulb));
  // Switching must not mend the bulb, and the save that follows must not either.
  LightOf(bulb).ChangeActiveState();
  EXPECT_FALSE(Shines(bulb));
  EXPECT_FALSE(Shines(RoundTrip().at(0)));
}

TEST_F(Lights, APumpkinGlowsWhileItsWearerLives) {
  const Thing figure = player.Spawn("Pumpkin head", {10, 1.1f});
  EXPECT_TRUE(Shines(figure));
  Do("Kill", figure.Part("Head"));
  RunFor(0.5s);
  EXPECT_FALSE(Shines(figure));
}

TEST_F(Lights, AGarlandTakesAColourThroughAnEndAndTowsTheOtherAlong) {
  const Thing garland = player.Spawn("Garland", {10, 1.25f});
  player.Frames(2);
  Do("Activate", garland.Child("Bulb"));
  const std::vector<std::string> motley = Shining(garland);
  ASSERT_EQ(motley.size(), 11u);
  PickColor(garland.Child("Left post"), "0000ff");
  Answer("Cancel");
  // The trial colour covered the whole garland, so cancelling has to give each of the 11 bulbs its
  // own colour back.
  EXPECT_EQ(Shining(garland), motley);
  PickColor(garland.Child("Left post"), "0000ff");
  Answer("OK");

  const Thing loaded = RoundTrip().at(0);
  // The posts can tow each other only while the world runs.
  TogglePause();
  EXPECT_EQ(Shining(loaded), std::vector<std::string>(11, "0000FF"));
  player.Drag(loaded.Child("Right post"), {17, 1.3f}, 2s);
  const auto& cable = loaded.Get<DistanceJoint>();
  // The right post ends near x = 17. With the cable still shorter than 4.1, the left one must have
  // been pulled along, which its new position confirms.
  EXPECT_LT(Distance(cable.WorldAnchor(), cable.WorldConnectedAnchor()), 4.1f);
  EXPECT_GT(loaded.Child("Left post").Position().x, 10);
}

TEST_F(Lights, AGarlandRopeGrowsLampsAsItIsPulledOutInAPause) {
  const Thing reel = player.Spawn("Garland rope", {7, 2});
  player.Frames(5);
  const size_t atFirst = Shining(reel).size();
  // There is no TogglePause before this drag: the rope has to lengthen and add lamps while the
  // world stands still.
  player.Drag(reel.Child("Hook"), {15, 2});
  const size_t pulledOut = Shining(reel).size();
  EXPECT_GT(pulledOut, 2 * atFirst);

  const Thing loaded = RoundTrip().at(0);
  player.Frames(4);
  EXPECT_EQ(Shining(loaded).size(), pulledOut);
  // The reel is at x = 7 and the hook was drawn to x = 15, so the saved length is 15 - 7 = 8.
  EXPECT_NEAR(loaded.Get<DistanceJoint>().Distance(), 8, 0.2f);
  Do("Activate", loaded.Child("Hook"));
  EXPECT_FALSE(Shines(loaded));
}

TEST_F(Lights, ACandleHeatsWhatIsInItsFlameAndAnswersToFireAndWater) {
  const Thing candle = player.Spawn("Candle", {10, 0.18f}), cube = player.Spawn("Metal cube", {10, 2});
  // Puts the underside of the cube at y = 0.4, whatever its size. If its lowest point were 1.7
  // while it stood at y = 2, it would move to 2 + 0.4 - 1.7 = 0.7, with 0.3 of it below the
  // centre.
  cube->SetPosition({10, 2 + 0.4f - cube.Get<Collider>().Bounds().min.y});
  cube.Get<Properties>().Freeze();
  RunFor(1s);
  const float heated = cube.Get<Properties>().temperature;
  EXPECT_GT(heated, 70);

  candle->Send(&IExtinguish::Extinguish);
  RunFor(1s);
  // Without a flame the cube may cool but must not get any hotter.
  EXPECT_LE(cube.Get<Properties>().temperature, heated);
  candle->Send(&IIgnite::Ignite);
  EXPECT_TRUE(Shines(candle));
  cube->Destroy();
  RunFor(0.1s);

  candle->SetPosition(kInPool);
  // The candle needs a moment to notice the water, after which lighting it has no effect.
  RunFor(0.1s);
  candle->Send(&IIgnite::Ignite);
  EXPECT_FALSE(Shines(candle));
}

TEST_F(Lights, ACandlestickCarriesSwitchesAndSavesItsCandle) {
  CandleInHolder();
  const std::vector<Thing> loaded = RoundTrip();
  const Thing holder = loaded.at(0), candle = loaded.at(1);
  TogglePause();
  // The drag takes hold of a point at the foot of the holder, so the candle can reach x = 13 only
  // by being carried.
  player.Drag({10, 0.05f}, {13, 0.1f}, 2s);
  EXPECT_NEAR(candle.Position().x, 13, 0.3f);
  EXPECT_TRUE(Shines(candle));
  Do("Activate", holder);
  EXPECT_FALSE(Shines(candle));
}

TEST_F(Lights, ACandleCanBeCarriedIntoItsSocket) {
  player.Spawn("Candlestick", {10, 0.34f});
  const Thing candle = player.Spawn("Candle", {10, 3});
  // Without its weight the candle doesn't drop once the world runs, so it is the drag that brings
  // it to the socket.
  candle.Get<Properties>().gravity = false;
  TogglePause();
  player.Drag(candle, {10, 0.7f}, 1s);
  EXPECT_TRUE(candle.Get<CandleLight>().IsOnPlace());
}

TEST_F(Lights, ACandleLeavesItsSocketWhenShotKnockedFlungOrLeftAlone) {
  // None of the lambdas captures anything, so each converts to a plain function pointer and they
  // fit into one table.
  const std::pair<const char*, void (*)(const Thing&, CandlePlace&)> kCauses[] = {
      {"shot", [](const Thing&, CandlePlace& place) { place.OnTakeShot(); }},
      {"knocked",
       [](const Thing&, CandlePlace& place) {
         // Neither part reaches 30, but the length is the root of 625 + 289, about 30.2. A push of
         // {30, 0} leaves the candle in place, so both parts count together.
         place.TryBreakConnectToPlace({25, 17});
       }},
      {"flung",
       [](const Thing& holder, CandlePlace&) {
         holder.Get<Body>().SetVelocity({20, 2});
       }},
      {"left alone", [](const Thing& holder, CandlePlace&) { holder->Destroy(); }},
  };
  for (const auto& [name, cause] : kCauses) {
    const auto [holder, candle] = CandleInHolder();
    CandlePlace& place = *holder.Get<CandlestickLight>().candlePlaces[1];
    // A push right at the limit comes first in each round, to show that the candle sits firmly
    // before the cause is tried.
    place.TryBreakConnectToPlace({30, 0});
    ASSERT_TRUE(candle.Get<CandleLight>().IsOnPlace());
    cause(holder, place);
    TogglePause();
    // A candle that has come loose moves as a dynamic body again, which is looked at while the
    // world runs.
    EXPECT_TRUE(candle.Get<Body>().IsDynamic()) << name;
    TogglePause();
    RemoveThings();
  }
}

TEST_F(Lights, ARemovedCandleFreesItsSocket) {
  // The socket is not told by the test that its candle is gone; it must take the next one all the
  // same.
  CandleInHolder().second->Destroy();
  RunFor(1s);
  const Thing next = player.Spawn("Candle", {10, 1});
  RunFor(0.5s);
  EXPECT_TRUE(next.Get<CandleLight>().IsOnPlace());
}

}  // namespace
}  // namespace kavit
