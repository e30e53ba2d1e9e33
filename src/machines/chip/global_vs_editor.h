#pragma once

#include <array>
#include <span>

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/scene/services.h"

namespace kavit {

class GateBehaviour;
class GateDelete;
class SlowMotion;
class Template;
class VPChip;
struct GateSave;

struct GateTypeLook {
  std::string icon;
  Color color;
};

/// The panel in which a chip's diagram is drawn. The play scene has one, and time stands still while it is open.
class GlobalVSEditor final : public Component {
 public:
  std::vector<const Template*> gateIDs;   ///< A gate's kind is its place here.
  std::array<GateTypeLook, 5> typeLooks;  ///< By `GateType`.
  const Template* linePrefab = nullptr;
  Ref<Object> panel;                         ///< Shown only while the editor is open or shrinking away.
  Ref<Object> chipContainer, lineContainer;  ///< For the gates and for the wires, with one origin.
  Ref<GateDelete> gateDelete;
  Ref<SlowMotion> slowMotion;

  static GlobalVSEditor& Instance() { return Service<GlobalVSEditor>(); }

  /// Shows the chip's diagram.
  void Open(VPChip& chip);
  /// Gives the chip the diagram as it now is.
  void Close();
  bool IsOpen() const { return isOpen; }

  /// Null for a template that is not among the `gateIDs`, and while the editor is closed.
  GateBehaviour* AddGate(const Template* gate);

 private:
  void OnCreate() override;
  void SlideTo(float scale);
  void Restore(std::span<const GateSave> layout);
  std::vector<GateSave> Layout() const;

  Ref<VPChip> editedChip;
  bool isOpen = false;
};

}  // namespace kavit
