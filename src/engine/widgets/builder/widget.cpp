/*
 * Implements Widget as a recipe: a chain of steps that is replayed on an Object to give it its
 * frame, components and children. Every modifier goes through Do, which leaves the original alone
 * and returns a copy with one more step, so a widget can be kept, varied and built repeatedly.
 * Build adds an empty object to a parent or scene and runs the chain on it from the first step to
 * the last. Later steps therefore see, and may override, what earlier ones did.
 */
#include "engine/widgets/builder/widget.h"

#include "engine/scene/scene.h"
#include "engine/widgets/layout/layout_group.h"

namespace kavit::ui {
namespace {

RectTransform& FrameOf(Object& object) { return object.GetOrAdd<RectTransform>(); }

bool IsStretched(const RectTransform& rect, Axis axis) { return rect.anchorMin[axis] != rect.anchorMax[axis]; }

// Undoes a stretch on this axis first, as a fixed length needs both anchors at one point; the
// pivot serves as that point.
void Fix(RectTransform& rect, Axis axis, float length) {
  if (IsStretched(rect, axis)) {
    rect.anchorMin.SetAt(axis, rect.pivot[axis]);
    rect.anchorMax.SetAt(axis, rect.pivot[axis]);
    rect.flexible.SetAt(axis, 0);
  }
  rect.fitsContent.SetAt(axis, false);
  rect.size.SetAt(axis, length);
  // Lowers a minimum that would defeat the length: with a minimum of 48, a width of 20 makes it
  // 20, while a width of 100 leaves it at 48.
  rect.minSize.SetAt(axis, std::min(rect.minSize[axis], length));
}

/// The anchors serve outside a layout group, and the flexible size inside one.
void FillAxis(RectTransform& rect, Axis axis, float margin) {
  // Keeps the larger margin, so Fill() after a Dock with margin 16 still stays 16 from the edges.
  rect.Stretch(axis, std::max(margin, *rect.parentMargin));
  rect.fitsContent.SetAt(axis, true);
  rect.flexible.SetAt(axis, 1);
}

}  // namespace

/// A list that grows at its end and is shared between copies.
struct Widget::Instruction {
  std::shared_ptr<const Instruction> previous;
  std::function<void(Object&)> step;

  void Run(Object& object) const {
    // Goes back to the first step before running its own, so the steps run in the order they were
    // chained.
    if (previous) previous->Run(object);
    step(object);
  }
};

Widget::Widget() = default;
Widget::Widget(const Widget&) = default;
Widget& Widget::operator=(const Widget&) = default;
Widget::~Widget() = default;

Widget::Widget(std::string name)
    : last(std::make_shared<Instruction>(nullptr, [name = std::move(name)](Object& object) {
        // Gives a name only to an object without one, so building onto an existing object keeps
        // its name. Name() overwrites it regardless.
        if (object.name.empty()) object.name = name;
        FrameOf(object).fitsContent = {true, true};
      })) {}

Widget Widget::Do(std::function<void(Object&)> step) const {
  Widget changed = *this;
  // A default-made Widget has no steps and gains none here, so it stays empty through any chain of
  // calls.
  if (last) changed.last = std::make_shared<Instruction>(last, std::move(step));
  return changed;
}

Widget Widget::Name(std::string name) const {
  Widget changed = Do([name = std::move(name)](Object& object) { object.name = name; });
  changed.named = true;
  return changed;
}

Widget Widget::Tag(std::string tag) const {
  return Do([tag = std::move(tag)](Object& object) { object.tag = tag; });
}

// Holds the field by reference, so the field must outlive every build. Building the widget twice
// leaves the second object in it.
Widget Widget::Into(Ref<Object>& field) const {
  return Do([&field](Object& object) { field = object; });
}

Widget Widget::Width(float width) const {
  return Do([=](Object& object) { Fix(FrameOf(object), kAxisX, width); });
}

Widget Widget::Height(float height) const {
  return Do([=](Object& object) { Fix(FrameOf(object), kAxisY, height); });
}

Widget Widget::Size(float width, float height) const { return Width(width).Height(height); }

Widget Widget::MinWidth(float width) const {
  return Do([=](Object& object) { FrameOf(object).minSize.SetAt(kAxisX, width); });
}

Widget Widget::MinHeight(float height) const {
  return Do([=](Object& object) { FrameOf(object).minSize.SetAt(kAxisY, height); });
}

Widget Widget::MaxWidth(float width) const {
  return Do([=](Object& object) { FrameOf(object).maxSize.SetAt(kAxisX, width); });
}

Widget Widget::MaxHeight(float height) const {
  return Do([=](Object& object) { FrameOf(object).maxSize.SetAt(kAxisY, height); });
}

// The parent is looked up when the step runs, since the widget does not know where it will be put.
// A row grows its child's width only and a column its height only; elsewhere both grow.
Widget Widget::Grow(float weight) const {
  return Do([=](Object& object) {
    const auto* group = object.Parent() ? object.Parent()->Get<LayoutGroup>() : nullptr;
    if (!group || group->flow != Flow::Column) FrameOf(object).flexible.SetAt(kAxisX, weight);
    if (!group || group->flow != Flow::Row) FrameOf(object).flexible.SetAt(kAxisY, weight);
  });
}

Widget Widget::Fill(float margin) const { return FillWidth(margin).FillHeight(margin); }

Widget Widget::FillWidth(float margin) const {
  return Do([=](Object& object) { FillAxis(FrameOf(object), kAxisX, margin); });
}

Widget Widget::FillHeight(float margin) const {
  return Do([=](Object& object) { FillAxis(FrameOf(object), kAxisY, margin); });
}

Widget Widget::Dock(Side side, float margin) const {
  return Do([=](Object& object) {
    RectTransform& rect = FrameOf(object);
    rect.ignoresLayout = true;
    rect.parentMargin = margin;
    // Takes the sides as a grid of three to a row. Value 5 gives (2, 1) / 2 = (1, 0.5), so the
    // order of the values in Side matters.
    rect.pivot = Vec2(int(side) % 3, 2 - int(side) / 3) / 2.0f;
    // Moves inwards from the edge: with margin 10, pivot 1 gives -10, pivot 0 gives 10 and pivot
    // 0.5 gives 0.
    rect.anchoredPosition = margin * (1.0f - 2.0f * *rect.pivot);
    for (const Axis axis : {kAxisX, kAxisY}) {
      // An axis stretched by an earlier Fill stays stretched, with the new margin; otherwise both
      // anchors go to the pivot.
      if (IsStretched(rect, axis)) {
        rect.Stretch(axis, margin);
      } else {
        rect.anchorMin.SetAt(axis, rect.pivot[axis]);
        rect.anchorMax.SetAt(axis, rect.pivot[axis]);
      }
    }
  });
}

// Fill must come first, so that Dock finds both axes stretched and keeps them so.
Widget Widget::Cover(float margin) const { return Fill().Dock(Side::Center, margin); }

// Adds to the position, so it belongs after Dock, which assigns it anew.
Widget Widget::Offset(float x, float y) const {
  return Do([=](Object& object) { FrameOf(object).anchoredPosition += Vec2(x, y); });
}

Widget Widget::Padding(Insets padding) const {
  return Set<LayoutGroup>([=](LayoutGroup& group) { group.padding = padding; });
}

Widget Widget::Gap(float gap) const {
  return Set<LayoutGroup>([=](LayoutGroup& group) { group.spacing = gap; });
}

Widget Widget::Justify(Align align) const {
  return Set<LayoutGroup>([=](LayoutGroup& group) { group.justify = align; });
}

Widget Widget::Items(Align align) const {
  return Set<LayoutGroup>([=](LayoutGroup& group) { group.items = align; });
}

// Children are built at this point in the chain, so steps chained after Add can search for them
// and steps before it cannot. Empty widgets are skipped, which lets callers pass optional parts.
Widget Widget::Add(std::vector<Widget> children) const {
  return Do([children = std::move(children)](Object& object) {
    for (const Widget& child : children) {
      if (child) Build(object, child);
    }
  });
}

Widget Widget::Clip() const {
  return Do([](Object& object) { FrameOf(object).clipsChildren = true; });
}

void Widget::BuildOn(Object& object) const {
  if (last) CurrentScene().Assemble([&] { last->Run(object); });
}

// Relies on Assemble having run the function by the time it returns, as built is read straight
// after. These calls nest: BuildOn opens another, and so does each child that Add builds.
Object& Build(Object& parent, const Widget& widget) {
  Object* built = nullptr;
  CurrentScene().Assemble([&] { widget.BuildOn(*(built = &parent.AddChild({}))); });
  return *built;
}

Object& Build(Scene& scene, const Widget& widget) {
  Object* built = nullptr;
  scene.Assemble([&] { widget.BuildOn(*(built = &scene.Create())); });
  return *built;
}

}  // namespace kavit::ui
