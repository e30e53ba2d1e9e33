#pragma once

#include <vector>

#include "core/messages.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

// What goes with a shot, and what a gun's "Shoot" clip calls.

namespace kavit {

class Animator;

/// Shows one of its pictures for a moment after each "Shot".
class MuzzleFlashRandomizer final : public Component, public IShot {
 public:
  std::vector<Sprite> muzzleFlash;
  float duration = 0.1f;

  void Shot() override;

 private:
  void Update() override;

  float ticker = 0;
};

/// The beginning, the middle and the end of a "Shoot" clip.
class PistolShootingAnimation final : public Component {
 public:
  Ref<Animator> animator;
  Ref<Object> mainObj;  ///< What `Shoot` sends "Shot" to: a flash, or a thrower.

  void StartAnimation();
  void Shoot();
  void StopAnimation();
};

/// Lets a clip choose the moment of the shell, as a pump or a bolt is worked.
class SendShellThrow final : public Component {
 public:
  Ref<Object> main;

  void ThrowShell() { main->Send(&IThrowShell::ThrowShell); }
};

/// Makes the muzzle of its object's gun crackle at each shot.
class RailgunElectricEffect final : public Component {
 public:
  const Template* electricEffect = nullptr;

 private:
  void OnStart() override;
};

}  // namespace kavit
