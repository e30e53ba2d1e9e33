#pragma once

#include <string>

#include "engine/widgets/builder/widget.h"

namespace kavit {

/// Behind the picture of a thing. Lighter than a button, so that dark outlines show.
inline constexpr Color kShelf = Color::Hex(0x5b667a);

/// Makes a window's panel pop in, and shrink away again.
ui::Widget PopsIn(const ui::Widget& panel);

/// Dims and blocks all behind a window, fading with it. Put it first among the window's children.
ui::Widget FadingScrim();

/// A text button that leads to the scene of that name, behind the wipe.
ui::Widget SceneButton(std::string text, std::string sceneName);

/// Builds a dialog on an object of its own, which `content` may give components, and which `close` destroys.
void OpenDialog(Object& canvas, std::string name, const std::function<ui::Widget(Object&, ui::Action close)>& content);

/// The small heading over a group of rows or tiles.
ui::Widget SectionHeading(std::string text = {});

/// A key or a gesture, drawn as a key cap.
ui::Widget KeyCap(std::string text);

/// A large icon over a sentence that says why there is nothing to show.
ui::Widget EmptyNote(std::string icon, const ui::Widget& sentence);

}  // namespace kavit
