#pragma once

#include <string_view>

#include "engine/math/vec.h"

// A message is the one method of an interface. `object.Send(&IIgnite::Ignite)` reaches every component of the object
// that inherits the interface, and says whether there was one.

namespace kavit {

class Object;

/// Switches a machine, fires a gun once, arms a bomb.
struct IActive {
  virtual void Active() = 0;
};
/// From an explosive to its own object, once it is armed.
struct IActivate {
  virtual void Activate() = 0;
};
struct IIgnite {
  virtual void Ignite() = 0;
};
struct IExtinguish {
  virtual void Extinguish() = 0;
};
struct IPushable {
  virtual void Push() = 0;
};
/// From a flash explosion to the bodies that it reaches.
struct IFlash {
  virtual void Flash() = 0;
};
/// From a gun's animation or trigger to whatever fires or flashes.
struct IShot {
  virtual void Shot() = 0;
};
struct IThrowShell {
  virtual void ThrowShell() = 0;
};

// What syringes and sprays do to a body part. Points are in the part's local space.

struct IHealPx {
  virtual void HealPx(Vec2 point) = 0;
};
struct IRegen {
  virtual void Regen() = 0;
};
struct IInfectPx {
  virtual void InfectPx(Vec2 point) = 0;
};
struct IAcid {
  virtual void Acid(Vec2 point) = 0;
};
struct IMakeImmortal {
  virtual void MakeImmortal() = 0;
};
struct IMakeFireProof {
  virtual void MakeFireProof() = 0;
};
struct IUnderWaterBreath {
  virtual void UnderWaterBreath() = 0;
};

/// Sends the message that an effect's stored name ("HealPx", "Acid", "Ignite"...) stands for. Names come from saves
/// too, so an unknown one does nothing. Returns whether anything received it.
bool SendEffect(const Object& receiver, std::string_view effectName, Vec2 localPoint = {0, 0});

}  // namespace kavit
