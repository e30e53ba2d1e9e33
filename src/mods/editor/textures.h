#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/strings.h"

namespace kavit {

constexpr int kMaxPickedSide = 1024;

/// Lets the player choose a picture file, from the button that it is on. What is wrong with the file is said on the
/// message line, and then nothing is raised.
class ImagePicker final : public Component {
 public:
  Event<const Sprite&> OnImageChange;

  void ShowMediaPicker();
};

/// "UpperArmFront" as "Upper Arm Front".
std::string CamelTextSplit(std::string_view text);

/// Which of a part's pictures is meant. Only figures have flesh and bone.
enum MultipleTextureSelectMode { kMainTexture, kSecondTexture, kThirdTexture };

/// A ready picture.
struct TextureAdv {
  std::string tag;  ///< Its name, in lower case.
  Sprite sprite;
};

/// The search over the ready pictures.
class FindObjects final : public Component {
 public:
  /// Any case.
  void FindObject(const std::string& text) { query = LowerCase(text); }
  bool Shows(const TextureAdv& entry) const { return entry.tag.find(query) != std::string::npos; }

 private:
  std::string query;
};

/// Gives the edited thing its pictures. It lasts as long as the editor, so the cutter's frames serve all three sheets.
class Textures final : public Component {
 public:
  static constexpr float kFewestPixelsPerUnit = 5, kMostPixelsPerUnit = 2000;

  bool setIcon = true;             ///< The main picture also becomes the icon.
  bool setMultipleTexture = true;  ///< A figure's picture is a sheet, to be cut into all its parts.
  std::array<Sprite, 3> sheets;    ///< The last of each mode.
  std::vector<PixelRect> frames;   ///< Where each part is on the sheets.
  float sheetPixelsPerUnit = kPixelsPerUnit;

  Textures() { SceneServices().Bind(*this); }

  static Textures& Instance() { return Service<Textures>(); }
  /// Whole, since the wounds of a figure count in whole pixels.
  static float AllowedPixelsPerUnit(float value) {
    return std::round(Clamp(value, kFewestPixelsPerUnit, kMostPixelsPerUnit));
  }
  static const Sprite& PictureOf(const Object& part, MultipleTextureSelectMode mode);

  /// For the selected part, at its pixels per unit.
  void SetTexture(const Sprite& picture, MultipleTextureSelectMode mode);
  float PixelsPerUnit() const;
  /// Of the selected part, or of all while `setMultipleTexture` is on.
  void SetPixelsPerUnit(float value);

  /// Keeps the sheet for cutting. The first one gets frames as on the game's own sheets, a row with a pixel
  /// between them, and enlarged as many times as the sheet is wider than that row.
  void TakeSheet(const Sprite& sheet, MultipleTextureSelectMode mode);
  /// Gives each part what is in its frame. If a frame is empty or too large, it says so and changes nothing.
  bool Cut(MultipleTextureSelectMode mode);

 private:
  void OnCreate() override;
  void Reset();
};

/// Keeps the opaque pixels of a picture, at the size of the part's own: all that a file can hold of a glow map.
void SetGlowMap(Object& part, const Sprite& picture);

}  // namespace kavit
