#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mods/editor/textures.h"

namespace kavit::mod_editor {

void OpenColorPicker(std::string title, Color color, std::function<void(Color)> onApply);

/// What the button that opens the effect chooser offers, and what it does with the choice.
struct EffectSelectorSettings {
  std::string title;
  std::vector<const Template*> effects;
  const Template* chosen = nullptr;
  std::optional<Color> color;  ///< Empty for effects that take none.
  Vec2 origin{0};              ///< The point of the edited thing at which they play.
  std::function<void(const Template*, Color)> onApply;
};

void OpenEffectSelect(const EffectSelectorSettings& choice);

/// The game's own pictures, under a search field.
void OpenTextureLibrary(std::function<void(const Sprite&)> onChosen);

/// For the sheet that `Textures` has for that mode.
void OpenCutter(MultipleTextureSelectMode mode);

}  // namespace kavit::mod_editor
