/*
 * Tests what the menu does with web links: the privacy window that has to be accepted once, and
 * the buttons whose addresses come from the configuration. The player notes opened links instead
 * of leaving the game, so the tests compare that list.
 */
#include "play/play.h"

namespace kavit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PrivacyWindow, BlocksTheMenuAtEachStartUntilItIsAccepted) {
  Player player;
  player.Restart();
  EXPECT_FALSE(player.CanTap("Play"));
  player.Tap("Privacy policy");
  EXPECT_TRUE(player.Sees("set up with no server"));
  // With no server configured, the policy is a text in the game and no page is opened.
  EXPECT_THAT(player.OpenedLinks(), IsEmpty());
  player.Key("Esc");
  player.Tap("Accept");

  player.Restart();
  player.Wait(1s);
  EXPECT_FALSE(player.CanTap("Accept"));
  EXPECT_TRUE(player.CanTap("Play"));
}

TEST_F(FirstStart, LinkButtonsOpenTheWebPagesThatAreConfigured) {
  EXPECT_FALSE(player.CanTap("Website") || player.CanTap("Store page") || player.CanTap("Modding guide"));
  // The privacy page is made from the host, and the store link is the one for Linux, where the
  // test has to run. The website has an address that is no web page, so its button opens nothing
  // and shows a message.
  WriteFileAtomically(player.DataPath() / "configuration.json", R"({"links": {
      "publisherHost": "example.org", "websiteUrl": "file:///etc/passwd", "moddingGuideUrl": "http://example.org/mods",
      "storeUrls": [{"platform": "Android", "url": "https://example.org/a"},
                    {"platform": "Linux", "url": "https://example.org/l"}]}})");
  player.Restart();
  for (const char* button : {"Privacy", "Store page", "Modding guide", "Website"}) player.Tap(button);
  EXPECT_THAT(player.OpenedLinks(),
              ElementsAre("https://example.org/privacypolicy", "https://example.org/l", "http://example.org/mods"));
  player.Wait(0.5s);
  EXPECT_TRUE(player.Sees("The page could not be opened"));
}

}  // namespace
}  // namespace kavit
