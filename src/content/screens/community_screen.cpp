/*
 * Builds the community window with the rows of its list, and the dialog that asks for a review.
 * The recipes lay out widgets and store them with `Into` in the fields of `WorkshopWindow` and
 * `WorkshopElement`, and the buttons call the methods of those components. The window holds a main
 * part with the list and an inactive part with a note on why there is none. Labels and conditions
 * that depend on `WorkshopController` are callbacks that ask it again, so they follow its state
 * without being told.
 */
#include "content/screens/community_screen.h"

#include "content/screens/screen_kit.h"
#include "engine/platform/link_opener.h"
#include "engine/scene/scene.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "online/cloud/remote_server.h"
#include "online/community/workshop_controller.h"
#include "online/community/workshop_element.h"
#include "online/community/workshop_window.h"
#include "ui/windows/tutorial.h"

namespace kavit {
namespace {

using namespace ui;

constexpr Color kGold = Color::Hex(0xffc845);
constexpr Color kTrouble = Color::Hex(0xf2857d);

/// Why there is no list.
std::string NoManifestNote() {
  const auto& workshop = WorkshopController::Instance();
  // A failure goes before the other two cases, even while a new request is running. The full stop
  // is added here, so the failure text should come without one.
  if (!workshop.ManifestFailure().empty()) return workshop.ManifestFailure() + ".";
  return workshop.IsBusy() ? "Asking the server…" : "The list has arrived. Press Refresh to see it.";
}

// clang-format off
const Template kDescriptionLine{"Description", [](Scene& scene) -> Object& {
  return Build(scene, Paragraph().FontSize(theme::kCaptionSize).Muted());
}};

Widget ItemActions(WorkshopElement& row) {
  // The download button goes into two fields, one for its image and one for the button itself. The
  // fixed width lines the actions up from row to row, since the text beside them takes the rest.
  return Column({
      TextButton("Download", [&row] { row.Download(); }).WithIcon(row.downloadSprite).Into(row.downloadButtonImage).Into(row.downloadButton),
      TextButton("Delete", [&row] { row.Delete(); }).WithIcon("delete").Danger().Into(row.deleteButton),
      Caption().Centered().Into(row.modeSize),
      Column({ProgressBar().Into(row.progressImage), Caption().Centered().Into(row.progress)}).Gap(4).Into(row.progressRoot),
  }).Gap(theme::kSmallGap).Width(232).Justify(Align::Center);
}

const Template kItemRow{"Item", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& row = root.Add<WorkshopElement>();
  // The row keeps the address of the template, which works because the template is a static
  // object.
  row.descriptionLine = &kDescriptionLine;
  // Two sets of colours: the plain one, and gold for the items that the window's caption says cost
  // an advert.
  row.headerColor = row.downloadImageColor = theme::kText;
  row.adsHeaderColor = row.adsDownloadImageColor = kGold;
  // Has to be set before `ItemActions` runs below, which reads it for the icon of the download
  // button.
  row.downloadSprite = "file_download";
  row.adsSprite = "ondemand_video";
  Card({Row({
      Stack({Picture().Fill().Into(row.iconImage)}).Background(kShelf).Padding(theme::kSmallGap).Size(200, 144),
      Column({
          Row({Heading("").Into(row.header), Caption().Ink(theme::kFaintText).Into(row.author)}),
          Column().Gap(2).Into(row.descriptionTransform),
          Paragraph().FontSize(theme::kCaptionSize).Bold().Ink(kTrouble).Into(row.notice),
      }).Gap(4).Grow(),
      ItemActions(row),
  }).Gap(theme::kLargeGap)}).BuildOn(root);
  return root;
}};

Widget Tab(WorkshopWindow& window, std::string text, std::string icon, bool mods) {
  // `mainPart` is read inside the callback and not here, because the top bar is described before
  // the column that is stored in it. The tabs disappear along with the list that they switch.
  return TextButton(std::move(text), [&window, mods] { window.ShowTab(mods); }).WithIcon(std::move(icon)).Width(200)
      .SelectWhen([&window, mods] { return window.IsModsActive() == mods; })
      .ShowWhen([&window] { return window.mainPart->ActiveSelf(); });
}

Widget TopBar(WorkshopWindow& window) {
  // Refresh is disabled while the controller is busy, so a second press cannot ask again. The
  // least width of the timer keeps its neighbours still while its text changes.
  return Row({
      Tab(window, "Mods", "extension", true),
      Tab(window, "Saves", "save", false),
      Spacer(),
      Row({Icon("schedule", theme::kInlineIconSize), Label("On offer for"), Label().Bold().MinWidth(176).Into(window.expirationTimer)})
          .Gap(theme::kSmallGap).Muted().Into(window.expirationRoot),
      TextButton("Refresh", [&window] { window.Refresh(); }).WithIcon("refresh").Primary().Into(window.updateButton)
          .EnableWhen([] { return !WorkshopController::Instance().IsBusy(); }),
  }).Gap(theme::kSmallGap);
}

}  // namespace

const Template kWorkshopWindow{"Community window", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& window = root.Add<WorkshopWindow>();
  window.workshopElement = &kItemRow;
  // Held by reference so that the two callbacks below see later failures too. This relies on the
  // controller keeping the string in place for as long as the window is open.
  const std::string& failure = WorkshopController::Instance().ManifestFailure();
  // A failure can show in two places: above an older list as "Not refreshed.", or through
  // `NoManifestNote` in the inactive part when there is no list.
  Area({
      FadingScrim(),
      PopsIn(Dialog("Community", [&window] { window.Close(); }, {
          TopBar(window),
          Column({
              LiveLabel([&failure] { return "Not refreshed. " + failure; }).Ink(kTrouble).ShowWhen([&failure] { return !failure.empty(); }),
              Scroll(Column().Gap(theme::kSmallGap).Into(window.elementsRoot)).Grow().WhenEmpty("None of these this time").Into(window.scrollRect),
              Caption("Downloads join the spawn menu. Those in gold cost a short advert.").Centered(),
          }).Grow().Into(window.mainPart),
          EmptyNote("cloud_off", LiveLabel(NoManifestNote)).Grow().Into(window.inactivePart),
      }).Width(1240).FillHeight(theme::kLargeGap)),
  }).BuildOn(root);
  return root;
}};

const Template kReviewDialog{"Review dialog", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  root.Add<KeepsCardsWaiting>();
  const std::string url = ServerSettings::Configured().reviewUrl;
  const auto close = [&root] { root.Destroy(); };
  // The link is opened first, because closing destroys the object whose button holds this
  // callback. The callbacks keep their own copy of `url`, since the local one ends with the
  // recipe.
  const auto review = [close, url] { Service<LinkOpener>().Open(url); close(); };
  // Without a configured address an empty widget takes the place of "Review", and only "Dismiss"
  // is offered.
  Panel({
      Row({Icon("star").Ink(kGold), Heading("Enjoying Kavit?")}),
      Paragraph("A review, or a word to a friend, helps others to find it.").Muted(),
      ButtonRow({TextButton("Dismiss", close), url.empty() ? Widget() : TextButton("Review", review).Primary()}),
  }).Width(480).Dock(Side::Right).Offset(-104, 0).BuildOn(root);
  return root;
}};
// clang-format on

}  // namespace kavit
