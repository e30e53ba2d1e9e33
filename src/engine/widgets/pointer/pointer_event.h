#pragma once

#include "engine/math/vec.h"
#include "engine/scene/ref.h"

namespace kavit {

class Object;

/// What a finger or the mouse is doing. Positions are screen pixels from the bottom left.
struct PointerEvent {
  static constexpr int kNoFinger = -1;  ///< The hovering mouse, the wheel, or a key.

  int pointerId = kNoFinger;  ///< The id of the touch.
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last frame.
  Vec2 pressPosition{0};
  float wheel = 0;        ///< Notches, positive away from the player.
  Ref<Object> dragged;    ///< Whose drag this is, once one has begun.
  bool canceled = false;  ///< The touch was taken away, not lifted.
};

// Components implement these to hear pointers. An event goes to the frontmost widget under the pointer that catches it
// (see `Graphic::catchesPointer`), or else to the nearest object above that one with an enabled listener of the kind.

/// Whoever heard the press hears the release, wherever that happens and whatever came between.
struct IPressListener {
  virtual ~IPressListener() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
};

/// A press and release on the same widget. A drag is never a click.
struct IClickListener {
  virtual ~IClickListener() = default;
  virtual void OnClick(const PointerEvent&) = 0;
};

/// The first pointer came over the widget or something inside it; the last one left. What is being dragged hides
/// nothing from its own pointer.
struct IHoverListener {
  virtual ~IHoverListener() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  /// In each frame that a pointer is over it, after its entry, with that pointer's position.
  virtual void OnPointerOver(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

/// Inside a scroll view, a drag along the list scrolls it. The listener gets those across it, and those that leave the
/// list by its side.
struct IDragListener {
  virtual ~IDragListener() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// True takes every drag, even along a list.
  virtual bool KeepsEveryDrag() const { return false; }
};

/// A drag ended over this widget. Comes before the drag's own end.
struct IDropListener {
  virtual ~IDropListener() = default;
  virtual void OnDrop(const PointerEvent&) = 0;
};

/// The wheel turned over this widget.
struct IScrollListener {
  virtual ~IScrollListener() = default;
  virtual void OnScroll(const PointerEvent&) = 0;
};

}  // namespace kavit
