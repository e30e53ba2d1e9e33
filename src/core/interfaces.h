#pragma once

#include "core/messages.h"
#include "engine/math/color.h"

// What a component inherits so that tools, menus and effects treat its object specially. Callers look for the first
// one on an object: `object.Get<IShootable>()`.

namespace kavit {

/// Switches itself on and off.
struct IActivatable {
  virtual void ChangeActiveState() = 0;
};
/// ... when the object's menu, the activate button or a trigger asks.
struct IActivatableByContextMenu : virtual IActivatable {};
/// ... when the activate tool touches it.
struct IActivatableByTool : virtual IActivatable {};

/// Removes itself in its own way, in place of having its object destroyed.
struct IDestroyableByContextMenu {
  virtual void Destroy() = 0;
};

/// A part that stands for another object: touches, menus and joints act on that one.
struct ISubtarget {
  virtual Object* Target() const = 0;
};

struct IShootable {
  virtual void OnTakeShot() = 0;
};

/// The steps of changing a colour: preview, cancel, apply.
struct IColorChangeable {
  virtual Color DefaultColor() const = 0;
  virtual void SetColor(Color color) = 0;
  virtual void ShowDefaultColor() = 0;
  virtual void SetDefaultColor(Color color) = 0;
};

/// An object whose colour spans several sprites.
struct IComplexObjectSpriteColor {
  virtual void SetSpritesColor(Color color) = 0;
  virtual void SetSpritesAlpha(float alpha) = 0;
  virtual float GetSpriteAlpha() const = 0;
  virtual Color GetSpriteColor() const = 0;
};

enum class ObjectAction { None, Remove, Flip };

/// Told just before its object is removed, and just after it is mirrored.
struct IObjectActionListner {
  virtual void OnObjectAction(ObjectAction action) = 0;
};

/// Told by the object's `WaterObserver`.
struct IWaterable {
  virtual void OnUnderWater() = 0;
  virtual void OnOutOfWater() = 0;
};
/// Told by the object's `Splash`.
struct ISplashListner {
  virtual void OnWaterUp() = 0;
  virtual void OnWaterDown() = 0;
};

/// Takes a flame in place of the rest of its object, as a candle does.
struct IFlammable : IIgnite {};
struct IExtinguishable : IExtinguish {};

/// Cleared with everything else, although its root has no body.
struct IClearable {
  virtual ~IClearable() = default;
};
/// A double tap opens no menu on it.
struct INonContextMenuClickable {
  virtual ~INonContextMenuClickable() = default;
};
struct IBullet {
  virtual ~IBullet() = default;
};

}  // namespace kavit
