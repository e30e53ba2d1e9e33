#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

namespace kavit {

class AudioSource;
class HumanController;
class LineRenderer;
class SpriteRenderer;

/// A screen that shows the heart and the pulse of whoever's chest is behind it. People pass through it.
class HeartMonitor final : public Component, public CollisionListener {
 public:
  static constexpr Vec2 kScreenCenter{0.0387f, 0}, kScreenSize{0.3018f, 0.3227f};

  Ref<Object> heart;                ///< Follows the chest.
  Ref<SpriteRenderer> heartSprite;  ///< On a child of it, which throbs.
  Ref<LineRenderer> lineRenderer;   ///< The pulse, in the monitor's own space.
  Ref<AudioSource> audioSource;     ///< One beep.
  Ref<AudioSource> deadAudioSource;
  Ref<Collider> monitor;

  /// Of the beat, in radians a second: it races as the head's integrity falls, and then fails.
  static float BeatSpeed(float integrity);

 private:
  void OnStart() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  void PulseUpdate();
  void FindUpperBody();
  void ShowHeart();
  void SoundFlatLine();
  void Beat();

  Ref<HumanController> upperBody;
  float pulseAddition = 0;  ///< The height of the next point of the line.
  float lastSin = 0;
  bool tick = false;      ///< The wave has fallen since the last beat.
  bool wasAlive = false;  ///< The patient has been seen alive, and the flat line has not sounded since.
};

}  // namespace kavit
