/*
 * Turns the press and drag callbacks of a widget into events, so that other code can subscribe to
 * them without implementing the listener interfaces; each override raises its event at once with
 * the same `PointerEvent` it was given, and keeps nothing between calls.
 */
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

/// Passes the presses and drags of its widget on as events.
class CustomEventsHandler final : public Component, public IPressListener, public IDragListener {
 public:
  using PointerCallbacks = Event<const PointerEvent&>;
  PointerCallbacks OnPointerDownEvent, OnPointerUpEvent, OnBeginDragEvent, OnDragEvent, OnEndDragEvent;

  void OnPointerDown(const PointerEvent& event) override { OnPointerDownEvent.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { OnPointerUpEvent.Raise(event); }
  void OnBeginDrag(const PointerEvent& event) override { OnBeginDragEvent.Raise(event); }
  void OnDrag(const PointerEvent& event) override { OnDragEvent.Raise(event); }
  void OnEndDrag(const PointerEvent& event) override { OnEndDragEvent.Raise(event); }
};

}  // namespace kavit
