#pragma once

#include "machines/wiring/mechanic.h"

namespace kavit {

/// Where an input of a gate is wired from.
struct GateConnection {
  int conId = -1;  ///< The sending gate's place in the diagram; -1 without a wire.
  int conOrd = 0;  ///< Which of that gate's outputs.

  bool operator==(const GateConnection&) const = default;
};

/// One gate of a chip's diagram.
struct GateSave {
  int index = 0;  ///< Its kind: a place in `GlobalVSEditor::gateIDs`.
  Vec2 pos{0};
  std::vector<std::string> gateDatas;  ///< For a constant, its text.
  std::vector<GateConnection> conIns;  ///< One for each input.

  bool operator==(const GateSave&) const = default;
};

/// A chip. As a machine it only passes its activation on.
class VPChip final : public Mechanic {
 public:
  std::vector<GateSave> gatesSave;  ///< The diagram that the chip editor shows. It is neither run nor saved.
  Ref<Object> indicator;

 private:
  void GetOutputData() override { indicator->SetActive(IsOn()); }
};

}  // namespace kavit
