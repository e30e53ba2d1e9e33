#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace kavit {

/// Where a picture lies in the atlas.
struct AtlasArea {
  uint16_t x = 0, y = 0, width = 1, height = 1;
  uint8_t page = 0;
};

/// Packs textures into the pages of one GL array texture, so that no change of picture ends a batch.
///
/// A texture gets its place when it is first drawn, and nothing is freed singly. Once the pages outgrow what was last
/// needed, the whole layout is dropped, and the next frame places only what it draws.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;  ///< Every GL ES 3 device takes this. Larger pictures are shown reduced.
  static constexpr int kMaxPages = 24;

  /// Takes premultiplied texels for an area of a page.
  using Uploader = std::function<void(int page, PixelRect area, const Color32* texels)>;

  Atlas();

  /// Voids every area handed out so far.
  void BeginFrame();
  /// Where `part` of the texture lies, or nothing if the pages are full. The texture must live until the upload.
  std::optional<AtlasArea> Place(const Texture& texture, PixelRect part) {
    // Only a picture that this layout has no room for yet is placed anew. The others are found where they lie, and
    // so is the part of each, which is nearly always the part asked for last time.
    Texture::Placement& place = texture.placement;
    if (place.layout != layout) return PlaceAnew(texture, part);
    MarkUsed(texture);
    return Within(place, part);
  }
  /// Notes that the texture is drawn in this frame where it lay when it was last placed, without working out where:
  /// false if it lies in no page of this layout.
  bool Keep(const Texture& texture) {
    if (texture.placement.layout != layout) return false;
    MarkUsed(texture);
    return true;
  }
  /// Names the layout, and keeps it from being reused, while it is held. Areas handed out stay good while it lasts.
  const std::shared_ptr<const void>& Layout() const { return layout; }
  /// Hands over what the pages lack of this frame's textures. A new `storage` number means that they are blank.
  void Upload(uint64_t storage, const Uploader& upload);

  int PageCount() const { return int(pageTops.size()); }

 private:
  /// A row of pictures of about the same height.
  struct Shelf {
    int page, y, height;
    int filled = 0;
  };

  std::optional<AtlasArea> PlaceAnew(const Texture& texture, PixelRect part);
  /// Lists the texture among those that this frame draws, once.
  void MarkUsed(const Texture& texture) {
    Texture::Placement& place = texture.placement;
    if (place.usedInFrame == frame) return;
    place.usedInFrame = frame;
    used.push_back(&texture);
  }
  static AtlasArea Within(Texture::Placement& place, PixelRect part) {
    if (!place.partKnown || part != place.part) {
      place.partKnown = true;
      place.part = part;
      place.partInPage = InPage(place, part);
    }
    const PixelRect& area = place.partInPage;
    return AtlasArea{uint16_t(area.x), uint16_t(area.y), uint16_t(area.width), uint16_t(area.height),
                     uint8_t(place.page)};
  }
  static PixelRect InPage(const Texture::Placement& place, PixelRect part) {
    if (place.shrink > 1) {
      part = {part.x / place.shrink, part.y / place.shrink, part.width / place.shrink, part.height / place.shrink};
    }
    const int x = std::clamp(part.x, 0, place.area.width - 1);
    const int y = std::clamp(part.y, 0, place.area.height - 1);
    return {place.area.x + x, place.area.y + y, std::clamp(part.width, 1, place.area.width - x),
            std::clamp(part.height, 1, place.area.height - y)};
  }
  void DropLayout();
  bool Allocate(const Texture& texture);
  Shelf* FindShelf(int width, int height);
  void UploadRows(const Texture& texture, int from, int to, const Uploader& upload);

  std::shared_ptr<const void> layout;  ///< Its address names the layout, and textures keep it from being reused.
  std::vector<Shelf> shelves;
  std::vector<int> pageTops;
  std::vector<const Texture*> used;
  std::vector<Color32> scratch;
  uint64_t frame = 0;
  int pageBudget = 0;
  int layoutAge = 0;  ///< In frames.
  bool overflowed = false;
};

}  // namespace kavit
