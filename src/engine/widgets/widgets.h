#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/pose.h"
#include "engine/math/rect.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace kavit {

class Canvas;
class CornerCache;
class Fonts;
class Input;
class Object;
class PointerRouter;
class RectTransform;
class TextField;

/// Something that can be clicked or dragged, as a player would find it.
struct ControlInfo {
  Ref<Object> object;
  std::string name;
  std::string text;  ///< The first text on it.
  Rect screenRect;
  bool interactable = true;
  /// A screen point at which a pointer reaches it. None while it is covered, off screen or scrolled out of view.
  std::optional<Vec2> point;
};

/// The app service that lays out the canvases and brings them pointers and keys. Queries see the last layout.
class Widgets {
 public:
  /// After any themed control was clicked: the place for a click sound.
  Event<Object&> onControlClicked;

  Widgets();
  ~Widgets();

  /// Every widget that catches pointers at a screen point, frontmost first.
  std::vector<Object*> Raycast(Vec2 screenPoint) const;
  /// The frontmost of them that is not inside `except`, or null.
  Object* WidgetAt(Vec2 screenPoint, const Object* except = nullptr) const;
  /// Whether a widget hides the world there; those on a backdrop do not.
  bool CoversWorldAt(Vec2 screenPoint) const;

  /// All on the enabled canvases, frontmost first. `ScrollIntoView` brings out those that are only scrolled away.
  std::vector<ControlInfo> Controls();
  /// See `ControlInfo::point`.
  std::optional<Vec2> PointToReach(const Object& control) const;

  /// The text field that is being typed in, or null.
  TextField* Focus() const;
  /// Ends the edit of the field that had the focus.
  void SetFocus(TextField* field);

  // For the frame loop, and the widgets themselves.

  void HandleInput(Input& input);
  void LayOut();
  /// How many rectangles have been measured so far.
  int64_t LayoutCount() const { return layoutCount; }

  /// For a widget that code or an ancestor moved: the next layout looks whether it moved on its canvas.
  void NoteMove(RectTransform& rect);
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  void LayOut(Canvas& canvas);
  /// The enabled ones, back to front.
  const std::vector<Canvas*>& Canvases() const { return canvases; }
  /// Changes whenever a canvas comes, goes or moves among the others, or shows other widgets.
  uint64_t ShownChanges() const { return shownChanges; }
  const PointerRouter& Pointers() const { return *router; }
  Fonts& Typeface() { return *fonts; }
  CornerCache& Corners() { return *corners; }

 private:
  template <class Visit>
  void VisitHits(Vec2 screenPoint, Visit&& visit) const;
  void SortCanvases();
  void AskMoves();

  std::vector<Canvas*> canvases;
  std::unique_ptr<PointerRouter> router;
  std::unique_ptr<Fonts> fonts;
  std::unique_ptr<CornerCache> corners;
  Ref<TextField> focus;
  std::vector<Ref<RectTransform>> moved;
  int64_t layoutCount = 0;
  uint64_t shownChanges = 0;
  /// What `WidgetAt` last found, and what it depended on: a pointer that rests over an interface that stands still, as
  /// the hover does in most frames, finds the same again without looking through every widget on screen.
  struct LastFound {
    Vec2 point{0};
    const Object* except = nullptr;
    uint64_t widgetChanges = 0, shownChanges = 0;
    std::vector<Pose> canvasPoses;
    Ref<Object> found;
    bool any = false;
    bool known = false;  ///< Once it has looked at all.
  };
  mutable LastFound lastFound;
  mutable std::vector<Pose> canvasPoses;
};

}  // namespace kavit
