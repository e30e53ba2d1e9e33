#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

/// Whether an enabled component of the object is such a listener.
template <class Listener>
bool Listens(const Object& object) {
  bool found = false;
  object.ForEach<Component>([&](const Component& part) { found |= part.Running() && part.As<Listener>(); });
  return found;
}

/// The object itself or the nearest above it that is one of the listeners, or null.
template <class... Listeners>
Object* NearestListener(Object* object) {
  while (object && !(Listens<Listeners>(*object) || ...)) object = object->Parent();
  return object;
}

/// Calls the object's enabled listeners.
template <class Listener>
void Tell(const Object* object, void (Listener::*message)(const PointerEvent&), const PointerEvent& event) {
  if (!object) return;
  object->ForEach<Component>([&](Component& part) {
    if (Listener* listener = part.Running() ? part.As<Listener>() : nullptr) {
      Guarded(part, [&] { (listener->*message)(event); });
    }
  });
}

/// For the second of a pair of events, which a listener must hear even if it has been hidden since the first.
template <class Listener>
void TellEvenIfHidden(const Object* object, void (Listener::*message)(const PointerEvent&), const PointerEvent& event) {
  if (!object) return;
  object->ForEach<Component>([&](Component& part) {
    if (Listener* listener = part.Enabled() && part.Created() ? part.As<Listener>() : nullptr) {
      Guarded(part, [&] { (listener->*message)(event); });
    }
  });
}

}  // namespace kavit
