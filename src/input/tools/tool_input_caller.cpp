/*
 * Turns pointer events on the background into `ToolTouch`es, with the pointer's id as the
 * finger's, and raises them on the channel to which the active tool subscribes.
 */
#include "input/tools/tool_input_caller.h"

#include "engine/scene/object.h"
#include "input/tools/tool.h"

namespace kavit {
namespace {

void Pass(TouchPhase phase, const PointerEvent& event) {
  Service<ToolInputBehaviour>().OnTouchChanged.Raise({phase, event.pointerId, event.position});
}

}  // namespace

void ToolInputCaller::OnPointerDown(const PointerEvent& event) { Pass(TouchPhase::Began, event); }
void ToolInputCaller::OnDrag(const PointerEvent& event) { Pass(TouchPhase::Moved, event); }
void ToolInputCaller::OnPointerUp(const PointerEvent& event) { Pass(TouchPhase::Ended, event); }

void ToolInputCallerSpawnMarker::OnStart() {
  // A second caller on the same widget would raise each touch twice.
  if (FindService<ToolInputBehaviour>()) spawnPlace->GetOrAdd<ToolInputCaller>();
}

}  // namespace kavit
