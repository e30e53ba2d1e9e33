/*
 * Builds the voting window and the button that asks the level to open it. The window's template
 * puts a controller on its root and builds the widgets around it: Into ties widgets to the
 * controller's fields, and clicks call back into its methods. The ballot, the waiting panel and
 * the notice all start hidden, so nothing here decides which of them shows.
 */
#include "content/screens/vote_screen.h"

#include "content/screens/screen_kit.h"
#include "core/level_controller.h"
#include "core/prefs/player_model.h"
#include "engine/scene/scene.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "online/cloud/server.h"
#include "online/votes/vote_canvas_controller.h"
#include "online/votes/vote_window.h"

namespace kavit {
namespace {

using namespace ui;

// The bar and the well around it share this height, so a bar at full height fills its well
// exactly.
constexpr float kBarHeight = 220;

// clang-format off
Widget Candidate(VoteCanvasController& panel, int index) {
  // A reference into the controller, since the widgets below are tied to the fields of this very
  // column. The index must be one that columns has; Ballot passes 0, 1 and 2.
  VoteCanvasController::Column& column = panel.columns[index];
  const Widget bar = Column({Label().FontSize(56).Bold().Centered().Into(column.value)}).Background(theme::kWell)
      .Justify(Align::Center).Height(kBarHeight).Into(column.bar);
  return Card({
      Stack({Picture().Fill().Into(column.icon)}).Background(kShelf).Padding(theme::kGap).Height(176),
      Heading("").Centered().Into(column.name),
      Column({
          bar,
          KeyCap("No advert is ready").Dock(Side::Top).Hidden().Into(column.noAdsLabel),
      }).Background(theme::kPanel).Justify(Align::End).Height(kBarHeight),
      TextButton("Vote", [&panel, index] { panel.OnVoteClick(index); }).WithIcon("ondemand_video").Primary().Into(column.button),
  }).Grow();
}

// The handler ignores the new state it is given and flips the stored one. The box and the setting
// agree because the box starts from the stored value.
Widget HideSwitch() {
  return CheckBox("Do not open this by itself", PlayerModel::Instance().HideAutoVote(),
                  [](bool) { PlayerModel::Instance().ToggleVoteHideButton(); });
}

// An empty host means that the votes are kept locally, which adds a sentence to the paragraph.
// This is read once, while the window is being built.
Widget Ballot(VoteCanvasController& panel) {
  const bool isLocal = Service<Server>().Host().empty();
  return Dialog("What should come next?", [&panel] { panel.OnCloseButton(); }, {
      Paragraph(std::string("Watch a short advert to vote, once an hour.") + (isLocal ? " The votes stay on this computer." : "")).Muted(),
      Scroll(Column({Grid(kVoteItems, {Candidate(panel, 0), Candidate(panel, 1), Candidate(panel, 2)})})),
      Row({HideSwitch(), Spacer(), Label().Bold().Ink(theme::kAccent).Into(panel.loadingLabel)}),
  }).Width(1100);
}

Widget WaitPanel(VoteCanvasController& panel) {
  return Dialog("Thank you for voting", [&panel] { panel.OnCloseButton(); }, {
      Label("See the results and vote again in").Muted().Centered(),
      Label().FontSize(88).Bold().Centered().Ink(theme::kAccent).Into(panel.timerLabel),
  }).Width(640);
}

// The dialog's own close handler is empty, so the way out is the OK button, which Escape also
// presses.
Widget InterruptedNotice(VoteCanvasController& panel) {
  return Modal(Dialog("No vote was cast", {}, {
      Paragraph("The advert was closed before its end."),
      TextButton("OK", [&panel] { panel.OnInterruptedOkButton(); }).Primary().Shortcut(Key::Escape),
  }).Width(600));
}

}  // namespace

const Template kVoteWindow{"Vote window", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  // The controller has to exist before the widgets are built, because they take references to its
  // fields and their handlers capture it.
  auto& panel = root.Add<VoteCanvasController>();
  root.Add<VoteWindow>().voteCanvasController = panel;
  panel.baseBarColor = theme::kAccent;
  panel.endBarV = 1;
  // The scrim starts with an alpha of 0, so it dims nothing until the colour of bgBlockImage is
  // changed.
  Area({
      Widget("Scrim").Background(theme::kScrim.WithAlpha(0), 0).Cover().Into(panel.bgBlockImage),
      Ballot(panel).Hidden().Into(panel.windowPanel),
      WaitPanel(panel).Hidden().Into(panel.timeOutPanel),
      InterruptedNotice(panel).Hidden().Into(panel.wasInteruptedWindow),
  }).BuildOn(root);
  return root;
}};

// The list holds a single vote, whose three items match the three cards of the ballot.
std::vector<VoteSO> BuiltInVotes() {
  return {
      {{{VoteItem{.name = "Helicopter", .icon = LoadSprite("votes/helicopter")},
         VoteItem{.name = "Tesla coil", .icon = LoadSprite("votes/tesla_coil")},
         VoteItem{.name = "Shark", .icon = LoadSprite("votes/shark")}}}},
  };
}
// clang-format on

void AddVoteButton(Object& sceneButtons, LevelCanvasController& level) {
  // Index 0 puts the button before its siblings. The handler holds the level by reference, so the
  // level must outlive the button.
  Build(sceneButtons, BarButton("how_to_vote", "Votes", "Open the vote", [&level] { level.OnVoteButton(); }))
      .SetSiblingIndex(0);
}

}  // namespace kavit
