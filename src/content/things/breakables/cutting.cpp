/*
 * Cuts a picture into loose fragments along random cracks. ShareOut deals the visible pixels out
 * among scattered centres, then AddFragment turns each share into a body with its own small
 * texture and convex collider. Coordinates change on the way: cells for the centres, picture
 * pixels for the shares and hulls, and units relative to the piece's centre for the collider.
 */
#include <algorithm>

#include "content/things/breakables/breakable_kit.h"
#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace kavit {
namespace {

constexpr size_t kFewestPixels = 8;  ///< Anything smaller is left to the particles.
constexpr size_t kMostCorners = 6;
// Less than half a cell, so a centre stays within its own cell: in the first one it lies between
// 0.1 and 0.9.
constexpr float kStray = 0.4f;  ///< How far a piece's centre may lie from that of its cell, in cells.
/// Without it a chip would leave a blast like a bullet.
constexpr float kLeastMass = 0.15f;
constexpr float kAirDrag = 0.5f;

using Pixels = std::vector<Vec2i>;

/// Each visible pixel goes to the nearest of some scattered centres.
std::vector<Pixels> ShareOut(const Sprite& sprite, const CutOptions& options) {
  std::vector<Vec2> centers;
  for (int row = 0; row < options.pieces.y; ++row)
    for (int column = 0; column < options.pieces.x; ++column)
      centers.push_back(Vec2(column, row) + 0.5f + Random::InCircle() * kStray);

  std::vector<Pixels> pieces(centers.size());
  // Turns pixels into cells, the measure of the centres. With 2 columns over 40 pixels a cell is
  // 20 wide, and pixel 30 lies at 30.5 / 20 = 1.525.
  const Vec2 cell = sprite.PixelSize() / Vec2(options.pieces);
  for (int y = 0; y < sprite.rect.height; ++y) {
    // One shift for the whole row: its pixels move together while the next row moves differently,
    // which makes a crack jagged from row to row.
    const float tear = Random::Range(-options.splinter, options.splinter);
    for (int x = 0; x < sprite.rect.width; ++x) {
      if (sprite.GetPixel(x, y).a == 0) continue;
      const Vec2 place = (Vec2(float(x) + tear, y) + 0.5f) / cell;
      const auto nearest = std::ranges::min_element(centers, {}, [&](Vec2 c) { return LengthSquared(c - place); });
      // Pixels arrive row by row, so each piece stays sorted by y and then x. HullOf depends on
      // that order.
      pieces[nearest - centers.begin()].emplace_back(x, y);
    }
  }
  // There may be fewer pieces than cells after this. It also drops the empty ones, which
  // CopyPixels could not take, as it starts from the first pixel.
  std::erase_if(pieces, [](const Pixels& piece) { return piece.size() < kFewestPixels; });
  return pieces;
}

/// Those pixels alone, with their pivot at `center`.
Sprite CopyPixels(const Sprite& whole, const Pixels& pixels, Vec2 center, std::optional<Color> edge) {
  Vec2i low = pixels.front(), high = low;
  for (const Vec2i pixel : pixels) low = glm::min(low, pixel), high = glm::max(high, pixel);
  const TexturePtr texture = MakeTexture(high.x - low.x + 1, high.y - low.y + 1);
  for (const Vec2i pixel : pixels)
    texture->SetPixel(pixel.x - low.x, pixel.y - low.y, whole.GetPixel(pixel.x, pixel.y));

  // True for a pixel that is visible in the whole picture but not in this piece, so cracks count
  // as edges and the picture's own outline does not.
  const auto isLost = [&](Vec2i p) {
    return whole.GetPixel(p.x, p.y).a > 0 && texture->GetPixel(p.x - low.x, p.y - low.y).a == 0;
  };
  // The loop paints the texture that it also tests, so the edge colour needs some alpha: a painted
  // pixel with none would look lost to its neighbours.
  for (const Vec2i p : pixels)
    if (edge && (isLost({p.x - 1, p.y}) || isLost({p.x + 1, p.y}) || isLost({p.x, p.y - 1}) || isLost({p.x, p.y + 1})))
      texture->SetPixel(p.x - low.x, p.y - low.y, edge->ToBytes());
  // The pivot is a fraction of the new texture. With low at (10, 4), a centre at (15, 7) and a
  // size of 10 by 12, it is (0.5, 0.25).
  return Sprite(texture, whole.pixelsPerUnit, (center - Vec2(low)) / texture->Size());
}

/// Convex, so that it is one shape to the solver. In pixels.
Polygon HullOf(const Pixels& pixels) {
  // The two ends of each row are enough for a convex hull. A row of pixels 3 to 5 at y = 5 adds
  // (3, 5), (3, 6), (6, 5) and (6, 6), the outer corners of its squares.
  Polygon corners;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Vec2 pixel = pixels[i];
    const bool startsRow = i == 0 || pixels[i - 1].y != pixels[i].y;
    const bool endsRow = i + 1 == pixels.size() || pixels[i + 1].y != pixels[i].y;
    if (startsRow) corners.insert(corners.end(), {pixel, pixel + Vec2(0, 1)});
    if (endsRow) corners.insert(corners.end(), {pixel + Vec2(1, 0), pixel + 1.0f});
  }
  return ThinOutline(ConvexHull(corners), kMostCorners);
}

void AddFragment(Object& set, const Sprite& whole, const Pixels& pixels, const CutOptions& options) {
  Polygon hull = HullOf(pixels);
  const Vec2 center = PolygonCentroid(hull);
  // The centre of the hull becomes the origin of the collider, the pivot of the sprite and the
  // position of the fragment, so the three line up.
  for (Vec2& corner : hull) corner = (corner - center) / whole.pixelsPerUnit;

  Object& fragment = SolidPart(set, std::string(options.name), whole.PixelToLocal(center),
                               {.sprite = options.sprite,
                                .material = options.material,
                                .shape = Shape::None,
                                .tag = tag::kGib,
                                .extraMass = kLeastMass});
  // The part was made with the whole picture and no shape; its own pixels and hull replace them
  // here.
  fragment.Require<SpriteRenderer>().sprite = CopyPixels(whole, pixels, center, options.edge);
  fragment.Add<PolygonCollider>(std::move(hull)).SetMaterial(&options.material);
  auto& body = fragment.Require<Body>();
  body.SetDrag(kAirDrag);
  body.SetContinuous(false);  // Sweeping hundreds of chips would cost more than all the rest of a blast.
  auto& properties = fragment.Require<Properties>();
  properties.objectId = -1;
  properties.canBeTaken = true;
}

}  // namespace

Object& CutIntoFragments(Scene& scene, const CutOptions& options) {
  Object& set = scene.Create();
  const Sprite whole = LoadSprite(options.sprite);
  for (const Pixels& pixels : ShareOut(whole, options)) AddFragment(set, whole, pixels, options);
  return set;
}

}  // namespace kavit
