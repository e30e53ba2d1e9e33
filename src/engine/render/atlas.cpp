/*
 * Packs pictures onto shelves, rows that are stacked up each page, and hands their texels to an
 * uploader. In each frame BeginFrame comes first, then placing, which lists the textures in
 * `used`, then Upload, which goes through that list. Dropping the layout only changes its name: a
 * texture that still holds the old one is allocated again when it is next placed.
 */
#include "engine/render/atlas.h"

#include <algorithm>

#include "engine/log.h"

namespace kavit {
namespace {

constexpr int kSparePages = 2;
/// What a new layout holds after this many frames is what is needed: a magnifier and the screen take turns.
constexpr int kFramesToSettle = 2;
constexpr int kShelfStep = 8;

int DivideUp(int value, int divisor) { return (value + divisor - 1) / divisor; }

Color32 Premultiplied(Color32 color) {
  // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
  const auto scaled = [&](uint8_t channel) { return uint8_t((channel * color.a + 127) / 255); };
  return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

}  // namespace

Atlas::Atlas() { DropLayout(); }

void Atlas::DropLayout() {
  layout = std::make_shared<char>();
  shelves.clear();
  pageTops.clear();
  layoutAge = 0;
}

void Atlas::BeginFrame() {
  // The budget follows the page count while the layout is young, then stays. A layout with 3 pages
  // after two frames may grow to 5, and a sixth page drops it at the next frame.
  if (layoutAge <= kFramesToSettle) {
    pageBudget = PageCount() + kSparePages;
  } else if (PageCount() > pageBudget || overflowed) {
    DropLayout();
  }
  layoutAge = std::min(layoutAge, kFramesToSettle) + 1;
  overflowed = false;
  used.clear();
  ++frame;
}

std::optional<AtlasArea> Atlas::PlaceAnew(const Texture& texture, PixelRect part) {
  if (!Allocate(texture)) return std::nullopt;
  MarkUsed(texture);
  return Within(texture.placement, part);
}

bool Atlas::Allocate(const Texture& texture) {
  // A picture of 5000 by 3000 gets shrink 3 and takes 1667 by 1000 texels.
  const int shrink = DivideUp(std::max(texture.width, texture.height), kPageSize);
  const int width = DivideUp(texture.width, shrink), height = DivideUp(texture.height, shrink);
  Shelf* shelf = FindShelf(width, DivideUp(height, kShelfStep) * kShelfStep);
  if (!shelf) {
    if (layoutAge <= kFramesToSettle) Log::ErrorOnce("Too many large pictures are in view: some are left out");
    overflowed = true;
    return false;
  }
  // Replaces the whole placement, so the fields not named here return to their defaults.
  texture.placement = {
      .layout = layout, .page = shelf->page, .area = {shelf->filled, shelf->y, width, height}, .shrink = shrink};
  shelf->filled += width;
  return true;
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
  for (auto shelf = shelves.rbegin(); shelf != shelves.rend(); ++shelf) {
    // At most a quarter of the height is wasted: a picture 32 high takes a shelf of 32 to 40.
    const bool snug = shelf->height >= height && shelf->height <= height + height / 4;
    if (snug && shelf->filled + width <= kPageSize) return &*shelf;
  }
  const int page =
      int(std::ranges::find_if(pageTops, [&](int top) { return top + height <= kPageSize; }) - pageTops.begin());
  // If no page has room, `page` equals the page count, which asks for a new page unless the limit
  // is reached.
  if (page == kMaxPages) return nullptr;
  if (page == PageCount()) pageTops.push_back(0);
  shelves.push_back({page, pageTops[page], height});
  pageTops[page] += height;
  return &shelves.back();
}

void Atlas::Upload(uint64_t storage, const Uploader& upload) {
  for (const Texture* texture : used) {
    Texture::Placement& place = texture->placement;
    if (place.uploadedTo != storage) {
      UploadRows(*texture, 0, place.area.height, upload);
    } else if (place.staleFrom < place.staleTo) {
      // Stale rows count in the full picture, so the range is widened to whole reduced rows: at
      // shrink 3, rows 4 up to 8 become 1 up to 3.
      UploadRows(*texture, place.staleFrom / place.shrink, DivideUp(place.staleTo, place.shrink), upload);
    }
    place.uploadedTo = storage;
    place.staleFrom = place.staleTo = 0;
  }
}

void Atlas::UploadRows(const Texture& texture, int from, int to, const Uploader& upload) {
  const Texture::Placement& place = texture.placement;
  scratch.resize(size_t(place.area.width) * (to - from));
  Color32* out = scratch.data();
  for (int y = from; y < to; ++y) {
    const Color32* row = &texture.pixels[size_t(y) * place.shrink * texture.width];
    for (int x = 0; x < place.area.width; ++x) *out++ = Premultiplied(row[x * place.shrink]);
  }
  upload(place.page, {place.area.x, place.area.y + from, place.area.width, to - from}, scratch.data());
}

}  // namespace kavit
