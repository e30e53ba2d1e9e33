/*
 * Lets the player wire gates together and draws the wires. Dragging from an output draws a loose
 * line; dropping it on an input makes that input remember the output and draw a line of its own.
 * Each line then places itself anew every frame from the connectors at its ends.
 */
#include "machines/chip/connectors.h"

#include "engine/scene/template.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "machines/chip/gates.h"
#include "machines/chip/global_vs_editor.h"

namespace kavit {
namespace {

constexpr Color kMismatch{0.6f, 0, 0, 1};

/// Adds up local positions, since the panel's own scale passes through zero.
Vec2 PlaceOnSheet(const GateConnector& connector) {
  // The walk climbs from the connector to its gate and adds the gate's own place last counted
  // once: a gate at (100, 50) with a connector at (20, -5) inside it gives (120, 45).
  const Object& gate = connector.Gate().Owner();
  Vec2 place = gate.Require<RectTransform>().anchoredPosition;
  for (const Object* part = &connector.Owner(); part != &gate; part = part->Parent()) place += part->LocalPosition();
  return place;
}

}  // namespace

GateBehaviour& GateConnector::Gate() const { return *Owner().GetInParents<GateBehaviour>(); }

void GateConnector::SetType(GateType newType) {
  type = newType;
  const GateTypeLook& look = GlobalVSEditor::Instance().typeLooks[int(type)];
  icon->icon = look.icon;
  icon->color = look.color;
}

void GateOutput::OnBeginDrag(const PointerEvent&) { line = GateLine::Draw(*this); }

void GateOutput::OnDrag(const PointerEvent& event) {
  if (line) line->looseEnd = event.position;
}

void GateOutput::OnEndDrag(const PointerEvent&) {
  // The loose line goes even after a successful drop, since `Connect` has drawn another for the
  // input.
  if (line) line->Owner().Destroy();
}

void GateInput::Connect(GateOutput& output) {
  // Removes the old line first; overwriting `line` alone would leave it on the sheet.
  Disconnect();
  gateOutput = output;
  line = GateLine::Draw(output);
  line->gateInput = this;
}

void GateInput::Disconnect() {
  if (line) line->Owner().Destroy();
  gateOutput = nullptr;
  gateData = {};
}

void GateInput::RecieveData(const GateData& data) {
  gateData = data;
  Gate().UpdateStatus();
}

void GateInput::OnDrop(const PointerEvent& event) {
  auto* output = event.dragged ? event.dragged->Get<GateOutput>() : nullptr;
  // An output of the same gate is refused, but a mismatch of types is not: that wire is made and
  // shown in red.
  if (output && &output->Gate() != &Gate()) Connect(*output);
}

GateLine& GateLine::Draw(GateOutput& from) {
  const GlobalVSEditor& editor = GlobalVSEditor::Instance();
  auto& line = Instantiate(*editor.linePrefab, {.parent = editor.lineContainer}).Require<GateLine>();
  line.gateOutput = from;
  return line;
}

void GateLine::LateUpdate() {
  if (!gateOutput) return Owner().Destroy();
  auto& rect = Owner().Require<RectTransform>();
  const Vec2 from = PlaceOnSheet(*gateOutput);
  const Vec2 to = gateInput ? PlaceOnSheet(*gateInput) : rect.Parent()->ScreenToLocal(looseEnd);
  rect.anchoredPosition = from;
  // The image is stretched along x and then turned: from (0, 0) to (30, 40) it is 50 long.
  rect.size.SetAt(kAxisX, Distance(from, to));
  Owner().SetLocalAngle(AngleOf(to - from));

  // `Auto` is excused only on the input's side. A loose line always fits.
  const bool fits = !gateInput || gateInput->type == GateType::Auto || gateInput->type == gateOutput->type;
  Owner().Require<Image>().color = fits ? kWhite : kMismatch;
}

}  // namespace kavit
