#include "content/maps/terrain.h"

#include <algorithm>

#include "content/maps/map_kit.h"
#include "core/tags.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "saves/maps/map_loader.h"

namespace kavit {
namespace {

constexpr float kSegmentLength = 0.8f, kCragLength = 1.6f, kCragHeight = 0.35f;
constexpr float kBedrock = -60;
/// Colliders keep a skin around them, over which things would seem to hover.
constexpr float kSkin = 0.02f;
constexpr float kStainDepth = 0.4f;
/// Each piece of ground reaches under its neighbours near the top, its sides leaning outward. A thing let go inside
/// the ground is pushed out through the nearest side; where two pieces meet, upright sides would push it both ways at
/// once and let it slip down between them, while leaning ones push it up, back out of the ground.
constexpr float kFlare = 0.5f, kFlareDepth = 8;

int SegmentCount(Vec2 from, Vec2 to, float length) { return std::max(int(Distance(from, to) / length), 2); }

/// Upright strips between each point of `line` and the height `other`.
Mesh Curtain(const std::vector<Vec2>& line, float other) {
  Mesh mesh;
  for (Vec2 point : line) mesh.vertices.insert(mesh.vertices.end(), {point, {point.x, other}});
  for (uint32_t i = 0; i + 3 < mesh.vertices.size(); i += 2)
    mesh.triangles.insert(mesh.triangles.end(), {i, i + 1, i + 2, i + 1, i + 2, i + 3});
  return mesh;
}

void AddFill(Object& map, Object& ground, const Terrain& terrain) {
  auto& fill = ground.Add<MeshRenderer>();
  fill.sprite = LoadSprite(terrain.kind.fill);
  fill.sortingOrder = kGroundOrder;
  Mesh& mesh = fill.EditMesh() = Curtain(terrain.profile.Points(), kBedrock);
  for (Vec2 vertex : mesh.vertices) mesh.uvs.push_back(vertex / fill.sprite.Size());
  map.Require<MapController>().spritesToRepaint.push_back(fill);
}

void AddCrust(Object& ground, const Terrain& terrain) {
  auto& crust = ground.Add<LineRenderer>();
  crust.sprite = LoadSprite(terrain.kind.crust);
  crust.textureMode = LineTextureMode::Tile;
  crust.widthMultiplier = crust.sprite.Size().y;
  crust.sortingOrder = kGroundOrder + 1;
  crust.useWorldSpace = false;
  crust.points = terrain.profile.Points();
}

/// The outer top corners of the ground built so far on a map, with the span of the piece at each, so that ground
/// built later against one of them can reach under it.
class GroundEnds final : public Component {
 public:
  struct End {
    Vec2 corner;
    Vec2 span;  ///< Of the piece of ground at that corner.
  };
  std::vector<End> ends;

  const End* At(Vec2 corner) const {
    const auto found =
        std::ranges::find_if(ends, [corner](const End& end) { return Distance(end.corner, corner) < 1e-3f; });
    return found == ends.end() ? nullptr : &*found;
  }
};

/// Whether a side leaning out by `flare` stays below a top of this `span`: a steeper top would leave it standing out.
bool IsGentle(Vec2 span, float flare) { return flare * std::abs(span.y) < 0.5f * kFlareDepth * span.x; }

/// How far a piece of ground may reach under its neighbour on one side: not at all at the end of the ground, nor under
/// a neighbour whose top is lower or too steep, where the leaning side would stand out of the ground.
float Flare(Vec2 corner, Vec2 neighbourTop, Vec2 neighbourSpan) {
  const float flare = std::min(kFlare, neighbourSpan.x);
  if (neighbourTop.y < corner.y || corner.y - kFlareDepth < kBedrock + 1 || !IsGentle(neighbourSpan, flare)) return 0;
  return flare;
}

/// The ground below one straight piece of the surface, reaching `left` and `right` under its neighbours. Stains need a
/// sprite to lie on, so it has an unseen one.
void AddSlab(Object& ground, Vec2 from, Vec2 to, float left, float right, const PhysicsMaterial& material) {
  Object& slab = ground.AddChild("Ground", (from + to) / 2.0f);
  slab.tag = tag::kBound;
  slab.SetLocalAngle(AngleOf(to - from));
  // A side that leaned more steeply than the top would make the outline hollow.
  if (!IsGentle(to - from, std::max(left, right))) left = right = 0;
  Polygon outline{from, {from.x, kBedrock}, {to.x, kBedrock}, to};
  if (left > 0 || right > 0)
    outline = {from,
               {from.x - left, from.y - kFlareDepth},
               {from.x - left, kBedrock},
               {to.x + right, kBedrock},
               {to.x + right, to.y - kFlareDepth},
               to};
  for (Vec2& corner : outline) corner = slab.InverseTransformPoint(corner - Vec2(0, kSkin));
  slab.Add<PolygonCollider>(outline).SetMaterial(&material);

  auto& surface = slab.Add<SpriteRenderer>();
  surface.sprite = WhiteSprite().WithPivot({0.5f, 1});
  surface.drawMode = SpriteDrawMode::Sliced;
  surface.size = {Distance(from, to), kStainDepth};
  surface.color = kClear;
  surface.sortingOrder = kGroundOrder + 2;
}

/// The points of `bed` below `level`, between the two at which it crosses it.
std::vector<Vec2> Hollow(const Profile& bed, float level) {
  std::vector<Vec2> hollow;
  const std::vector<Vec2>& points = bed.Points();
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1], to = points[i];
    if ((from.y < level) != (to.y < level)) hollow.push_back(from + (to - from) * (level - from.y) / (to.y - from.y));
    if (to.y < level) hollow.push_back(to);
  }
  return hollow;
}

MeshRenderer& AddDepths(Object& map, const std::vector<Vec2>& hollow, float level, Color shallow, Color deep) {
  constexpr float kDarkDepth = 12;
  auto& depths = map.AddChild("Depths").Add<MeshRenderer>();
  Mesh& mesh = depths.EditMesh() = Curtain(hollow, level);
  for (Vec2 vertex : mesh.vertices) mesh.colors.push_back(Lerp(shallow, deep, (level - vertex.y) / kDarkDepth));
  return depths;
}

}  // namespace

Profile& Profile::LineTo(Vec2 end) {
  points.push_back(end);
  return *this;
}

Profile& Profile::CurveTo(Vec2 end) {
  const Vec2 start = points.back();
  const int count = SegmentCount(start, end, kSegmentLength);
  for (int i = 1; i < count; ++i) {
    const float t = float(i) / float(count);
    points.push_back(start + (end - start) * Vec2(t, (1 - Direction(180 * t).x) / 2));
  }
  return LineTo(end);
}

Profile& Profile::RampTo(Vec2 end) {
  const Vec2 start = points.back(), span = glm::abs(end - start);
  const bool rises = end.y > start.y;
  const float radius = (span.x * span.x + span.y * span.y) / (2 * span.y);
  const float sweep = 2 * AngleOf(span);
  const Vec2 center = (rises ? start : end) + Vec2(0, radius);
  const int count = SegmentCount(start, end, kSegmentLength);
  for (int i = 1; i < count; ++i)
    points.push_back(center + radius * Direction(-90 + sweep * float(rises ? i : i - count) / float(count)));
  return LineTo(end);
}

Profile& Profile::CragsTo(Vec2 end) {
  const Vec2 start = points.back();
  RandomStream crags(points.size());  // The same each time, as saves rest on it.
  const int count = SegmentCount(start, end, kCragLength);
  for (int i = 1; i < count; ++i) {
    const float t = (float(i) + crags.Range(-0.3f, 0.3f)) / float(count);
    const float steepness = std::max(std::abs((end.y - start.y) / (end.x - start.x)), 1.0f);
    points.push_back(start + (end - start) * t + Vec2(0, crags.Range(-kCragHeight, kCragHeight) * steepness));
  }
  return LineTo(end);
}

Profile& Profile::StepsTo(Vec2 end, int steps) {
  const Vec2 start = points.back(), step = (end - start) / float(steps);
  for (int i = 1; i <= steps; ++i) {
    const Vec2 edge = start + step * float(i);
    LineTo({points.back().x, edge.y}).LineTo(edge);
  }
  return *this;
}

Vec2 Profile::At(float x) const {
  const auto next = std::ranges::find_if(points.begin() + 1, points.end() - 1, [x](Vec2 point) { return point.x > x; });
  const Vec2 from = next[-1], to = *next;
  return {x, Lerp(from.y, to.y, (x - from.x) / (to.x - from.x))};
}

void AddTerrain(Object& map, const Terrain& terrain) {
  Object& ground = map.AddChild("Terrain");
  AddFill(map, ground, terrain);
  AddCrust(ground, terrain);
  const std::vector<Vec2>& points = terrain.profile.Points();
  // The pieces in order, each from one point of the surface to the next further right; a step is an upright line
  // between two of them.
  std::vector<std::pair<Vec2, Vec2>> pieces;
  for (size_t i = 1; i < points.size(); ++i)
    if (points[i].x > points[i - 1].x) pieces.emplace_back(points[i - 1], points[i]);
  if (pieces.empty()) return;
  // At its two ends the ground reaches under ground built before that meets it there; ground built after will reach
  // under this.
  auto& built = map.GetOrAdd<GroundEnds>();
  const auto reachUnder = [&built](Vec2 corner) {
    const GroundEnds::End* other = built.At(corner);
    return other ? Flare(corner, other->corner, other->span) : 0.0f;
  };
  const auto span = [&pieces](size_t i) { return pieces[i].second - pieces[i].first; };
  for (size_t i = 0; i < pieces.size(); ++i) {
    const auto [from, to] = pieces[i];
    const float left = i > 0 ? Flare(from, pieces[i - 1].second, span(i - 1)) : reachUnder(from);
    const float right = i + 1 < pieces.size() ? Flare(to, pieces[i + 1].first, span(i + 1)) : reachUnder(to);
    AddSlab(ground, from, to, left, right, terrain.kind.material);
  }
  built.ends.push_back({pieces.front().first, span(0)});
  built.ends.push_back({pieces.back().second, span(pieces.size() - 1)});
}

void AddLake(Object& map, const Profile& bed, float level) {
  const std::vector<Vec2> hollow = Hollow(bed, level);
  // The water's own look is a rectangle, which would lie over the shores.
  AddWater(map, BoundsOf(hollow)).Require<SpriteRenderer>().SetEnabled(false);
  MeshRenderer& behind = AddDepths(map, hollow, level, Color::Hex(0x7fd0ee), Color::Hex(0x24508f));
  behind.sortingLayer = SortingLayer::BackGroundItem;
  behind.sortingOrder = kDecorOrder - 1;
  MeshRenderer& inFront = AddDepths(map, hollow, level, Color::Hex(0x1c8ce8, 0.25f), Color::Hex(0x1c4f9c, 0.42f));
  inFront.sortingLayer = SortingLayer::Foreground;
  inFront.sortingOrder = -1;
}

}  // namespace kavit
