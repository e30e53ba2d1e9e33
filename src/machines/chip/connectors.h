#pragma once

#include "engine/widgets/pointer/pointer_event.h"
#include "machines/wiring/mechanic.h"

namespace kavit {

class GateBehaviour;
class GateLine;
class IconView;

/// What a connector carries. An `Auto` input takes anything.
enum class GateType { Value, Text, Entity, Vector, Auto };

/// A place on a gate where a wire starts or ends.
class GateConnector : public Component {
 public:
  GateType type = GateType::Value;
  GateData gateData;
  Ref<IconView> icon;

  GateBehaviour& Gate() const;
  /// Changes its icon too.
  void SetType(GateType newType);

 private:
  void OnStart() override { SetType(type); }
};

/// Dragging from it draws a wire.
class GateOutput final : public GateConnector, public IDragListener {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Ref<GateLine> line;  ///< The loose one that is being drawn.
};

/// It takes one wire from another gate, and a click takes that away.
class GateInput final : public GateConnector, public IDropListener, public IClickListener {
 public:
  Ref<GateOutput> gateOutput;  ///< Its source, if any.

  /// Replaces the wire that it had.
  void Connect(GateOutput& output);
  void Disconnect();
  void RecieveData(const GateData& data);

  void OnDrop(const PointerEvent& event) override;
  void OnClick(const PointerEvent&) override { Disconnect(); }

 private:
  void OnDestroy() override { Disconnect(); }

  Ref<GateLine> line;
};

/// A wire of the diagram. It is red where the types do not match.
class GateLine final : public Component {
 public:
  Ref<GateOutput> gateOutput;
  Ref<GateInput> gateInput;
  Vec2 looseEnd{0};  ///< On the screen, while it has no input.

  static GateLine& Draw(GateOutput& from);

 private:
  void LateUpdate() override;
};

}  // namespace kavit
