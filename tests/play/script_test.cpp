#include "script/script.h"

#include <sstream>

#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "engine/render/image_codec.h"
#include "play/play.h"

namespace kavit {
namespace {

using testing::HasSubstr;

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
    EXPECT_THAT([&] { Output(player, "# a comment\n\nwait 0 # another\n" + line + "\nwait 0"); },
                testing::ThrowsMessage<CannotPlay>(AllOf(HasSubstr("line 4: " + line), HasSubstr(reason))));
  }
}

TEST_F(FirstStart, ARestartKeepsTheDataFolder) {
  Service<Preferences>().SetInt("kept", 7);
  player.Restart();
  EXPECT_EQ(Service<Preferences>().GetInt("kept"), 7);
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
