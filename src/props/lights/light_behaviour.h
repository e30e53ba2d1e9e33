#pragma once

#include <vector>

#include "core/interfaces.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace kavit {

class Light2D;
class Properties;
class SpriteRenderer;
struct LightSaveData;

/// The base of every lamp and flame: it is switched, takes a colour and is saved. The lights setting only hides it, and
/// never changes whether it is on.
class LightBehaviour : public Component,
                       public IColorChangeable,
                       public IActivatableByContextMenu,
                       public IActivatableByTool {
 public:
  Ref<Object> lightParent;  ///< Active while it shines.
  Ref<Light2D> mainLight;
  std::vector<Ref<SpriteRenderer>> glows;  ///< They take the light's colour, and keep their own alpha.
  Ref<Properties> properties;              ///< Loses its activate button when the light drowns.
  bool activateByDefault = true;
  ClipPtr switchOnSound, switchOffSound;

  bool IsActive() const { return isActive; }
  bool IsBrokenByWater() const { return isBrokenByWater; }
  virtual bool IsCanBeActivated() const { return !isBrokenByWater; }

  /// The player's switch, which is dead while the setting keeps the light dark.
  void ChangeActiveState() override;
  /// Only if it can light.
  void ActivateLight();
  void DeactivateLight();
  void SetActiveLight(bool on) { on ? ActivateLight() : DeactivateLight(); }
  /// Dark for good.
  void MakeBrokenByWater();

  Color DefaultColor() const override { return defaultColor; }
  void SetColor(Color color) override;
  void ShowDefaultColor() override;
  void SetDefaultColor(Color color) override;
  /// Shows the colour and keeps it.
  void InitColor(Color color);

  /// Its own state, without that of the lights below it.
  LightSaveData GetSaveData() const;
  virtual void InitSaveData(const LightSaveData& data);

 protected:
  /// A kind that overrides these calls them too.
  void OnCreate() override;
  void Update() override;
  virtual void SetCanBeActivatedProperty(bool value);
  /// The lights that are switched and coloured with it.
  virtual std::vector<LightBehaviour*> HeldLights() const { return {}; }
  /// Changes only its own state, and not that of any light that it holds.
  void SetActiveState(bool value);

 private:
  Color defaultColor;
  bool isActive = false;
  bool isDeactivatedBySettings = false;
  bool isBrokenByWater = false;
};

/// A light that five seconds under water break for good.
class ElectricLight : public LightBehaviour, public IWaterable {
 public:
  static constexpr float kSecondsToBrokeByWater = 5;

  void OnUnderWater() override;
  void OnOutOfWater() override { timerBrokeByWater.Cancel(); }

 protected:
  virtual void Drown() { MakeBrokenByWater(); }

 private:
  Job timerBrokeByWater;
};

/// Puts the centre of mass of the object's body at a point of the object, however that is scaled or mirrored.
void PlaceCenterOfMass(const Object& object, Vec2 localPoint);

}  // namespace kavit
