/*
 * Builds the row of link buttons for the menu and the two privacy dialogs. Each button carries a
 * component that knows its address and does the opening; `Calls` attaches such a component and
 * ties the click to one of its methods. The configuration decides which buttons appear, and
 * whether a policy address is set decides what the welcome window says.
 */
#include "content/screens/link_screens.h"

#include "content/screens/screen_kit.h"
#include "engine/scene/scene.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/ui.h"
#include "online/links/links.h"
#include "online/links/privacy_policy.h"

namespace kavit {
namespace {

using namespace ui;

/// Gives a button a T, and makes a click call that method of it.
template <class T, class SetUp>
Widget Calls(const Widget& button, void (T::*method)() const, SetUp setUp) {
  // The inner function runs when the button is built, after this call has returned, so it keeps
  // the method and `setUp` by value. The component is set up before the click is subscribed and so
  // has its address by the first click. `Require` expects a `Button` on the same object. The word
  // `template` is needed because the type of `link` depends on T.
  return button.With<T>([method, setUp](T& link) {
    setUp(link);
    link.Owner().template Require<Button>().onClick.Subscribe(link, [&link, method] { (link.*method)(); });
  });
}

// clang-format off
Widget Topic(std::string heading, std::string text) {
  return Column({Label(std::move(heading)).Bold(), Paragraph(std::move(text)).Muted()}).Gap(4);
}

/// Shown only while no host is set. Whoever changes what the game stores or sends must keep it true.
const Template kPrivacyPage{"Privacy page", [](Scene& scene) -> Object& {
  // Closing destroys the root, so the page is built afresh each time it is opened.
  Object& root = scene.Create();
  Modal(Dialog("Privacy policy", [&root] { root.Destroy(); }, {Scroll(Column({
      Topic("Nothing is sent", "This copy of Kavit is set up with no server. It has no account, and makes no connection. "
            "The community items and the adverts come with the game, and your votes are counted on this machine."),
      Topic("What is kept", "Your saves, mods, settings, votes and achievements, a log, and a list of recent events with "
            "their times, such as which things were spawned and which tools chosen. All of it is in the game's data folder."),
      Topic("What is looked at", "The files that you choose or drop on the window, the folders that you open in the file "
            "browser, the clock, and whether the machine is on a network."),
      Topic("Links", "A link that you press opens in your browser, where that site's own policy holds."),
      Topic("Removing it", "Delete the data folder, usually ~/.local/share/kavit. Only the copies that you made elsewhere remain."),
  }).Gap(theme::kLargeGap))}).Width(1040)).BuildOn(root);
  return root;
}};

// Hands the built-in page to the link, so that `GoPrivacy` has something to show when no address
// is configured.
Widget OpensPrivacyPolicy(const Widget& button) {
  return Calls(button, &Link::GoPrivacy, [](Link& link) { link.privacyPage = &kPrivacyPage; });
}

const Template kPrivacyWindow{"Privacy window", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  // The dialog gets an empty action where the others pass a way to close it, which leaves Accept
  // as its one answer. The wording is chosen when the window is built: without a policy address it
  // promises that nothing is sent, so it must stay in step with the privacy page.
  auto& answer = root.Add<ApplyPrivacyPolicy>();
  Modal(Dialog("Welcome to Kavit", {}, {
      Paragraph(PrivacyPolicyUrl().empty()
          ? "Your saves, your settings and a short record of what you do stay on this machine. Nothing is sent anywhere."
          : "Before you play, please read how this copy of the game and its publisher treat your data."),
      ButtonRow({
          OpensPrivacyPolicy(TextButton("Privacy policy")),
          TextButton("Accept", [&answer] { answer.Apply(); }).Primary(),
      }),
  })).BuildOn(root);
  return root;
}};

}  // namespace

Widget LinkButtons() {
  // The settings are a local copy, and the lambdas below take copies of their own, because they
  // may run after this function has returned.
  const LinkSettings links = LinkSettings::Configured();
  const Widget website = Calls(BarButton("public", "Website", "Website"), &Link::Go, [links](Link& link) { link.url = links.websiteUrl; });
  const Widget store = Calls(BarButton("storefront", "Store", "Store page"), &UrlOpener::OpenUrl, [links](UrlOpener& link) { link.urls = links.storeUrls; });
  // Only the address is set here. Unlike the other two, this link subscribes to no click in this
  // function.
  const Widget guide = BarButton("menu_book", "Guide", "Modding guide")
      .With<FileOpenLinkBehaviour>([links](FileOpenLinkBehaviour& link) { link.url = links.moddingGuideUrl; });
  // An empty widget stands in for a link that is not configured. The store needs more than a list
  // that is not empty: `ForThisPlatform` has to find an entry that suits this platform. The
  // privacy button is there in every case.
  return Row({
      links.websiteUrl.empty() ? Widget() : website,
      UrlOpener::ForThisPlatform(links.storeUrls) ? store : Widget(),
      links.moddingGuideUrl.empty() ? Widget() : guide,
      OpensPrivacyPolicy(BarButton("privacy_tip", "Privacy", "Privacy")),
  });
}
// clang-format on

void AddPrivacyWindow(Object& canvas) { canvas.Add<OpenPrivacyPolicy>().confirmWindow = &kPrivacyWindow; }

}  // namespace kavit
