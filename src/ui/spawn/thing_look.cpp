#include "ui/spawn/thing_look.h"

#include <tuple>

#include "core/spawn/preview_renderer.h"
#include "core/tags.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout/rect_transform.h"

namespace kavit {

namespace {

constexpr float kLargestIconSide = 256;
/// Smaller things get a margin, so that they are not blown up into a few huge squares.
constexpr Vec2i kSmallestIcon{28, 22};
/// A thing this many times as long as it is high lies along the diagonal of its icon, where it has more room.
constexpr float kSlender = 4.5f;
constexpr float kSlant = 40;  ///< Degrees.

/// Layer, order and nearness of each sorting group on the way down, and last of the sprite itself.
using Depth = std::vector<std::tuple<SortingLayer, int, float>>;
using FoundParts = std::vector<std::pair<Depth, LookPart>>;

Vec2 FlipOf(const SpriteRenderer& renderer) { return {renderer.flipX ? -1 : 1, renderer.flipY ? -1 : 1}; }

void Collect(const Object& object, Vec2 origin, Depth depth, FoundParts& found) {
  if (const auto* group = object.Get<SortingGroup>())
    depth.emplace_back(group->sortingLayer, group->sortingOrder, -object.Z());

  Pose pose = object.WorldPose();
  pose.position -= origin;
  const auto add = [&](SortingLayer layer, int order, const LookPart& part) {
    if (!part.sprite) return;
    found.emplace_back(depth, part).first.emplace_back(layer, order, -object.Z());
  };
  const auto* renderer = object.Get<SpriteRenderer>();
  if (const auto* preview = object.Get<PreviewRenderer>()) {
    pose.scale = preview->LossyScale() * FlipOf(*preview->spriteRenderer);
    if (preview->isEnableOnPreview)
      add(preview->GetSortingLayer(), preview->SortingOrder(), {preview->GetSprite(), preview->GetColor(), pose});
  } else if (renderer && renderer->Enabled() && object.tag != tag::kVertexContext) {
    pose.scale *= FlipOf(*renderer);
    add(renderer->sortingLayer, renderer->sortingOrder,
        {renderer->sprite, renderer->color, pose, renderer->drawMode, renderer->size});
  }
  for (const Object* child : object.Children())
    if (child->ActiveSelf()) Collect(*child, origin, depth, found);
}

/// The box that the part's sprite is spread over, around its pivot.
Rect FullBox(const LookPart& part) {
  const Vec2 size = part.drawMode == SpriteDrawMode::Simple ? part.sprite.Size() : part.size;
  return Rect::FromSize(-part.sprite.pivot * size, size);
}

Rect VisibleBounds(const LookPart& part) {
  return BoundsOf(part.drawMode == SpriteDrawMode::Simple ? part.sprite.OpaqueBounds() : FullBox(part), part.pose);
}

Color ColorAt(const LookPart& part, Vec2 point) {
  const Rect box = FullBox(part);
  const Vec2 local = part.pose.InverseTransformPoint(point);
  if (!box.Contains(local)) return kClear;
  const Vec2 period = part.drawMode == SpriteDrawMode::Tiled ? part.sprite.Size() : box.Size();
  const Vec2 texel = glm::fract((local - box.min) / period) * part.sprite.PixelSize();
  return Color::From(part.sprite.GetPixel(int(texel.x), int(texel.y))) * part.color;
}

Color Over(Color front, Color back) {
  const float showsThrough = back.a * (1 - front.a), alpha = front.a + showsThrough;
  return ((front * front.a + back * showsThrough) * (1 / alpha)).WithAlpha(alpha);
}

Rect VisibleBounds(const std::vector<LookPart>& parts) {
  Rect bounds = VisibleBounds(parts.front());
  for (const LookPart& part : parts) bounds = bounds.Union(VisibleBounds(part));
  return bounds;
}

void Slant(std::vector<LookPart>& parts) {
  Pose slant;
  slant.SetAngle(kSlant);
  for (LookPart& part : parts) part.pose = slant.ToWorld(part.pose);
}

}  // namespace

std::vector<LookPart> CaptureLook(const Object& root) {
  FoundParts found;
  Collect(root, root.Position(), {}, found);
  std::ranges::stable_sort(found, {}, &FoundParts::value_type::first);
  std::vector<LookPart> parts;
  for (auto& [depth, part] : found) parts.push_back(std::move(part));
  return parts;
}

Sprite DrawIcon(std::vector<LookPart> parts) {
  std::erase_if(parts, [](const LookPart& part) { return VisibleBounds(part).Empty() || part.color.a <= 0; });
  if (parts.empty()) return {};

  Rect bounds = VisibleBounds(parts);
  float density = kPixelsPerUnit;
  if (bounds.Width() >= kSlender * bounds.Height()) {
    Slant(parts);
    bounds = VisibleBounds(parts);
    density *= 3;  // Turned pixels keep their shape only on a finer grid.
  }
  density = std::min(density, kLargestIconSide / std::max(bounds.Width(), bounds.Height()));
  const Vec2i size = glm::round(bounds.Size() * density);
  const Vec2i margin = glm::max(kSmallestIcon - size, 0) / 2;
  const TexturePtr icon = MakeTexture(size.x + 2 * margin.x, size.y + 2 * margin.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2 point = bounds.min + (Vec2(x, y) + 0.499f) / density;  // Off the half, which texel edges may lie on.
      Color color = kClear;
      for (const LookPart& part : parts)
        if (const Color front = ColorAt(part, point); front.a > 0) color = Over(front, color);
      icon->SetPixel(margin.x + x, margin.y + y, color.ToBytes());
    }
  }
  return Sprite(icon, density);
}

}  // namespace kavit
