#pragma once

#include "core/interfaces.h"
#include "engine/scene/object.h"
#include "people/animation_controller.h"

namespace kavit {

class HumanController;
class Splash;

/// What the whole person shares: life, breath and the colour of blood. It also holds a standing person up.
class Head final : public Component, public IFlash, public IObjectActionListner {
 public:
  static constexpr float kFullIntegrity = 1500;
  static constexpr float kFullOxygen = 100;

  Ref<HumanController> humanController;  ///< The head's own part.
  Ref<HumanController> lowerBody;        ///< What it balances over.
  Ref<Splash> mouth;                     ///< Without one, the person never drowns.
  Color color;                           ///< Of the blood.
  Color originalColor;                   ///< What a heal restores: `color` as the template has it.

  /// Driven by the animation: the share of the push that holds the person up. At 0 only its damping is left, which
  /// breaks a fall.
  float support = 1;

  float integrity = kFullIntegrity;  ///< At 0 the whole body dies.
  float oxygen = kFullOxygen;
  bool isFlashed = false;  ///< Blinded, and off balance.
  bool canBreathUnderWater = false;

  void Flash() override;
  /// For a loaded figure. It leaves `originalColor` alone, however often it is called.
  void ChangeBloodColorOnStart(Color colorToChange) { color = colorToChange; }
  /// Call it when a part has come off or been joined on.
  void CountOfControllers();
  int ControllersCount() const { return controllersCount; }
  void OnObjectAction(ObjectAction action) override;
  /// Turns the whole body grey.
  void SetWBTexture();

 private:
  void OnCreate() override { originalColor = color; }
  void OnStart() override;
  void OnDestroy() override;
  void Step() override;
  void Update() override;

  bool WantsToStand() const;
  bool CanStand() const;
  void Balance();
  void Breathe();
  bool IsUnderWater() const;

  int controllersCount = 0;
  AnimatorParameter isDrowning{person_animation::kIsDrowning};
};

}  // namespace kavit
