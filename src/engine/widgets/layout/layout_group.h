#pragma once

#include <vector>

#include "engine/widgets/layout/rect_transform.h"

namespace kavit {

enum class Flow {
  Row,
  Column,
  Stack,  ///< One over the other.
  Grid,   ///< Equal cells, row by row from the top left.
};

/// Places its object's children. Spare room goes to those that are `flexible`; missing room is taken from them first,
/// and then from whatever else can shrink, such as texts and scroll views.
class LayoutGroup final : public WidgetPart {
 public:
  Watched<Flow> flow = Flow::Column;
  Watched<Insets> padding;
  Watched<float> spacing = 0;
  Watched<Align> justify = Align::Start;  ///< Along a row or column.
  Watched<Align> items =
      Align::Stretch;  ///< Across it. Children of a fixed size are centred in place of being stretched.

  Watched<int> columns = 0;   ///< Of a grid. 0: as many as fit.
  Watched<Vec2> cellSize{0};  ///< Of a grid; cells widen to fill it. 0: that of the largest child.

  void AddSettings(Fingerprint& print) const override;
  Extent Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  bool RunsAlong(Axis axis) const { return flow == (axis == kAxisX ? Flow::Row : Flow::Column); }
  float Gaps(int count) const { return spacing * float(std::max(count - 1, 0)); }
  Extent Largest(Axis axis) const;
  void ArrangeAlong(Axis axis, float room);
  void ArrangeAcross(Axis axis, float room);
  void Grow(Axis axis, float room);
  float Shrink(Axis axis, float excess, bool flexibleOnes);

  float Cell(Axis axis) const;
  int ColumnsIn(float room) const;
  Extent MeasureGrid(Axis axis) const;
  void ArrangeGrid(Axis axis, float room);

  std::vector<float> lengths;
};

}  // namespace kavit
