#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contacts.h"
#include "machines/wiring/mechanic.h"

namespace kavit {

class AreaEffector;
class AudioSource;
class ParticleSystem;

/// An airscrew that pulls along its own x axis. Its blades cut and fling whatever gets between them.
class Propeller final : public Mechanic, public TriggerListener, public TriggerStayListener {
 public:
  enum Input { Force = 1, Spin };

  /// The sweep of the blades on one side of the shaft.
  struct Blade {
    Ref<Collider> zone;
    Ref<AreaEffector> effector;
    Ref<ParticleSystem> sparks;
  };

  Ref<Object> indicator;
  Ref<Object> bladeContainer;  ///< Its children are pairs of blades, a quarter turn apart.
  Blade upBlade, downBlade;
  Ref<AudioSource> audioSource;
  Ref<AudioSource> cutAudioSource;       ///< Loops while the blades grind on something hard.
  Ref<AudioSource> cutShortAudioSource;  ///< Plays one of `cutSounds` as something comes free.
  Clips cutSounds;

 private:
  void AddInputData() override;
  void GetOutputData() override;
  /// The first touch cuts too, since it flings a light thing clear before there is a second.
  void OnTriggerEnter(Collider& other, Collider& own) override { OnTriggerStay(other, own); }
  void OnTriggerStay(Collider& other, Collider& own) override;
  void OnTriggerExit(Collider& other, Collider& own) override;

  void TurnBlades(float degrees);
  void Grind(Vec2 point);
  bool IsBladeMeeting(const Collider& other, const Collider& own) const;
  bool TouchesNothing() const;
  Blade& BladeNear(Vec2 point);

  float bladeAngle = 0;
};

}  // namespace kavit
