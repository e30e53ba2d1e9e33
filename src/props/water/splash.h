#pragma once

#include "engine/physics/contacts.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

struct ISplashListner;

/// Whether `other` is water that wets the thing that `own` belongs to. A force zone reaching into it does not.
bool IsInWater(const Collider& own, const Collider& other);

/// Knows whether its object is in water, tells the object's `ISplashListner`, and splashes on the way in and out.
class Splash final : public Component, public TriggerListener, public TriggerStayListener {
 public:
  static constexpr float kSlowestSplash = 0.5f;

  bool effect = true;                    ///< It splashes at all.
  float splashDelay = 0.1f;              ///< The shortest time between two splashes.
  bool checkWaterOnStayTrigger = false;  ///< A mere sensor: it checks at every step, and never splashes or tells.
  Sprite sprite;                         ///< Sets the size of the splash; the object's own unless given.

  Ref<Object> currentWater;
  bool isUnderWater = false;

  /// Splashes on the surface above or below the object, if the object is faster than `magnitude`.
  void ShowSplash(const Object& water, float scale = 1, float magnitude = kSlowestSplash);
  /// The same in the water that it is in, if any.
  void ShowSplashWithCurrentWater(float scale = 1, float magnitude = kSlowestSplash);

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter(Collider& other, Collider& own) override;
  void OnTriggerStay(Collider& other, Collider& own) override;
  void OnTriggerExit(Collider& other, Collider& own) override;

  float Width() const;
  void Tell(void (ISplashListner::*news)()) const;

  int contacts = 0;  ///< Pairs of its colliders and bodies of water.
  double nextSplashAt = 0;
  Vec2 lastPos{0};               ///< As of the last paused frame.
  int64_t lastPausedFrame = -2;  ///< Not the one before this.
  Ref<Object> lastSplashEffect;
};

}  // namespace kavit
