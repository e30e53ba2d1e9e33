#pragma once

#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "online/votes/nomenklatura_controller.h"

namespace kavit {

class Button;
class Image;
class Text;
enum class AdvertOutcome;

enum class VoteWindowState { None, Vote, Timer, Interrupted, NoData, AdWatching };

/// The vote panel: three things that could be built next, with a bar for each. A vote costs an advert, and the next can
/// be cast an hour later.
class VoteCanvasController final : public Component {
 public:
  struct Column {
    Ref<Text> name, value;
    Ref<Image> icon, bar;
    Ref<Button> button;
    Ref<Object> noAdsLabel;
  };

  Event<> OnClose;

  std::array<Column, kVoteItems> columns;
  Ref<Image> bgBlockImage;
  Ref<Object> windowPanel, timeOutPanel, wasInteruptedWindow;
  Ref<Text> loadingLabel, timerLabel;
  Color baseBarColor;
  float startBarV = 0.35f, endBarV = 0.76f;  ///< The brightness of a bar that is waiting, and of the highest.
  float bgImageAlpha = 0.7f;

  void ShowVoteWindow();
  void OnVoteClick(int item);
  void OnCloseButton();
  void OnInterruptedOkButton() { SwitchWindowState(VoteWindowState::Vote); }

 private:
  void OnCreate() override;
  void Update() override;
  void SwitchWindowState(VoteWindowState state);
  void BringIn(Object& panel);
  void ShowCandidates();
  void ShowData();
  void SetBar(const Column& column, float height, float brightness, float alpha);
  void AllowVoting(bool allowed);
  void ShowNoAdsLabel(Object& label);
  void OnAdvertEnded(AdvertOutcome outcome);

  VoteWindowState voteWindowState = VoteWindowState::None;
  float topBarHeight = 0;
  Job barsRising;
};

}  // namespace kavit
