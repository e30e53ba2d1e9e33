/*
 * Draws lines and trails as quads along a path, joined by mitres where the turn allows. Both kinds
 * end in DrawRibbon, which measures the path first, because width, colour and texture all follow
 * the share of the length covered. A line supplies its points, moved into the world if need be. A
 * trail rebuilds its path in LateUpdate from ageing marks, and its bounds and drawing use that
 * path until the next update.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace kavit {
namespace {

/// The cosine of the sharpest turn that is mitred. Beyond it, the mitre would be a long spike.
constexpr float kSharpestMitre = -0.5f;

/// The way from a joint of the path to the band's left edge, for a half width of 1. `other` may be zero.
Vec2 Mitre(Vec2 heading, Vec2 other) {
  const float turn = Dot(heading, other);
  // At a right angle `turn` is 0 and the result is 1.41 long, which keeps both edges half a width
  // from the path. Turns beyond 120 degrees get a square end, which also avoids dividing by zero
  // at a full reversal.
  return Perpendicular(turn > kSharpestMitre ? (other == Vec2(0) ? heading : (heading + other) / (1 + turn)) : heading);
}

}  // namespace

void RibbonRenderer::DrawRibbon(DrawList& list, std::span<const Vec2> path, bool closed) const {
  const int count = int(path.size()), segments = closed ? count : count - 1;
  if (count < 2 || widthMultiplier == 0) return;
  // Adding `count` lets -1 mean the last point, which a closed path needs at its first joint.
  const auto point = [&](int i) { return path[(i + count) % count]; };
  const auto heading = [&](int i) {
    // Past the ends of an open path the heading is zero, which makes `Mitre` cut the band off
    // square.
    return closed || (i >= 0 && i < segments) ? Normalized(point(i + 1) - point(i)) : Vec2(0);
  };
  float length = 0;
  for (int i = 0; i < segments; ++i) length += Distance(point(i), point(i + 1));
  // The shares below are divided by the length, so it must be neither zero nor infinite.
  if (length <= 0 || !IsFinite(length)) return;

  const float repeats = textureMode == LineTextureMode::Tile && sprite ? length / sprite.Size().x : 1;
  list.Use(sprite, material.get());
  const float pixel = 1 / list.PixelsPerUnit();
  // The band grows by half a pixel on each side for its soft edge, and the uv grows with it, so
  // the sprite keeps its size. For a width of 0.1 and a margin of 0.01, it runs from -0.1 to 1.1.
  const float margin = list.SmoothEdges(1) ? pixel / 2 : 0;
  const auto edges = [&](Vec2 at, Vec2 mitre, float share) {
    const float width = std::max(std::abs(widthMultiplier * Lerp(startWidth, endWidth, share)), pixel);
    const Vec2 side = mitre * (width / 2 + margin);
    const Color32 color = Lerp(startColor, endColor, share).ToBytes();
    return std::pair<Vertex, Vertex>{{at - side, {share * repeats, -margin / width}, color},
                                     {at + side, {share * repeats, 1 + margin / width}, color}};
  };

  float along = 0;
  for (int i = 0; i < segments; ++i) {
    // Neighbouring quads work out the same mitre for the joint they share, so they meet without a
    // gap.
    const auto [startRight, startLeft] = edges(point(i), Mitre(heading(i), heading(i - 1)), along / length);
    along += Distance(point(i), point(i + 1));
    const auto [endRight, endLeft] = edges(point(i + 1), Mitre(heading(i), heading(i + 1)), along / length);
    list.Quad({startRight, endRight, endLeft, startLeft});
  }
}

Rect RibbonRenderer::Widened(const Rect& pathBounds) const {
  // The longest mitre is twice the half width, hence the full width here.
  return pathBounds.Grown(Vec2(std::abs(widthMultiplier) * std::max(startWidth, endWidth)));
}

Rect LineRenderer::Bounds() const {
  const Rect bounds = BoundsOf(points);
  return Widened(useWorldSpace ? bounds : BoundsOf(bounds, DrawnPose(Owner())));
}

void LineRenderer::Draw(DrawList& list) {
  if (useWorldSpace) return DrawRibbon(list, points, loop);
  const Pose pose = DrawnPose(Owner());
  worldPoints.clear();
  for (const Vec2 point : points) worldPoints.push_back(pose.TransformPoint(point));
  DrawRibbon(list, worldPoints, loop);
}

void TrailRenderer::Clear() {
  marks.clear();
  path.clear();
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  Clear();
}

void TrailRenderer::LateUpdate() {
  for (Mark& mark : marks) mark.age += Time::Delta();
  const Vec2 head = Owner().Position();
  if (emitting && (marks.empty() || Distance(head, marks.back().position) >= minVertexDistance)) {
    marks.push_back({head, 0});
  }
  // One expired mark is kept, so that the tail can slide from it to the next.
  const auto living = std::ranges::find_if(marks, [&](const Mark& mark) { return mark.age < time; });
  // Kept in a variable because `erase` invalidates `living`.
  const bool allExpired = living == marks.end();
  marks.erase(marks.begin(), allExpired || living == marks.begin() ? living : living - 1);

  path.clear();
  if (allExpired) return;
  // A head that still sits on the newest mark is left out, as it would make a segment without a
  // direction.
  if (emitting && head != marks.back().position) path.push_back(head);
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) path.push_back(mark->position);
  // An expired first mark has a living one after it, or the path would have ended above. With a
  // `time` of 0.2 and ages of 0.25 and 0.15, the tail lies halfway between them.
  if (marks[0].age >= time) {
    path.back() = Lerp(marks[0].position, marks[1].position, InverseLerp(marks[0].age, marks[1].age, time));
  }
}

Rect TrailRenderer::Bounds() const { return Widened(BoundsOf(path)); }

void TrailRenderer::Draw(DrawList& list) { DrawRibbon(list, path, false); }

}  // namespace kavit
