#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace kavit {

class AudioSource;
class Gun;

/// A round part seen from the side, which seems to turn as its picture scrolls. It glows and frosts with its gun.
class Drum : public Component {
 public:
  Ref<Object> main;  ///< The gun's object.

 protected:
  void OnStart() override;
  void Show(float turns);

 private:
  MaterialPtr thisMaterial;
};

/// Barrels that whirl while the trigger is held, and run down afterwards.
class MinigunSpinning final : public Drum {
 public:
  Ref<Gun> gunScript;
  Ref<AudioSource> loopSource, stopSource;

 private:
  void Update() override;
  void SetWhirring(bool on);

  float turns = 0;
  float spinSpeed = 0;  ///< Turns a second.
  bool isShoting = false;
};

/// A cylinder that a clip turns on by one chamber.
class MaterialSpin final : public Drum {
 public:
  float rotationAddition = 0;  ///< In heights of its picture.
  float lerpTime = 0.3f;

  void Spin();

 private:
  void Update() override;

  float thisRotation = 0, startLerp = 0, endLerp = 0;
  double timeStartedLerping = 0;
};

}  // namespace kavit
