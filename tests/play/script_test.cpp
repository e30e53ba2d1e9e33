/*
 * Runs text scripts against a live player and checks their output, their error messages and that
 * they repeat exactly. Output feeds a script in as a stream and collects what it prints, and a
 * line that cannot be carried out surfaces as a CannotPlay exception. The other tests call the
 * player directly, for reaching things out of view, finding things by name, covered controls and
 * screenshots.
 */
#include "script/script.h"

#include <sstream>

#include "engine/platform/json.h"
#include "engine/render/image_codec.h"
#include "play/play.h"

namespace kavit {
namespace {

using testing::HasSubstr;

// An exception from the script passes straight through, and what was printed before it is lost.
std::string Output(Player& player, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  RunScript(player, in, out);
  return out.str();
}

TEST_F(FirstStart, AScriptStopsAtTheFirstLineThatCannotBeCarriedOut) {
  const std::pair<std::string, std::string> cases[] = {
      {"dance", "no such command"},
      {"mouse move 1", "expected mouse move X Y | mouse down"},
      {"tap \"Play", "not closed"},
      {"tap \"No such\"", "no control \"No such\""},
      {"wait nan", "not a number"},
      {"wait -1", "not a number"},
      {"look 0 0 1x", "not a number"},
      {"up 3", "not down"},
      {"key Hyper", "no key"},
      {"type hello", "no text field"},
      {"pick a.png", "no file chooser"},
      {"release Play", "not held"},
      {"shot /dev/null/a.png", "Could not write"},
  };
  for (const auto& [line, reason] : cases) {
    // The comment, the blank line and the wait come first, so the failing line is number 4: lines
    // that do nothing are counted too.
    EXPECT_THAT([&] { Output(player, "# a comment\n\nwait 0 # another\n" + line + "\nwait 0"); },
                testing::ThrowsMessage<CannotPlay>(AllOf(HasSubstr("line 4: " + line), HasSubstr(reason))));
  }
}

TEST(Script, TheSameScriptAndSeedGiveTheSameResult) {
  const auto play = [] {
    // A new player for each run, so that nothing but the seed and the script can shape the result.
    Player player({.seed = 5});
    return Output(player, R"(
        open Default
        spawn Human 5 1.2
        spawn "Metal ball" 5.1 4
        down 0 5 1.5
        move 0 7 3
        wait 0.2
        up 0
        wait 2
        print objects)");
  };
  const std::string first = play();
  // Without this, two runs that both printed nothing would pass as equal.
  EXPECT_THAT(first, HasSubstr("\"blood\""));
  EXPECT_EQ(play(), first);
}

TEST_F(Play, ThePlayerReachesWhatIsOutOfViewAndOpensAClosedMenu) {
  // Tab shuts the menu, so Spawn below has to open it again by itself.
  player.Key("Tab");
  player.Wait(1s);
  ASSERT_FALSE(player.CanTap("Misc"));
  const Thing crate = player.Spawn("Crate", {80, 1});
  player.Wait(1s);
  player.Look({10, 3}, 5);
  player.Drag(crate, {83, 2});
  EXPECT_THAT(crate.Position(), IsNear(83, 2, 0.2f));
}

TEST_F(Play, AThingIsFoundInItsTabThoughAButtonOfTheMenuHasItsName) {
  player.Spawn("Human", {10, 1});
  const Thing mirror = player.Spawn("Mirror", {14, 1});
  EXPECT_THAT(mirror.Position(), IsNear(14, 1, 1));
}

TEST_F(Play, PrintedControlsAreWhereTheMouseFindsThemAndCoveredOnesCannotBeTapped) {
  const Json controls = Json::Parse(Output(player, "print controls"));
  const auto menu = std::ranges::find_if(controls.Items(), [](const Json& c) { return c["name"].AsText() == "Menu"; });
  ASSERT_NE(menu, controls.Items().end());
  // Clicks 9 pixels right of and below the printed point, which must still hit the button. The
  // window that opens then covers "Misc".
  Output(player, fmt::format("mouse move {} {}\nmouse down left\nmouse up left\nwait 1", *(*menu)["x"].AsInteger() + 9,
                             *(*menu)["y"].AsInteger() + 9));
  EXPECT_THAT([&] { player.Tap("Misc"); }, testing::ThrowsMessage<CannotPlay>(HasSubstr("covered")));
}

TEST(Script, AScreenshotHasTheSizeAskedFor) {
  Player player({.screenSize = {320, 200}});
  player.Shot(player.DataPath() / "a.png");
  const TexturePtr picture = DecodeImage(ReadFile(player.DataPath() / "a.png")).texture;
  ASSERT_TRUE(picture);
  EXPECT_EQ(Vec2i(picture->Width(), picture->Height()), Vec2i(320, 200));
}

}  // namespace
}  // namespace kavit
