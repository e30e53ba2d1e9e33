/*
 * Puts pictures from the player's files on the object that is being edited. `ImagePicker` reads a
 * file and raises it as a sprite, which `Textures` can give to the selected part with `SetTexture`
 * or keep as a sheet with `TakeSheet`, to be shared out by `Cut`. All three ways of changing a
 * picture in `Textures` end in `ShowOn`, which keeps the glow map, the layers and the eyes in step
 * with the main picture. The selected object, its parts and the icon are shared through
 * `ModMenuGlobalSettings`, so something must be selected first. `Cut` also needs the frames and
 * the sheet of an earlier `TakeSheet`.
 */
#include "mods/editor/textures.h"

#include <fmt/format.h>

#include "core/body/properties.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/file_picker.h"
#include "engine/render/image_codec.h"
#include "engine/render/sprite_renderer.h"
#include "mods/editor/colliders_in_object.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "people/pixel.h"
#include "ui/log/console.h"

namespace kavit {
namespace {

void Refuse(const std::string& reason) {
  Log::Warning("{}", reason);
  ModMenuGlobalSettings::Instance().showDebugText->Log(reason);
}

TexturePtr ReadPicture(const Path& file) {
  constexpr int kLargestPhoto = 8192;  // Read, so that the player hears that it is the size which is wrong.
  try {
    return DecodeImage(ReadFile(file), kLargestPhoto).texture;
  } catch (const FileError&) {
    return nullptr;
  }
}

/// Whether the player has left it as it was fitted to the picture, give or take a few pixels.
bool IsFitted(const Collider& collider, const Sprite& picture) {
  const Rect box = ColliderBox(collider), visible = picture.OpaqueBounds();
  // The larger of one and a half pixels and a fiftieth of the diagonal, in units. At 100 pixels
  // per unit, a picture of 3x4 units has a diagonal of 5, so each corner may be off by just under
  // 0.1, or 10 pixels.
  const float slack = std::max(1.5f / picture.pixelsPerUnit, Length(picture.Size()) / 50);
  return Distance(box.min, visible.min) < slack && Distance(box.max, visible.max) < slack;
}

TexturePtr Stretched(const Sprite& picture, Vec2i size) {
  TexturePtr stretched = MakeTexture(size.x, size.y);
  // Nearest pixel, without blending, so alpha values stay exact. Multiplying before the whole
  // division keeps the index below the old size: from 2 pixels to 4, the columns read are 0, 0, 1,
  // 1.
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      stretched->SetPixel(x, y, picture.GetPixel(x * picture.rect.width / size.x, y * picture.rect.height / size.y));
  return stretched;
}

/// Glow, flesh, bone and eyes lie on the main picture pixel for pixel, so they have to follow when that is replaced.
void FitLayers(Object& part, const Sprite& old, const Sprite& picture) {
  const bool isResized = old.PixelSize() != picture.PixelSize();
  if (TexturePtr& glow = part.Require<Properties>().meltMap; glow && isResized)
    glow = Stretched(Sprite(glow), picture.PixelSize());
  auto* layers = part.Get<Pixel>();
  if (!layers) return;
  // A layer whose size already differed from the old main picture did not lie on it pixel for
  // pixel, so it is left alone.
  for (Sprite* layer : {&layers->secondSprite, &layers->thirdSprite})
    if (isResized && layer->PixelSize() == old.PixelSize()) *layer = Sprite(Stretched(*layer, picture.PixelSize()));
  // Eye points are pixel positions, so a new size voids them all. At the same size, those over a
  // fully transparent pixel go. Testing the size first also keeps `GetPixel` from being asked
  // about positions of a larger, older picture.
  std::erase_if(layers->targetPixels,
                [&](Vec2 eye) { return isResized || picture.GetPixel(int(eye.x), int(eye.y)).a == 0; });
}

void ShowOn(Object& part, const Sprite& picture, MultipleTextureSelectMode mode) {
  auto* layers = part.Get<Pixel>();
  if (mode == kSecondTexture) layers->secondSprite = picture;
  if (mode == kThirdTexture) layers->thirdSprite = picture;
  if (mode != kMainTexture) return;
  // `FitLayers` needs both pictures: the old one tells whether the size changed and which layers
  // matched it. The exchange hands it over just as the new one takes its place.
  FitLayers(part, std::exchange(part.Require<SpriteRenderer>().sprite, picture), picture);
  if (!layers) return;
  layers->firstSprite = picture;
  layers->pixelsPerUnit = int(picture.pixelsPerUnit);
}

/// Colliders and points keep to the same pixels of a picture that grows.
void Enlarge(Object& thing, float factor) {
  thing.ForEach<Collider>([&](Collider& collider) { ScaleCollider(collider, factor); });
  for (Object* point : thing.Children()) point->SetLocalPosition(point->LocalPosition() * factor);
}

}  // namespace

void ImagePicker::ShowMediaPicker() {
  const auto onAnswer = [self = Ref<ImagePicker>(*this)](const std::optional<Path>& file) {
    // The answer may come after the picker component is gone, which `self` shows. No file means
    // that nothing was chosen, so nothing is said.
    if (!file || !self) return;
    const TexturePtr texture = ReadPicture(*file);
    if (!texture) return Refuse("Couldn't load texture from " + file->string());
    if (std::max(texture->Width(), texture->Height()) > kMaxPickedSide) return Refuse("Max texture size is 1024x1024");
    self->OnImageChange.Raise(Sprite(texture));
  };
  Service<FilePicker>().Pick({"Choose a picture", {".png", ".jpg", ".jpeg"}}, onAnswer);
}

std::string CamelTextSplit(std::string_view text) {
  std::string words;
  for (const char letter : text) {
    // Every capital after the first character starts a word, so "NPCArm" becomes "N P C Arm".
    if (letter >= 'A' && letter <= 'Z' && !words.empty()) words += ' ';
    words += letter;
  }
  return words;
}

void Textures::OnCreate() {
  ModMenuGlobalSettings::Instance().onResetValues.Subscribe(*this, [this] { Reset(); });
}

void Textures::Reset() {
  setIcon = setMultipleTexture = true;
  sheets = {};
  // Without frames, the next `TakeSheet` lays them out anew and sets `sheetPixelsPerUnit` too,
  // which is why that is not reset here.
  frames.clear();
}

const Sprite& Textures::PictureOf(const Object& part, MultipleTextureSelectMode mode) {
  if (mode == kMainTexture) return part.Require<SpriteRenderer>().sprite;
  return mode == kSecondTexture ? part.Require<Pixel>().secondSprite : part.Require<Pixel>().thirdSprite;
}

void Textures::SetTexture(const Sprite& picture, MultipleTextureSelectMode mode) {
  auto& editor = ModMenuGlobalSettings::Instance();
  Object& part = *editor.selectedObject;
  // `old` has to be a copy, since `PictureOf` returns a reference to the very sprite that `ShowOn`
  // may replace. The new picture takes the scale of the main one in every mode, so flesh and bone
  // keep to the same scale.
  const Sprite old = PictureOf(part, kMainTexture), copy(picture.CopyTexture(), old.pixelsPerUnit);
  ShowOn(part, copy, mode);
  if (mode != kMainTexture) return;
  if (setIcon && &part == editor.Parts().front()) editor.iconSprite = copy;
  const std::vector<Collider*> colliders = part.GetAll<Collider>();
  // A single collider that still matched the old picture follows the new one. One that the player
  // has shaped, or a set of several, stays as it is.
  if (colliders.size() == 1 && IsFitted(*colliders[0], old)) FitCollider(*colliders[0], copy);
}

float Textures::PixelsPerUnit() const {
  return PictureOf(*ModMenuGlobalSettings::Instance().selectedObject, kMainTexture).pixelsPerUnit;
}

void Textures::SetPixelsPerUnit(float value) {
  const auto& editor = ModMenuGlobalSettings::Instance();
  value = AllowedPixelsPerUnit(value);
  if (setMultipleTexture) sheetPixelsPerUnit = value;
  // This must come before the loop, which changes what `PixelsPerUnit()` returns. Going from 100
  // to 50 gives a factor of 2: the picture doubles in size, and so do the colliders and the
  // distances of the points.
  if (!editor.IsLiving()) Enlarge(*editor.selectedObject, PixelsPerUnit() / value);
  for (Object* part : editor.Parts())
    if (setMultipleTexture || part == editor.selectedObject)
      ShowOn(*part, PictureOf(*part, kMainTexture).WithPixelsPerUnit(value), kMainTexture);
}

void Textures::TakeSheet(const Sprite& sheet, MultipleTextureSelectMode mode) {
  sheets[mode] = sheet;
  if (!frames.empty()) return;
  const std::vector<Object*> parts = ModMenuGlobalSettings::Instance().Parts();
  // The gap grows with the resolution: pictures at twice `kPixelsPerUnit` get two pixels between
  // them.
  const int gap = std::max(int(PixelsPerUnit() / kPixelsPerUnit), 1);
  // Starting at minus one gap leaves gaps between the parts alone. Widths of 10 and 20 with a gap
  // of 1 give -1 + 11 + 21 = 31. A sheet 130 wide then holds the row 4 times over, so the frames
  // start at 0 and 44 and are 40 and 80 wide. The pixels per unit grow by the same 4, so the parts
  // keep their size in the scene.
  int rowWidth = -gap;
  for (const Object* part : parts) rowWidth += PictureOf(*part, kMainTexture).rect.width + gap;
  const int times = std::max(sheet.rect.width / rowWidth, 1);
  sheetPixelsPerUnit = PixelsPerUnit() * float(times);
  int left = 0;
  for (const Object* part : parts) {
    const PixelRect& picture = PictureOf(*part, kMainTexture).rect;
    frames.push_back({left * times, 0, picture.width * times, picture.height * times});
    left += picture.width + gap;
  }
}

bool Textures::Cut(MultipleTextureSelectMode mode) {
  auto& editor = ModMenuGlobalSettings::Instance();
  const std::vector<Object*> parts = editor.Parts();
  // All frames are checked before the first part is changed, so a refusal never leaves a figure
  // half cut. Frames and parts are matched by their place in the lists.
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!frames[i].Empty() && std::max(frames[i].width, frames[i].height) <= kMaxPickedSide) continue;
    Refuse(fmt::format("The frame of {} must be from 1x1 to 1024x1024", CamelTextSplit(parts[i]->name)));
    return false;
  }
  for (size_t i = 0; i < parts.size(); ++i)
    ShowOn(*parts[i], Sprite(sheets[mode].texture->Copy(frames[i]), sheetPixelsPerUnit), mode);
  if (mode == kMainTexture && setIcon) editor.iconSprite = PictureOf(*parts.front(), mode);
  return true;
}

void SetGlowMap(Object& part, const Sprite& picture) {
  const TexturePtr map = Stretched(picture, Textures::PictureOf(part, kMainTexture).PixelSize());
  // Alpha 254 already counts as clear. `MapToArray` draws the line at the same place, so the map
  // survives being saved.
  for (Color32& pixel : map->EditPixels()) pixel = (pixel.a == 255 ? kWhite : kClear).ToBytes();
  part.Require<Properties>().meltMap = map;
}

}  // namespace kavit
