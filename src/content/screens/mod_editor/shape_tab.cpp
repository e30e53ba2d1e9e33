#include <fmt/format.h>

#include "content/screens/mod_editor/editor_kit.h"
#include "content/screens/mod_editor/tabs.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/drawing/painter.h"
#include "mods/editor/colliders_in_object.h"
#include "mods/editor/stage_tools.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/mod_limits.h"

namespace kavit::mod_editor {
namespace {

constexpr Vec2i kCorners[]{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr Vec2i kSides[]{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// Keeps `count` children in the container, which are made anew whenever that changes.
Widget Following(const Widget& container, std::function<int()> count, std::function<Widget(int)> child) {
  return container.EveryFrame([=, shown = -1](Object& object) mutable {
    if (std::exchange(shown, count()) == count()) return;
    object.DestroyChildren();
    for (int i = 0; i < shown; ++i) Build(object, child(i));
  });
}

Bound<Vec2> PointOf(Ref<PolygonCollider> polygon, int index) {
  // A removed point's row and handle are asked once more before they go.
  return {
      [=] { return index < std::ssize(polygon->Points()) ? polygon->Points()[index] + polygon->Offset() : Vec2(0); },
      [=](Vec2 to) { MovePoint(*polygon, index, to); }};
}

Bound<Vec2> CenterOf(Ref<Collider> collider) {
  return {[=] { return collider->Offset(); }, [=](Vec2 to) { collider->SetOffset(to); }};
}

Widget ForEachPoint(const Widget& container, Ref<PolygonCollider> polygon, std::function<Widget(int)> child) {
  return Following(
      container, [=] { return int(polygon->Points().size()); }, std::move(child));
}

Widget Outline(Ref<Collider> collider, Color color) {
  return Area().With<ViewDrawing>([=](ViewDrawing& drawing) {
    drawing.draw = [=](Painter& painter, const PanZoomView& view) {
      Polygon line = ColliderOutline(*collider);
      for (Vec2& point : line) point = view.ToLocal(collider->Owner().TransformPoint(point));
      for (const auto& [width, ink] : {std::pair(7.0f, theme::kPanel), std::pair(3.0f, color)})
        for (size_t i = 0; i < line.size(); ++i) painter.Line(line[i], line[(i + 1) % line.size()], width, ink);
    };
  });
}

// clang-format off
Widget Handles(Ref<Collider> collider, Color color) {
  if (const Ref<PolygonCollider> polygon = collider->As<PolygonCollider>()) {
    return ForEachPoint(Area(), polygon, [=](int i) {
      return PartHandle(fmt::format("Corner {}", i + 1), color, PointOf(polygon, i), Label(std::to_string(i + 1)).FontSize(18).Bold().Centered());
    });
  }
  Children handles{PartHandle("Move shape", color, CenterOf(collider), Icon("open_with", 24))};
  for (const Vec2i side : KindOf(*collider) == ColliderKind::Box ? kCorners : kSides) {
    handles.push_back(PartHandle(SideName(side), color, {
        [=] { return PointOnSide(ColliderBox(*collider), side); }, [=](Vec2 to) { DragColliderSide(*collider, side, to); }}));
  }
  return Area(handles);
}

Widget PolygonSettings(Ref<PolygonCollider> polygon) {
  const Action add = [=] {
    StartTool(Widget("Point adder").With<PolygonPointAdder>([=](PolygonPointAdder& tool) { tool.polygonCollider = polygon; }),
              "Click where the new point should go.", "Cancel");
  };
  return Column({
      TextButton("Add a point", add).WithIcon("add_location"),
      ForEachPoint(Column().Gap(theme::kSmallGap), polygon, [=](int i) {
        const std::string name = fmt::format("Point:{}", i + 1);
        return Row({
            Caption(name).Width(96),
            NumberPair(name, "X", "Y", PointOf(polygon, i)).Grow(),
            IconButton("close", "Remove " + name, [=] { RemovePoint(*polygon, i); }).Small().Flat(),
        }).Gap(theme::kSmallGap);
      }),
  }).Gap(theme::kSmallGap);
}

Widget Numbers(Ref<Collider> collider) {
  if (auto* polygon = collider->As<PolygonCollider>()) return PolygonSettings(polygon);
  const Bound<Vec2> size{[=] { return ColliderBox(*collider).Size(); }, [=](Vec2 to) { SetColliderBox(*collider, collider->Offset(), to); }};
  const Bound<float> radius{[=] { return size.get().x / 2; }, [=](float to) { size.set(mod_limit::Limited(Vec2(2 * to))); }};
  return Column({
      NumberPair("Middle", "X", "Y", CenterOf(collider)),
      KindOf(*collider) == ColliderKind::Circle ? Row({Spacer(), Caption("Radius"), Number("Radius", radius)}).Gap(theme::kSmallGap)
                                                : NumberPair("Size", "Width", "Height", size),
  }).Gap(theme::kSmallGap);
}

Widget MaterialChoice(Ref<Collider> collider) {
  const auto& materials = ModContent::Instance().physicMaterials;
  std::vector<std::string> names;
  names.reserve(materials.size());
  // A name begins with two letters that say how the material behaves.
  for (const PhysicsMaterial* material : materials) names.emplace_back(material->name.substr(material->name.find(' ') + 1));
  return Choice(names, std::max(IndexOf(materials, collider->Material()), 0), [=, &materials](int index) {
    collider->SetMaterial(materials[index]);
  });
}

Widget ColliderRow(CollidersInObject& list, int index) {
  const Ref<Collider> collider = list.colliders[index];
  const Color color = Editor().ColliderColor(index);
  const auto locked = std::make_shared<bool>(false);
  const Widget row = Card({
      Row({
          Swatch(color),
          Choice({"Box", "Circle", "Capsule", "Polygon"}, int(KindOf(*collider)), [=, &list](int kind) {
            list.ChangeColliderType(*collider, ColliderKind(kind));
          }).Name("Kind").MinWidth(0).Grow(),
          IconButton("lock", "Lock", [=] { *locked = !*locked; }).Small().SelectWhen([=] { return *locked; }),
          IconButton("delete", "Remove shape", [=, &list] { list.RemoveCollider(*collider); }).Small().Danger(),
      }).Gap(theme::kSmallGap),
      Setting("Material", MaterialChoice(collider)),
      TextButton("Fit to the picture", [=] { FitCollider(*collider, Part().Require<SpriteRenderer>().sprite); }).WithIcon("crop_free"),
      Numbers(collider),
  }).Gap(theme::kSmallGap);
  return WithOverlay(row, Area({Outline(collider, color), Handles(collider, color).ShowWhen([=] { return !*locked; })}));
}

}  // namespace

const Template kShapeTab{"Shape tab", [](Scene& scene) -> Object& {
  Object& tab = scene.Create();
  auto& list = tab.Add<CollidersInObject>();
  const auto fill = [&list](Object& rows) {
    list.onChanged.Subscribe(rows, [&list, &rows] {
      Editor().ApplyEditor();
      rows.DestroyChildren();
      for (int i = 0; i < std::ssize(list.colliders); ++i) Build(rows, ColliderRow(list, i));
    });
  };
  Tab("What it collides with, and so what it weighs. Drag the dots on the picture. A polygon follows any outline.", {
      PartChoice(),
      Column().Do(fill),
      Hint("Without a shape it falls through the floor.").Ink(theme::kAccent).ShowWhen([&list] { return list.colliders.empty(); }),
      TextButton("Add a shape", [&list] { list.AddCollider(); }).WithIcon("add"),
  }).BuildOn(tab);
  Stage().ShowSelected();
  return tab;
}};
// clang-format on

}  // namespace kavit::mod_editor
