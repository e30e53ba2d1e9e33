#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

class Image;
class NoAdsTimer;
class Text;

/// The advert button. It shows whether an advert is due and counts down to one; a press earns advert-free time.
class NoAdsButtonView final : public Component {
 public:
  Ref<NoAdsTimer> noAdsTimer;
  Ref<Image> imageButton;
  Ref<Text> textButton;
  Sprite spriteNoAdsActivated, spriteNoAdsDeactivated;

  void WatchAdvert();

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowSprite(const Sprite& sprite);
  void ShowCountdown(float seconds);
  void OnReward();
};

/// Ripples out of the advert button when the advert-free time ends.
class NoAdsTimerFinishEffect final : public Component {
 public:
  Ref<NoAdsTimer> noAdsTimer;
  Ref<Image> image;  ///< Its outline is the ripple.

 private:
  void OnCreate() override;
  void Play();
};

}  // namespace kavit
