#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

namespace kavit {

class HumanController;

/// Something that goes onto a body part when it touches it, or is spawned over it. From then on it is a child of the
/// part with no body of its own, and it never comes loose.
class WornItem : public Component, public CollisionListener {
 public:
  Clips wearSounds;
  float sortingPos = 1;  ///< How far in front of the part it lies, and so over which other things.

  bool IsWorn() const { return weared; }
  /// The part that wears it, if any.
  HumanController* Wearer() const { return wearer; }
  /// Removes it for good.
  virtual void TakeOff() { Owner().Destroy(); }

 protected:
  /// Whether a touch puts it onto this part.
  virtual bool Fits(const HumanController& part) const = 0;
  virtual bool FitsWhenSpawned(const HumanController& part) const { return Fits(part); }
  virtual void PutOn(HumanController& part) = 0;

  void OnStart() override;
  void OnDestroy() override;

  bool IsLoose() const;
  /// Makes it one with the part, at a point in the part's own space.
  void Attach(HumanController& part, Vec2 localPosition);
  /// Enters an item in the wearer's `clothesIds` for as long as this is worn, so that a save puts it back on.
  void Record(const Object& item);
  /// Fits the picture, and the box inside it, across the wearer. `overhang` is how much wider the picture is.
  void FitAcross(float overhang, float height, float boxHeight);
  /// What every medical item does for its wearer.
  void Soothe() const;
  void PlayWearSound() const;

 private:
  void OnCollisionEnter(const Collision& collision) override;

  void CutLoose();
  void PassThrough(const Object& person);

  Ref<HumanController> wearer;
  bool weared = false;
  int clothesId = 0;
};

/// Puts a new copy of a catalogue item onto a part of a loaded person, without a sound. False if it does not fit.
bool PutBackOn(HumanController& part, const Template& item);

}  // namespace kavit
