/*
 * Builds the templates of the chip gates in code and keeps them in one static table. A recipe
 * creates an object, adds the component that gives the gate its behaviour and hands the root to
 * `BuildGate`, which lays out sockets and face and makes the gate draggable. `AllGates` walks the
 * table in order, and `GateCategories` groups the same rows by category. Both hand out pointers
 * into the table, so a gate found through one has the same address in the other.
 */
#include "content/screens/chip_gates.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "machines/chip/gate_editing.h"
#include "machines/chip/gates.h"

namespace kavit {
namespace {

using namespace ui;
using Types = std::vector<GateType>;

constexpr GateType kValue = GateType::Value, kText = GateType::Text, kEntity = GateType::Entity,
                   kVector = GateType::Vector, kAny = GateType::Auto;
constexpr float kGateWidth = 16 * kGateGrid;

// clang-format off
template <class Connector>
Widget Connectors(const std::string& name, const Types& types) {
  // An empty list still gives a column, so a gate without inputs, such as Constant, keeps all
  // three parts of its row.
  Children sockets;
  for (const GateType type : types) {
    sockets.push_back(Stack({Icon("", 28)}).Name(name).Size(theme::kSmallControl, theme::kSmallControl).Padding({10, 10})
        .Background(theme::kWell, theme::kSmallControl / 2).With<Connector>([type](Connector& connector) {
          connector.type = type;
          // The icon is looked up among the socket's children, so the `Stack` above has to keep
          // its `Icon`.
          connector.icon = connector.Owner().template GetInChildren<IconView>();
        }));
  }
  return Column(sockets).Gap(theme::kSmallGap).Justify(Align::Center);
}

/// Inputs at the left, outputs at the right, and `face` between them.
void BuildGate(Object& root, const Types& inputs, const Widget& face, const Types& outputs) {
  // Only the face grows, so the sockets keep their width whatever the name. The pivot is the top
  // left corner: a gate with more sockets extends downwards from its position.
  Row({Connectors<GateInput>("Input", inputs), face.Grow(), Connectors<GateOutput>("Output", outputs)})
      .Width(kGateWidth).Padding({theme::kSmallGap, theme::kGap}).Gap(theme::kSmallGap).Background(theme::kControl)
      .Set<Image>([](Image& box) { box.outlineColor = theme::kLine; })
      .Set<RectTransform>([](RectTransform& rect) { rect.pivot = {0, 1}; })
      .With<CanvasGroup>().With<GateDrag>().BuildOn(root);
}

Widget GateName(const std::string& name) { return Paragraph(name).Bold().Centered(); }

Template::Recipe Operation(std::string name, Types inputs, Types outputs) {
  // Captures by value, because the recipe runs long after the arguments of `Operation` are gone.
  return [=](Scene& scene) -> Object& {
    Object& root = scene.Create();
    root.Add<GateBehaviour>();
    BuildGate(root, inputs, GateName(name), outputs);
    return root;
  };
}

Object& InputValue(Scene& scene) {
  Object& root = scene.Create();
  // The component must exist before the face is described, since `Into` stores the label in its
  // `text`.
  BuildGate(root, {}, GateName("").Into(root.Add<InputValueGate>().text), {kValue});
  return root;
}

Object& Display(Scene& scene) {
  Object& root = scene.Create();
  const Widget screen = Row({Label().Into(root.Add<DisplayGate>().text)}).Height(theme::kSmallControl)
      .Padding({theme::kGap, 0}).Background(theme::kWell);
  BuildGate(root, {kAny}, Column({GateName("Display"), screen}).Gap(theme::kSmallGap), {});
  return root;
}

Object& Constant(Scene& scene) {
  Object& root = scene.Create();
  auto& gate = root.Add<ConstantGate>();
  const Widget field = Field("Value", "0", [&gate](const std::string&) { gate.OnEdit(); }).Width(240).Into(gate.inputField);
  BuildGate(root, {}, Column({GateName("Constant"), field}).Gap(theme::kSmallGap), {kValue});
  return root;
}

struct GateKind {
  GateKind(std::string category, std::string name, Template::Recipe recipe)
      : category(std::move(category)), gate(std::move(name), std::move(recipe)) {}
  // `name` is not moved, because it is used twice: as the template's name and as the title on the
  // gate's face.
  GateKind(std::string category, const std::string& name, Types inputs, Types outputs)
      : GateKind(std::move(category), name, Operation(name, std::move(inputs), std::move(outputs))) {}

  std::string category;
  Template gate;
};

// The position of a row is its index in `AllGates`: Add has index 3, and a row inserted above it
// would make that 4 and shift all that follow. Categories appear in the order of their first rows.
const GateKind kGates[] = {
    {"Basic", "Input value", InputValue},
    {"Basic", "Display", Display},
    {"Basic", "Constant", Constant},
    {"Arithmetic", "Add", {kValue, kValue}, {kValue}},
    {"Arithmetic", "Subtract", {kValue, kValue}, {kValue}},
    {"Arithmetic", "Multiply", {kValue, kValue}, {kValue}},
    {"Arithmetic", "Divide", {kValue, kValue}, {kValue}},
    {"Logic", "And", {kValue, kValue}, {kValue}},
    {"Logic", "Or", {kValue, kValue}, {kValue}},
    {"Logic", "Not", {kValue}, {kValue}},
    {"Logic", "Equal", {kAny, kAny}, {kValue}},
    {"Logic", "Greater than", {kValue, kValue}, {kValue}},
    {"Text", "Join text", {kText, kText}, {kText}},
    {"Text", "To text", {kAny}, {kText}},
    {"Things", "Find by name", {kText}, {kEntity}},
    {"Things", "Position", {kEntity}, {kVector}},
    {"Vectors", "Make vector", {kValue, kValue, kValue}, {kVector}},
    {"Vectors", "Split vector", {kVector}, {kValue, kValue, kValue}},
};
// clang-format on

}  // namespace

// The pointers lead into static storage, so the caller does not own them.
std::vector<const Template*> AllGates() {
  std::vector<const Template*> all;
  for (const GateKind& kind : kGates) all.push_back(&kind.gate);
  return all;
}

std::vector<GatesType> GateCategories() {
  std::vector<GatesType> categories;
  for (const GateKind& kind : kGates) {
    // The first row of a category finds nothing and appends a new group; the later ones join it,
    // even if other rows lie between. `insert` may move the elements, so its returned iterator
    // replaces the old one.
    auto category = std::ranges::find(categories, kind.category, &GatesType::name);
    if (category == categories.end()) category = categories.insert(category, {kind.category});
    category->gates.push_back(&kind.gate);
  }
  return categories;
}

}  // namespace kavit
