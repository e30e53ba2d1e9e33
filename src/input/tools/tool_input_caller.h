#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

/// Passes the fingers on its widget, the map's background, to the active tool.
class ToolInputCaller final : public Component, public IPressListener, public IDragListener {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

/// Gives a widget behind the world its `ToolInputCaller`, in a scene that has tools.
class ToolInputCallerSpawnMarker final : public Component {
 public:
  Ref<Object> spawnPlace;

 private:
  void OnStart() override;
};

}  // namespace kavit
