#pragma once

#include <optional>
#include <vector>

#include "engine/platform/input_event.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

class Input;
class KeyShortcut;
class RectTransform;
class ScrollView;
class Widgets;
struct Touch;

/// Turns touches, the wheel and shortcut keys into the events of pointer_event.h.
class PointerRouter {
 public:
  explicit PointerRouter(Widgets& widgets) : widgets(widgets) {}

  void Route(Input& input);

  /// Whether it is the innermost control under a pointer.
  bool IsHovered(const Object& control) const;
  /// Whether a pointer or key holds it, and no other widget has taken the pointer for a drag.
  bool IsPressed(const Object& control) const;

 private:
  /// A finger from its press to its release.
  struct Press {
    PointerEvent event;
    Ref<Object> pressed, clickable, draggable;
    Ref<ScrollView> scrolling;  ///< Has the drag for now, but gives it up to `draggable` if the pointer leaves.
    bool dragBegun = false;
    bool byKey = false;
  };
  struct HeldKey {
    Key key;
    Ref<Object> control;
    PointerEvent event;
  };
  struct Hover {
    Ref<Object> object;
    PointerEvent event;
  };

  const std::vector<KeyShortcut*>& ShortcutsByRank();
  void Begin(const Touch& touch);
  void Move(Press& press);
  void BeginDrag(Press& press);
  void End(const Press& press);
  void RouteHover(const Input& input);
  void AddHover(const PointerEvent& event);
  void RouteWheel(Input& input);
  void RouteKeys(Input& input);
  static bool IsStill(KeyShortcut& shortcut);
  void Click(Object& control, const PointerEvent& event);

  Widgets& widgets;
  std::vector<Press> presses;
  std::vector<HeldKey> heldKeys;
  std::vector<KeyShortcut*> shortcuts;  ///< Of this frame; kept only for its memory.
  /// Those of the widgets on screen, by rank, with the widget of each, as of `rankedFor`.
  std::vector<std::pair<Ref<RectTransform>, Ref<KeyShortcut>>> ranked;
  /// `Widgets::ShownChanges` and `KeyShortcut::Made` when `ranked` was found.
  std::optional<std::pair<uint64_t, uint64_t>> rankedFor;
  std::vector<Hover> hovers, lastHovers;
  std::vector<Ref<Object>> hoveredControls;
};

}  // namespace kavit
