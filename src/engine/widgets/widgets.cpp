/*
 * Finds the widgets under a screen point and drives layout, text focus and pointer input for a
 * list of canvases kept back to front. The hit queries share one walk that goes through that list,
 * and through the widgets each canvas shows, in reverse, so their answers hold for the last sort
 * and layout. A layout sorts the canvases first, then places each one and counts whether its order
 * or content changed. WidgetAt compares that count, among other things, to tell whether its last
 * answer still stands.
 */
#include "engine/widgets/widgets.h"

#include <ranges>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/layout/layout_pass.h"
#include "engine/widgets/pointer/listeners.h"
#include "engine/widgets/pointer/pointer_router.h"
#include "engine/widgets/text/text.h"

namespace kavit {
namespace {

// The clip is tested in canvas space and the rectangle in the widget's own. A scale of zero on
// either axis has no inverse, so it is turned away before the point is taken back through the
// pose.
bool Catches(const RectTransform& rect, Vec2 canvasPoint) {
  const Pose& pose = rect.CanvasPose();
  if (!rect.State().catchesPointer || !rect.State().clip.Contains(canvasPoint)) return false;
  if (pose.scale.x == 0 || pose.scale.y == 0 || rect.LocalRect().Empty()) return false;
  return rect.LocalRect().Contains(pose.InverseTransformPoint(canvasPoint)) && rect.HasPointerCatcher();
}

// A scroll view is ruled out before its listeners are looked at, so Controls leaves it out and the
// climb in PointToReach goes on past it.
bool IsControl(const Object& object) {
  if (object.Get<ScrollView>()) return false;
  return Listens<IClickListener>(object) || Listens<IPressListener>(object) || Listens<IDragListener>(object);
}

// A text field answers with its own text even when that is empty. For anything else, empty labels
// are passed over until one has text.
std::string TextOn(const Object& control) {
  if (const auto* field = control.Get<TextField>()) return field->text;
  for (const Text* label : control.GetAllInChildren<Text>()) {
    if (!label->text->empty()) return label->text;
  }
  return {};
}

}  // namespace

Widgets::Widgets()
    : router(std::make_unique<PointerRouter>(*this)),
      fonts(std::make_unique<Fonts>()),
      corners(std::make_unique<CornerCache>()) {}

Widgets::~Widgets() = default;

/// Front to back, until `visit` returns false.
template <class Visit>
void Widgets::VisitHits(Vec2 screenPoint, Visit&& visit) const {
  for (const Canvas* canvas : std::views::reverse(canvases)) {
    const Pose pose = canvas->ScreenPose();
    if (pose.scale.x == 0 || pose.scale.y == 0) continue;
    const Vec2 point = pose.InverseTransformPoint(screenPoint);
    // Most lie far from the point, which their reach tells at a glance.
    const std::vector<Rect>& reach = canvas->Reach();
    // The index is compared before it is lowered, so three entries are visited as 2, 1, 0 and an
    // empty list not at all.
    for (size_t index = reach.size(); index-- > 0;) {
      // One index serves both lists, so Reach and Shown must keep the same order and length.
      if (!reach[index].Contains(point)) continue;
      const RectTransform* rect = canvas->Shown()[index];
      if (rect && Catches(*rect, point) && !visit(rect->Owner(), *canvas)) return;
    }
  }
}

std::vector<Object*> Widgets::Raycast(Vec2 screenPoint) const {
  std::vector<Object*> hits;
  VisitHits(screenPoint, [&](Object& hit, const Canvas&) {
    hits.push_back(&hit);
    return true;
  });
  return hits;
}

Object* Widgets::WidgetAt(Vec2 screenPoint, const Object* except) const {
  // What catches the pointer changes only with a change that the layout sees, or with a canvas's place on the screen,
  // which a camera moves for those in the world.
  canvasPoses.clear();
  // The poses are gathered in a member that keeps its storage, and the swap below trades it for
  // the noted one, so a steady number of canvases needs no new allocation. Although const, this
  // method writes to both, so calls must not overlap on two threads.
  for (const Canvas* canvas : canvases) canvasPoses.push_back(canvas->ScreenPose());
  // A noted answer of null can mean two things, which `any` tells apart: nothing was there, which
  // may be given again, or the widget found has since gone, which calls for a new search.
  if (const LastFound& last = lastFound; last.known && last.point == screenPoint && last.except == except &&
                                         last.widgetChanges == WidgetChanges::Count() &&
                                         last.shownChanges == shownChanges && last.canvasPoses == canvasPoses &&
                                         (!last.any || last.found))
    return last.found.Ptr();

  Object* found = nullptr;
  VisitHits(screenPoint, [&](Object& hit, const Canvas&) {
    // A hit inside `except` leaves `found` null, which keeps the walk going to whatever lies
    // behind it.
    if (!except || !hit.IsWithin(*except)) found = &hit;
    return !found;
  });
  LastFound& noted = lastFound;
  noted.known = true;
  noted.point = screenPoint;
  noted.except = except;
  noted.widgetChanges = WidgetChanges::Count();
  noted.shownChanges = shownChanges;
  std::swap(noted.canvasPoses, canvasPoses);
  noted.found = found ? Ref<Object>(*found) : Ref<Object>();
  noted.any = found != nullptr;
  return found;
}

// The first hit decides, since the visit stops there: a backdrop in front gives false, and so does
// no hit at all.
bool Widgets::CoversWorldAt(Vec2 screenPoint) const {
  bool covers = false;
  VisitHits(screenPoint, [&](Object&, const Canvas& canvas) {
    covers = canvas.mode != CanvasMode::Backdrop;
    return false;
  });
  return covers;
}

// Lays out first, so that the rectangles and the reach points are those of the present state. A
// control that cannot be reached is still listed, with no point.
std::vector<ControlInfo> Widgets::Controls() {
  LayOut();
  std::vector<ControlInfo> controls;
  for (const Canvas* canvas : std::views::reverse(canvases)) {
    for (const RectTransform* rect : std::views::reverse(canvas->Shown())) {
      Object& object = rect->Owner();
      if (!IsControl(object)) continue;
      controls.push_back(
          {object, object.name, TextOn(object), rect->ScreenRect(), rect->State().interactable, PointToReach(object)});
    }
  }
  return controls;
}

std::optional<Vec2> Widgets::PointToReach(const Object& control) const {
  const auto* rect = control.Get<RectTransform>();
  const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
  if (!canvas || rect->State().clip.Empty() || rect->State().alpha <= 0) return std::nullopt;
  const Rect seen = rect->ScreenRect()
                        .Intersection(BoundsOf(rect->State().clip, canvas->ScreenPose()))
                        .Intersection({Vec2(0), ScreenSize()});
  if (seen.Empty()) return std::nullopt;

  // Shares of the visible part, centre first, then near each edge in case the centre is covered.
  // For a part from (100, 100) that is 200 by 50, the probes are (200, 125), (120, 125), (280,
  // 125), (200, 145) and (200, 105).
  for (const Vec2 share : {Vec2(0.5f, 0.5f), {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.9f}, {0.5f, 0.1f}}) {
    const Vec2 point = seen.min + seen.Size() * share;
    // A hit on a plain child climbs to the nearest control, so a label counts for the button
    // around it, while a control nested in another keeps the point for itself.
    const Object* hit = WidgetAt(point);
    while (hit && hit != &control && !IsControl(*hit)) hit = hit->Parent();
    if (hit == &control) return point;
  }
  return std::nullopt;
}

TextField* Widgets::Focus() const { return focus; }

void Widgets::SetFocus(TextField* field) {
  TextField* previous = focus;
  if (previous == field) return;
  // The new focus is stored before the two edit calls, so whatever they set off already reads it
  // from Focus.
  focus = field;
  // A field with the focus is drawn with its caret.
  WidgetChanges::Note();
  if (previous) previous->EndEdit();
  if (field) field->BeginEdit();
}

void Widgets::HandleInput(Input& input) {
  fonts->Trim();
  corners->Trim();
  for (const Keystroke& keystroke : input.Keystrokes()) {
    // Asked again for each keystroke, as one may end the edit; those left over then reach no
    // field.
    if (!focus) break;
    if (keystroke.text.empty()) {
      focus->Press(keystroke.chord);
    } else {
      focus->Type(keystroke.text);
    }
  }
  // Pointers come after keys, so a click that moves the focus affects only the keystrokes of later
  // calls.
  router->Route(input);
}

void Widgets::LayOut() {
  SortCanvases();
  for (Canvas* canvas : canvases) LayOut(*canvas);
  // Only now, so that the Esc or Enter that ended an edit is no key press to the rest of its frame.
  Service<Input>().SetTyping(focus);
}

void Widgets::LayOut(Canvas& canvas) {
  // Runs for each canvas, but the first run empties the list, so later ones ask only about moves
  // noted since.
  AskMoves();
  const uint64_t placings = canvas.Placings();
  layoutCount += LayoutPass(canvas).Run();
  // Adds one however many placings the pass made, and nothing if their count stood still.
  shownChanges += canvas.Placings() != placings;
}

void Widgets::NoteMove(RectTransform& rect) { moved.emplace_back(rect); }

void Widgets::AskMoves() {
  for (RectTransform* rect : moved)
    if (rect && rect->MovedSinceAsked()) WidgetChanges::Note();
  moved.clear();
}

void Widgets::AddCanvas(Canvas& canvas) {
  // Goes to the front end whatever its depth; the next LayOut sorts it into place.
  canvases.push_back(&canvas);
  ++shownChanges;
}

void Widgets::RemoveCanvas(Canvas& canvas) {
  std::erase(canvases, &canvas);
  ++shownChanges;
}

/// An insertion sort: stable, and free of allocation.
void Widgets::SortCanvases() {
  // Compared in turn, so sortingOrder matters only between canvases of the same mode and layer.
  const auto depth = [](const Canvas* canvas) {
    return std::tuple(canvas->mode, canvas->sortingLayer, canvas->sortingOrder);
  };
  for (auto next = canvases.begin(); next != canvases.end(); ++next) {
    // The place found lies after all equal depths, which keeps the sort stable. Depths 1, 3, 2
    // rotate once into 1, 2, 3 and count one change; a list already in order counts none, so
    // WidgetAt can keep its answer.
    const auto place = std::ranges::upper_bound(canvases.begin(), next, depth(*next), {}, depth);
    if (place == next) continue;
    std::rotate(place, next, next + 1);
    ++shownChanges;
  }
}

}  // namespace kavit
