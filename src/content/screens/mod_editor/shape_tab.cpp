#include <fmt/format.h>

#include <span>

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
  return {[=] { return collider->Offset(); }, [=](Vec2 to) { collider->SetOffset(mod_limit::Limited(to)); }};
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
/// A dot in the middle moves the shape, and one on each of `sides` drags that side while the opposite one stays.
Widget ResizeHandles(Ref<Collider> collider, Color color, std::span<const Vec2i> sides) {
  Children handles{PartHandle("Move shape", color, CenterOf(collider), Icon("open_with", 24))};
  for (const Vec2i side : sides) {
    handles.push_back(PartHandle(SideName(side), color, {
        [=] { return PointOnSide(ColliderBox(*collider), side); }, [=](Vec2 to) { DragColliderSide(*collider, side, to); }}));
  }
  return Area(handles);
}

/// A box is resized by its corners.
struct BoxColliderPreviewResizer {
  static Widget Handles(Ref<Collider> box, Color color) { return ResizeHandles(box, color, kCorners); }
};

/// A circle by its sides, so that it stays round. A capsule too, which lies down once it is wider than tall.
struct CircleColliderPreviewResizer {
  static Widget Handles(Ref<Collider> round, Color color) { return ResizeHandles(round, color, kSides); }
};

/// A polygon by its points, each numbered as in its row.
struct PolygonColliderPreviewResizer {
  static Widget Handles(Ref<PolygonCollider> polygon, Color color) {
    return ForEachPoint(Area(), polygon, [=](int i) {
      return PartHandle(fmt::format("Corner {}", i + 1), color, PointOf(polygon, i), Label(std::to_string(i + 1)).FontSize(18).Bold().Centered());
    });
  }
};

Widget Handles(Ref<Collider> collider, Color color) {
  if (const Ref<PolygonCollider> polygon = collider->As<PolygonCollider>()) return PolygonColliderPreviewResizer::Handles(polygon, color);
  if (KindOf(*collider) == ColliderKind::Box) return BoxColliderPreviewResizer::Handles(collider, color);
  return CircleColliderPreviewResizer::Handles(collider, color);
}

/// One point of a polygon: its place, and a button that takes it away while more than three are left.
struct PolygonPoint {
  static std::string SetText(int index) { return fmt::format("Point:{}", index + 1); }
  static Widget Row(Ref<PolygonCollider> polygon, int index) {
    const std::string name = SetText(index);
    return ui::Row({
        Caption(name).Width(96),
        NumberPair(name, "X", "Y", PointOf(polygon, index)).Grow(),
        IconButton("close", "Remove " + name, [=] { RemovePoint(*polygon, index); }).Small().Flat(),
    }).Gap(theme::kSmallGap);
  }
};

/// The points of a polygon, and a tool that adds one on the stage.
struct SetPolygonColliderSettings {
  static Widget Panel(Ref<PolygonCollider> polygon) {
    const Action add = [=] {
      StartTool(Widget("Point adder").With<PolygonPointAdder>([=](PolygonPointAdder& tool) { tool.polygonCollider = polygon; }),
                "Click where the new point should go.", "Cancel");
    };
    return Column({
        TextButton("Add a point", add).WithIcon("add_location"),
        ForEachPoint(Column().Gap(theme::kSmallGap), polygon, [=](int i) { return PolygonPoint::Row(polygon, i); }),
    }).Gap(theme::kSmallGap);
  }
};

/// The middle and the size of a box, or of a capsule, which is measured the same way.
struct SetBoxColliderSettings {
  static Widget Panel(Ref<Collider> collider) {
    const Bound<Vec2> size{[=] { return ColliderBox(*collider).Size(); }, [=](Vec2 to) { SetColliderBox(*collider, collider->Offset(), to); }};
    return Column({NumberPair("Middle", "X", "Y", CenterOf(collider)), NumberPair("Size", "Width", "Height", size)}).Gap(theme::kSmallGap);
  }
};

/// The middle and the radius of a circle.
struct SetCircleColliderSettings {
  static Widget Panel(Ref<Collider> collider) {
    const Bound<float> radius{[=] { return ColliderBox(*collider).Width() / 2; },
                              [=](float to) { SetColliderBox(*collider, collider->Offset(), Vec2(2 * to)); }};
    return Column({
        NumberPair("Middle", "X", "Y", CenterOf(collider)),
        ui::Row({Spacer(), Caption("Radius"), Number("Radius", radius)}).Gap(theme::kSmallGap),
    }).Gap(theme::kSmallGap);
  }
};

Widget Numbers(Ref<Collider> collider) {
  if (auto* polygon = collider->As<PolygonCollider>()) return SetPolygonColliderSettings::Panel(polygon);
  if (KindOf(*collider) == ColliderKind::Circle) return SetCircleColliderSettings::Panel(collider);
  return SetBoxColliderSettings::Panel(collider);
}

/// The collider's material, by its place in the list that files name materials by.
struct PhysicMaterialSelect {
  static Widget Dropdown(Ref<Collider> collider) {
    const auto& materials = ModContent::Instance().physicMaterials;
    std::vector<std::string> names;
    names.reserve(materials.size());
    // A name begins with two letters that say how the material behaves.
    for (const PhysicsMaterial* material : materials) names.emplace_back(material->name.substr(material->name.find(' ') + 1));
    return Choice(names, std::max(IndexOf(materials, collider->Material()), 0), [=, &materials](int index) {
      collider->SetMaterial(materials[index]);
    });
  }
};

Widget RowCard(const Ref<SelectColliderSettingsByDropdown>& row) {
  const Ref<Collider> collider = row->coll;
  return Card({
      Row({
          Swatch(Editor().ColliderColor(row->index)),
          Choice({"Box", "Circle", "Capsule", "Polygon"}, int(KindOf(*collider)), [row](int kind) {
            row->ChangeColliderType(ColliderKind(kind));
          }).Name("Kind").MinWidth(0).Grow(),
          IconButton("lock", "Lock", [row] { row->lockToggle = !row->lockToggle; }).Small().SelectWhen([row] { return row->lockToggle; }),
          IconButton("delete", "Remove shape", [row] { row->RemoveCollider(); }).Small().Danger(),
      }).Gap(theme::kSmallGap),
      Setting("Material", PhysicMaterialSelect::Dropdown(collider)),
      TextButton("Fit to the picture", [=] { FitCollider(*collider, Part().Require<SpriteRenderer>().sprite); }).WithIcon("crop_free"),
      Numbers(collider),
  }).Gap(theme::kSmallGap);
}

Widget ColliderSelectBox(const Ref<SelectColliderSettingsByDropdown>& row) {
  const Color color = Editor().ColliderColor(row->index);
  return Area({Outline(row->coll, color), Handles(row->coll, color).ShowWhen([row] { return !row->lockToggle; })}).Cover();
}

void AddColliderRow(Object& rows, CollidersInObject& list, int index) {
  CurrentScene().Assemble([&] {
    Object& object = rows.AddChild("Collider row");
    auto& row = object.Add<SelectColliderSettingsByDropdown>();
    row.collidersInObject = list;
    row.coll = list.colliders[index];
    row.index = index;
    RowCard(row).BuildOn(object);
    row.thisColliderSelectBox = Build(Stage().Owner(), ColliderSelectBox(row));
  });
}

}  // namespace

const Template kShapeTab{"Shape tab", [](Scene& scene) -> Object& {
  Object& tab = scene.Create();
  auto& list = tab.Add<CollidersInObject>();
  const auto fill = [&list](Object& rows) {
    list.onChanged.Subscribe(rows, [&list, &rows] {
      Editor().ApplyEditor();
      rows.DestroyChildren();
      for (int i = 0; i < std::ssize(list.colliders); ++i) AddColliderRow(rows, list, i);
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
