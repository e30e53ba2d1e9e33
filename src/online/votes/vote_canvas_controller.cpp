/*
 * Runs the vote panel as a state machine. ShowVoteWindow opens it on the countdown or on loading,
 * and Update polls until the hour is over or the counters have come, then moves from Timer to
 * NoData and from NoData to Vote. A click goes through AdWatching, and then either the vote is
 * counted and the panel closes, or the player is led back to Vote, after an interruption by way of
 * Interrupted. OnCloseButton shrinks the panel and raises OnClose at the end.
 */
#include "online/votes/vote_canvas_controller.h"

#include <fmt/core.h>

#include "core/game_controller.h"
#include "core/global_setting.h"
#include "core/prefs/player_model.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "online/community/rewarded_advert.h"
#include "saves/scene/save_system.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

using namespace std::chrono_literals;
using enum VoteWindowState;

constexpr std::chrono::seconds kBetweenVotes = 1h;
constexpr float kEmptyBar = 0.4f;  ///< Of the full height.
constexpr float kFadeInSeconds = 0.25f, kGrowSeconds = 0.3f, kCloseSeconds = 0.2f;
constexpr float kBarDelay = 0.5f, kBarSeconds = 2;
constexpr float kNoAdsLabelSeconds = 2;

/// Zero when the player may vote, as also when the clock has been put back to before the last vote.
std::chrono::seconds WaitForNextVote() {
  const std::optional<Date> last = PlayerModel::Instance().GetVoteDateTime();
  if (!last) return 0s;
  // Rounding the elapsed time down rounds the wait up, so it reaches zero only after the full
  // hour: 59 minutes and 30.4 seconds leave 30 seconds.
  const auto since = std::chrono::floor<std::chrono::seconds>(Service<WallClock>().Now() - *last);
  return since >= 0s && since < kBetweenVotes ? kBetweenVotes - since : 0s;
}

TweenOptions Steadily(float seconds) { return {.seconds = seconds, .ease = Ease::Linear, .time = TimeBase::Real}; }

}  // namespace

// SetBar changes this size later, so the full height is noted first. The first column's height
// serves for all three.
void VoteCanvasController::OnCreate() { topBarHeight = columns[0].bar->Frame().size->y; }

void VoteCanvasController::ShowVoteWindow() {
  if (voteWindowState == None) SwitchWindowState(WaitForNextVote() > 0s ? Timer : NoData);
}

void VoteCanvasController::SwitchWindowState(VoteWindowState state) {
  voteWindowState = state;
  // Both states leave the objects as they are: the panel must stay visible while it shrinks, and
  // be there again after the advert.
  if (state == None || state == AdWatching) return;
  wasInteruptedWindow->SetActive(state == Interrupted);
  timeOutPanel->SetActive(state == Timer);
  windowPanel->SetActive(state != Timer);
  loadingLabel->Owner().SetActive(state == NoData);
  // Also runs on the way back from an advert, where it lets the player vote again.
  if (state == Vote) ShowData();
  if (state == Timer) BringIn(*timeOutPanel);
  if (state == NoData) {
    // What was read at the start may be hours old, and lacks the player's own vote.
    NomenklaturaController::Instance().ReadVoteData();
    // ReadVoteData has emptied the old counters by now, so Update stays in NoData until fresh ones
    // arrive.
    ShowCandidates();
    BringIn(*windowPanel);
  }
}

void VoteCanvasController::BringIn(Object& panel) {
  panel.SetLocalScale(Vec2(0));
  Tween(Steadily(kGrowSeconds), [&panel](float t) { panel.SetLocalScale(Vec2(t)); });
  // Starts from the present alpha, so the backdrop does not flash when the countdown gives way to
  // the window and it is already dark.
  Tween(Steadily(kFadeInSeconds), [this, from = bgBlockImage->color->a](float t) {
    bgBlockImage->color = bgBlockImage->color->WithAlpha(Lerp(from, bgImageAlpha, t));
  });
}

void VoteCanvasController::Update() {
  if (voteWindowState == Timer) {
    const std::chrono::seconds wait = WaitForNextVote();
    if (wait == 0s) return SwitchWindowState(NoData);
    // The wait is 1 to 3600 seconds here. Taking one off keeps the label between 59:59 and 00:00,
    // as 3600 would otherwise read 60:00. A wait of 90 shows 01:29.
    timerLabel->text = fmt::format("{:02}:{:02}", (wait - 1s) / 1min, (wait - 1s) % 1min / 1s);
  } else if (voteWindowState == NoData) {
    // Repeated at every frame, because the id arrives before the counters: the candidates can
    // appear while the counters are still being read, and a failure shows as soon as it is known.
    ShowCandidates();
    const auto& votes = NomenklaturaController::Instance();
    if (votes.GetActualVoteSO() && votes.GetActualVoteResultValues()) SwitchWindowState(Vote);
  }
}

void VoteCanvasController::ShowCandidates() {
  const auto& votes = NomenklaturaController::Instance();
  const VoteSO* vote = votes.GetActualVoteSO();
  // A known id without a VoteSO cannot be voted on here, and the panel stays in NoData. A negative
  // id means that none has been read yet.
  if (!vote && PlayerModel::Instance().GetActualVoteID() >= 0)
    loadingLabel->text = "VOTE COMPLETE";
  else
    loadingLabel->text = votes.ReadFailure().empty() ? "Loading…" : votes.ReadFailure();

  AllowVoting(false);
  for (int i = 0; i < kVoteItems; ++i) {
    const Column& column = columns[i];
    const VoteItem item = vote ? vote->voteItems[i] : VoteItem();
    column.button->Owner().SetActive(vote);
    column.button->Owner().name = "Vote for " + item.name;
    column.name->text = item.name;
    column.icon->sprite = item.icon;
    column.icon->Owner().SetLocalScale(Vec2(item.scale));
    column.icon->Owner().SetLocalAngle(item.rotate);
    column.value->text = vote ? "0%" : "";
    SetBar(column, 0, startBarV, 1);
  }
}

void VoteCanvasController::ShowData() {
  const std::optional<VoteValues>& counts = NomenklaturaController::Instance().GetActualVoteResultValues();
  if (!counts) return;
  // The shares are copied into the tween, which thus does not depend on the controller's counters,
  // as these are emptied by the next read.
  const auto rise = [this, shares = VoteShares(*counts)](float t) {
    // Bars are measured against the highest share, not against 100: shares of 50, 30 and 20 end at
    // a reach of 1, 0.6 and 0.4. The lower limit of 1 avoids a division by zero when nobody has
    // voted.
    const float highest = float(std::max(std::ranges::max(shares), 1));
    for (int i = 0; i < kVoteItems; ++i) {
      const float percent = t * float(shares[i]), reach = percent / highest;
      Text& value = *columns[i].value;
      value.text = fmt::format("{:.0f}%", percent);
      value.color = value.color->WithAlpha(Lerp(0.5f, 1, reach));
      // The scale follows the alpha just set, so both run from 0.5 to 1: a reach of 0.6 gives 0.8.
      value.Owner().SetLocalScale(Vec2(value.color->a));
      SetBar(columns[i], reach, endBarV * reach, 0.5f);
    }
  };
  // The tween starts only after its delay, so the first look is set by hand.
  rise(0);
  // ShowData may run again before the bars have risen, and two tweens would then fight over them.
  barsRising.Cancel();
  barsRising = Tween({.seconds = kBarSeconds, .time = TimeBase::Real, .delay = kBarDelay}, rise);
  AllowVoting(true);
}

void VoteCanvasController::SetBar(const Column& column, float height, float brightness, float alpha) {
  const Hsv base = baseBarColor.ToHsv();
  // An empty bar keeps 40% of the full height, so a height of 0.6 gives 76%. Hue and saturation
  // stay those of baseBarColor; only the brightness varies.
  column.bar->Frame().size.SetAt(kAxisY, Lerp(kEmptyBar, 1, height) * topBarHeight);
  column.bar->color = Color::FromHsv({base.h, base.s, brightness}, alpha);
}

void VoteCanvasController::AllowVoting(bool allowed) {
  for (const Column& column : columns) column.button->interactable = allowed;
}

void VoteCanvasController::OnVoteClick(int item) {
  // Also drops a second click once the first has led to AdWatching.
  if (voteWindowState != Vote) return;
  if (!IsRewardedAdvertAvailable()) return ShowNoAdsLabel(*columns[item].noAdsLabel);
  AllowVoting(false);
  GameController::Instance().rewardedAdContext = RewardedAdContext::Vote;
  // OnAdvertEnded reads the choice back from here, as the outcome does not carry it.
  GameController::Instance().rewardedAdContextValue = item;
  // Comes before the advert is requested, since an outcome reported at once would otherwise have
  // its new state overwritten with AdWatching.
  SwitchWindowState(AdWatching);
  const GlobalSetting& global = GlobalSetting::Instance();
  if (global.settings->AutoSaveBeforeAds) global.saveSystem->SaveScene();
  WatchRewardedAdvert(*this, [this](AdvertOutcome outcome) { OnAdvertEnded(outcome); });
}

void VoteCanvasController::ShowNoAdsLabel(Object& label) {
  label.SetActive(true);
  // Ends an earlier fade, which would otherwise hide the label while the new one is still running.
  label.GetOrAdd<CanvasGroup>().StopTweens();
  auto& fade = label.Require<CanvasGroup>();
  const auto hide = [&label] { label.SetActive(false); };
  // The easing keeps the label readable for most of the time: halfway through, its alpha is still
  // about 0.94.
  fade.Tween({.seconds = kNoAdsLabelSeconds, .ease = Ease::InQuart, .time = TimeBase::Real, .onDone = hide},
             [&fade](float t) { fade.alpha = 1 - t; });
}

void VoteCanvasController::OnAdvertEnded(AdvertOutcome outcome) {
  // Without a completed advert nothing is counted and no waiting time begins. Switching to Vote
  // frees the buttons through ShowData; after an interruption they stay blocked until
  // OnInterruptedOkButton.
  if (outcome != AdvertOutcome::Completed)
    return SwitchWindowState(outcome == AdvertOutcome::Interrupted ? Interrupted : Vote);
  NomenklaturaController::Instance().IncreaseVoteValue(GameController::Instance().rewardedAdContextValue);
  // WaitForNextVote measures the hour from the time saved here.
  PlayerModel::Instance().SaveVotetimeDataTime();
  OnCloseButton();
}

void VoteCanvasController::OnCloseButton() {
  if (voteWindowState == None) return;  // It is closing already.
  // Chosen before the switch to None, after which the state no longer tells which panel is open.
  Object& panel = voteWindowState == Timer ? *timeOutPanel : *windowPanel;
  SwitchWindowState(None);
  wasInteruptedWindow->SetActive(false);
  // A panel that is still growing would work against the closing tween. That one starts from the
  // present scale and alpha, so closing halfway does not jump.
  StopTweens();
  TweenOptions closing = Steadily(kCloseSeconds);
  closing.onDone = [this] { OnClose.Raise(); };
  Tween(closing, [this, &panel, scale = panel.LocalScale(), alpha = bgBlockImage->color->a](float t) {
    panel.SetLocalScale(scale * (1 - t));
    bgBlockImage->color = bgBlockImage->color->WithAlpha(alpha * (1 - t));
  });
}

}  // namespace kavit
