/*
 * Measures and places children in a row, column, stack or grid, one axis at a time. The layout
 * pass measures children before their parent, and finishes x before it measures y, so a grid can
 * count its rows from a width that is already settled. Along a row or column, `lengths` starts
 * with the preferred lengths, and `Grow` or `Shrink` adjusts them before the slots are handed out.
 * Across it, and in a stack, each child is fitted to the room by itself.
 */
#include "engine/widgets/layout/layout_group.h"

namespace kavit {
namespace {

/// How wide a grid of free columns asks to be, when nothing stretches it.
constexpr int kPreferredColumns = 4;
/// Keeps rounding from pushing the last cell of an exact fit into the next row.
constexpr float kSlack = 0.01f;

}  // namespace

void LayoutGroup::AddSettings(Fingerprint& print) const {
  print.Add(flow, padding, spacing, justify, items, columns, cellSize);
}

Extent LayoutGroup::Measure(Axis axis) {
  Extent extent;
  if (flow == Flow::Grid) {
    extent = MeasureGrid(axis);
  } else if (RunsAlong(axis)) {
    const auto& children = Frame().LaidOutChildren();
    extent.least = extent.preferred = Gaps(int(children.size()));
    for (const RectTransform* child : children) {
      extent.least += child->Measured(axis).least;
      extent.preferred += child->Measured(axis).preferred;
    }
  } else {
    extent = Largest(axis);
  }
  return {extent.least + padding->Total(axis), extent.preferred + padding->Total(axis)};
}

void LayoutGroup::Arrange(Axis axis) {
  const float room = Frame().ActualSize()[axis] - padding->Total(axis);
  if (flow == Flow::Grid) {
    ArrangeGrid(axis, room);
  } else if (RunsAlong(axis)) {
    ArrangeAlong(axis, room);
  } else {
    ArrangeAcross(axis, room);
  }
}

Extent LayoutGroup::Largest(Axis axis) const {
  Extent largest;
  for (const RectTransform* child : Frame().LaidOutChildren()) {
    largest.least = std::max(largest.least, child->Measured(axis).least);
    largest.preferred = std::max(largest.preferred, child->Measured(axis).preferred);
  }
  return largest;
}

void LayoutGroup::ArrangeAlong(Axis axis, float room) {
  const auto& children = Frame().LaidOutChildren();
  room -= Gaps(int(children.size()));
  lengths.clear();
  float wanted = 0;
  for (const RectTransform* child : children) wanted += lengths.emplace_back(child->Measured(axis).preferred);

  if (wanted <= room) {
    Grow(axis, room);
  } else {
    // Flexible children give way first, and the rest are asked only for what remains. If that is
    // still not enough, the children run past the end, as the start never moves before the
    // padding.
    Shrink(axis, Shrink(axis, wanted - room, true), false);
  }

  for (const float length : lengths) room -= length;
  float start = padding->Start(axis) + std::max(room, 0.0f) * AlignShare(justify);
  for (size_t i = 0; i < children.size(); ++i) {
    children[i]->SetSlot(axis, start, lengths[i]);
    start += lengths[i] + spacing;
  }
}

/// Flexible children get lengths in proportion to their weights, but none less than it prefers or more than it may.
void LayoutGroup::Grow(Axis axis, float room) {
  const auto& children = Frame().LaidOutChildren();
  // The total never falls as the factor rises, so halving can find the factor that fills the room.
  // In a room of 300, weights 1 and 2 with preferred lengths 150 and 50 settle at a factor of 75,
  // which gives 150 and 150.
  const auto fill = [&](double lengthPerWeight) {
    double total = 0;
    for (size_t i = 0; i < children.size(); ++i) {
      const RectTransform& child = *children[i];
      lengths[i] =
          Clamp(float(lengthPerWeight * child.flexible[axis]), child.Measured(axis).preferred, child.maxSize[axis]);
      total += lengths[i];
    }
    return total;
  };
  float lightest = RectTransform::kUnlimited;
  for (const RectTransform* child : children) {
    if (child->flexible[axis] > 0) lightest = std::min(lightest, child->flexible[axis]);
  }
  // With nothing flexible, the lengths stay as preferred and `justify` shares out the spare room.
  if (!IsFinite(lightest)) return;

  constexpr int kHalvings = 40;
  // At 0 all have their preferred lengths, which fit. At `high` even the lightest flexible child
  // would fill the room alone, unless its limit stops it.
  double low = 0, high = double(room) / lightest;
  for (int i = 0; i < kHalvings; ++i) {
    const double middle = (low + high) / 2;
    (fill(middle) > room ? high : low) = middle;
  }
  // The last factor tried may have been too large, whereas `low` is known to fit.
  fill(low);
}

/// Returns what is still too much.
float LayoutGroup::Shrink(Axis axis, float excess, bool flexibleOnes) {
  const auto& children = Frame().LaidOutChildren();
  const auto give = [&](size_t i) {
    return (children[i]->flexible[axis] > 0) == flexibleOnes ? lengths[i] - children[i]->Measured(axis).least : 0;
  };
  float total = 0;
  for (size_t i = 0; i < children.size(); ++i) total += give(i);
  if (total <= 0) return excess;
  const float taken = std::min(excess, total);
  // Each gives in proportion to what it can spare, so none falls below its least. For an excess of
  // 30, children that can spare 40 and 20 give 20 and 10.
  for (size_t i = 0; i < children.size(); ++i) lengths[i] -= give(i) * taken / total;
  return excess - taken;
}

void LayoutGroup::ArrangeAcross(Axis axis, float room) {
  const float share = items == Align::Stretch ? 0.5f : AlignShare(items);
  for (RectTransform* child : Frame().LaidOutChildren()) {
    const Extent& extent = child->Measured(axis);
    const bool stretches = child->flexible[axis] > 0 || (items == Align::Stretch && child->fitsContent[axis]);
    const float length = Clamp(room, extent.least, stretches ? child->maxSize[axis] : extent.preferred);
    // A child longer than the room makes the difference negative: when centred, a length of 60 in
    // a room of 50 starts 5 early and overhangs both sides equally.
    child->SetSlot(axis, padding->Start(axis) + (room - length) * share, length);
  }
}

float LayoutGroup::Cell(Axis axis) const { return cellSize[axis] > 0 ? cellSize[axis] : Largest(axis).preferred; }

int LayoutGroup::ColumnsIn(float room) const {
  if (columns > 0) return columns;
  // The last column has no gap after it, hence the added spacing: a room of 320 holds three cells
  // of 100 spaced by 10, as 330 / 110 is 3. The lower bound on the divisor covers cells without
  // size.
  return std::max(1, int((room + spacing + kSlack) / std::max(Cell(kAxisX) + spacing, 1.0f)));
}

Extent LayoutGroup::MeasureGrid(Axis axis) const {
  const int count = int(Frame().LaidOutChildren().size());
  const auto span = [&](int cells, float cell) { return float(cells) * cell + Gaps(cells); };
  if (axis == kAxisY) {
    const int across = ColumnsIn(Frame().ActualSize().x - padding->Total(kAxisX));
    // Rounds up to whole rows: 7 children in 3 columns take 3 rows, and no children take none.
    const float height = span((count + across - 1) / across, Cell(kAxisY));
    return {height, height};
  }
  if (columns > 0) return {span(columns, Largest(kAxisX).least), span(columns, Cell(kAxisX))};
  return {Cell(kAxisX), span(Clamp(count, 1, kPreferredColumns), Cell(kAxisX))};
}

void LayoutGroup::ArrangeGrid(Axis axis, float room) {
  const int across = ColumnsIn(Frame().ActualSize().x - padding->Total(kAxisX));
  // Columns share the whole width, so a cell can end up wider or narrower than `Cell` says; rows
  // keep its height.
  const float cell = axis == kAxisX ? (room - Gaps(across)) / float(across) : Cell(kAxisY);
  int index = 0;
  for (RectTransform* child : Frame().LaidOutChildren()) {
    const int place = axis == kAxisX ? index % across : index / across;
    child->SetSlot(axis, padding->Start(axis) + float(place) * (cell + spacing), cell);
    ++index;
  }
}

}  // namespace kavit
