/*
 * Measures and draws letters and icons with SDL_ttf and caches the results. Each weight has two
 * handles on one file: an unhinted ruler that stays at the measuring size, and a lightly hinted
 * pen that is resized for drawing. Crop turns what is drawn into small textures with an offset
 * from the pen. Glyph and Icon return references to map entries that stay put as others are added,
 * so they hold until Trim clears the pictures.
 */
#include "engine/widgets/text/fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/widgets/text/utf8.h"

namespace kavit {
namespace {

using FontPtr = std::unique_ptr<TTF_Font, decltype([](TTF_Font* font) { TTF_CloseFont(font); })>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// Indexed by FontWeight, so the order must match the enum, and a new weight needs a file here.
constexpr std::array kFaceFiles{"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf"};
constexpr const char* kFaceFolder = "/usr/share/fonts/opentype/inter";
constexpr const char* kIconFile = "MaterialIcons-Regular.ttf";
constexpr const char* kIconFolder = "/usr/share/fonts/truetype/material-design-icons-iconfont";

/// Measures come back in whole pixels, so they are taken at a size where that does not matter.
constexpr int kMeasuringSize = 1024;
/// More than this is not kerning but a ligature, such as an arrow for "->".
constexpr float kMostKerning = 0.15f;
constexpr int kSizesPerPixel = 4;
constexpr int kPointsPerInch = 72;
/// Light letters on a dark ground look thin unless their edges are strengthened.
constexpr float kCoverageGamma = 0.85f;
constexpr size_t kMostPictures = 8192;
constexpr SDL_Color kInk{255, 255, 255, 255};

/// A copy among the assets wins over the system's.
FontPtr OpenFont(const char* folder, const char* file, int hinting) {
  std::filesystem::path path = AssetPath("fonts") / file;
  if (std::error_code error; !exists(path, error)) path = std::filesystem::path(folder) / file;
  FontPtr font(TTF_OpenFont(path.c_str(), kMeasuringSize));
  if (font) {
    TTF_SetFontHinting(font.get(), hinting);
  } else {
    Log::ErrorOnce("Cannot open the font {}", path.string());
  }
  return font;
}

int WidthOf(TTF_Font* font, std::u32string_view letters) {
  int width = 0;
  TTF_SizeUTF8(font, EncodeUtf8(letters).c_str(), &width, nullptr);
  return width;
}

int AlphaAt(const SDL_Surface& surface, int x, int y) {
  // The first or last group of columns that Crop squeezes may stick out over the surface's edge,
  // and reads as clear there. Rows are not checked.
  if (x < 0 || x >= surface.w) return 0;
  const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
  return int(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
}

/// The inked part of a rendering, with a clear texel all round. `origin` is the pen, from the top left; each
/// `squeeze` columns become one.
GlyphPicture Crop(const SDL_Surface& surface, Vec2i origin, int squeeze) {
  Vec2i low{surface.w, surface.h}, high{-1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  // Without any ink, as for a space, high is still -1 and the picture gets no texture.
  if (high.x < 0) return {};

  // Rounds down rather than towards zero, so ink left of the pen keeps its own column: at a
  // squeeze of 3, one column left of the pen gives -1, not 0.
  const auto column = [&](int x) { return int(std::floor(float(x - origin.x) / float(squeeze))); };
  const int left = column(low.x), width = column(high.x) - left + 1, height = high.y - low.y + 1;
  const TexturePtr texture = MakeTexture(width + 2, height + 2, {255, 255, 255, 0}, TextureFilter::Linear);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int sum = 0;
      for (int i = 0; i < squeeze; ++i) sum += AlphaAt(surface, origin.x + (left + x) * squeeze + i, high.y - y);
      const float coverage = std::pow(float(sum) / float(255 * squeeze), kCoverageGamma);
      texture->SetPixel(x + 1, y + 1, kWhite.WithAlpha(coverage).ToBytes());
    }
  }
  // Both take off 1 for the clear border. With origin.y 20 and the lowest ink in row 19, right on
  // the baseline, the vertical offset is -1.
  return {texture, Vec2(left - 1, origin.y - high.y - 2)};
}

/// One weight of the typeface, opened when it is first needed.
struct Face {
  FontPtr ruler, pen;
  bool opened = false;
  int penSize = 0;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<uint64_t, float> kernings;
};

}  // namespace

struct Fonts::Library {
  struct Session {
    Session() { TTF_Init(); }
    ~Session() { TTF_Quit(); }
  };

  Face& Open(FontWeight weight) {
    Face& face = faces[size_t(weight)];
    // Set before opening, so a file that fails is not tried again for each letter.
    if (std::exchange(face.opened, true)) return face;
    face.ruler = OpenFont(kFaceFolder, kFaceFiles[size_t(weight)], TTF_HINTING_NONE);
    face.pen = OpenFont(kFaceFolder, kFaceFiles[size_t(weight)], TTF_HINTING_LIGHT);
    return face;
  }

  // Declared first, so that TTF_Init runs before iconFont opens and TTF_Quit after the fonts have
  // closed.
  Session session;
  std::array<Face, kFaceFiles.size()> faces;
  FontPtr iconFont = OpenFont(kIconFolder, kIconFile, TTF_HINTING_NONE);
  std::unordered_map<uint64_t, GlyphPicture> glyphs;
  std::map<std::string, std::map<int, GlyphPicture>, std::less<>> icons;
  size_t iconCount = 0;
};

Fonts::Fonts() : library(std::make_unique<Library>()) {}
Fonts::~Fonts() = default;

float Fonts::Advance(FontWeight weight, char32_t letter) {
  Face& face = library->Open(weight);
  const auto [entry, isNew] = face.advances.try_emplace(letter, 0);
  if (isNew && face.ruler) {
    int advance = 0;
    TTF_GlyphMetrics32(face.ruler.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = float(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Fonts::Kerning(FontWeight weight, char32_t left, char32_t right) {
  Face& face = library->Open(weight);
  const auto [entry, isNew] = face.kernings.try_emplace(uint64_t(left) << 32 | right, 0);
  if (isNew && face.ruler) {
    // The typeface kerns through its shaping tables, which only whole strings go through. The letters round the pair
    // keep its overhangs out of the widths.
    const auto width = [&](std::u32string middle) { return WidthOf(face.ruler.get(), U"H" + middle + U"H"); };
    // The letters' own widths cancel out. With H 700, left 600 and right 500 wide and a kerning of
    // -40, this is 2460 - 2000 - 1900 + 1400 = -40, or -0.039 font sizes.
    const float kerning = float(width({left, right}) - width({left}) - width({right}) + width({})) / kMeasuringSize;
    entry->second = std::abs(kerning) <= kMostKerning ? kerning : 0;
  }
  return entry->second;
}

const GlyphPicture& Fonts::Glyph(FontWeight weight, char32_t letter, float pixelSize, int phase) {
  const int size = int(std::round(pixelSize * kSizesPerPixel));
  // Each part needs its own bits, or keys collide: phase and weight must stay below 16.
  const uint64_t key = uint64_t(letter) << 32 | uint64_t(size) << 8 | uint64_t(weight) << 4 | uint64_t(phase);
  const auto [entry, isNew] = library->glyphs.try_emplace(key);
  if (!isNew) return entry->second;

  Face& face = library->Open(weight);
  TTF_Font* font = face.pen.get();
  if (!font) return entry->second;
  constexpr int kDotsPerInch = kPointsPerInch / kSizesPerPixel;
  // The size is in quarter pixels, which 18 dots per inch turn back into pixels: 104 * 18 / 72 =
  // 26. Across, the letter is drawn kPhases times as wide, here 78, for Crop to average down
  // again.
  if (std::exchange(face.penSize, size) != size) TTF_SetFontSizeDPI(font, size, kDotsPerInch * kPhases, kDotsPerInch);
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
  if (const SurfacePtr surface{TTF_RenderGlyph32_Blended(font, letter, kInk)}) {
    // The pen lies -left columns in if the letter reaches left of it. Taking off the phase moves
    // the letter right by that many thirds of a pixel.
    entry->second = Crop(*surface, {std::max(-left, 0) - phase, std::max(top, TTF_FontAscent(font))}, kPhases);
  }
  return entry->second;
}

const GlyphPicture& Fonts::Icon(std::string_view name, int pixelSize) {
  auto sizes = library->icons.find(name);
  if (sizes == library->icons.end()) sizes = library->icons.try_emplace(std::string(name)).first;
  const auto [entry, isNew] = sizes->second.try_emplace(pixelSize);
  TTF_Font* font = library->iconFont.get();
  if (!isNew || !font) return entry->second;

  // The font joins the letters of each name into one square glyph.
  ++library->iconCount;
  TTF_SetFontSize(font, pixelSize);
  SurfacePtr surface{TTF_RenderUTF8_Blended(font, sizes->first.c_str(), kInk)};
  // A name that the font does not join is drawn letter by letter and comes out wide: at 40 pixels,
  // anything over 60 counts as unknown.
  if (!surface || surface->w > pixelSize * 3 / 2) {
    Log::ErrorOnce("There is no icon named {}", name);
    surface.reset(TTF_RenderUTF8_Blended(font, "help_outline", kInk));
  }
  if (surface) entry->second = Crop(*surface, {0, TTF_FontAscent(font)}, 1);
  // Makes the offset count from the middle of the icon's square, not from the pen at its corner.
  entry->second.offset -= float(pixelSize) / 2;
  return entry->second;
}

// Ends the references that Glyph and Icon gave out, which a changed generation tells their
// holders. Advances and kernings stay, as they do not depend on the pixel size.
void Fonts::Trim() {
  if (library->glyphs.size() + library->iconCount <= kMostPictures) return;
  library->glyphs.clear();
  library->icons.clear();
  library->iconCount = 0;
  ++generation;
}

}  // namespace kavit
