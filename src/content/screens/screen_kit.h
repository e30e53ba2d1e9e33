#pragma once

#include <string>

#include "engine/widgets/builder/widget.h"

namespace kavit {

/// Behind the picture of a thing. Lighter than a button, so that dark outlines show.
inline constexpr Color kShelf = Color::Hex(0x5b667a);

/// Of the captions on square buttons.
inline constexpr float kTinyText = 15;

/// Makes a window's panel pop in from a little below, and shrink away again.
ui::Widget PopsIn(const ui::Widget& panel);

/// Dims and blocks all behind a window, fading with it. Put it first among the window's children.
ui::Widget FadingScrim();

/// A text button that leads to the scene of that name, behind the wipe.
ui::Widget SceneButton(std::string text, std::string sceneName);

/// A square button with a word under its picture. `name` says in full what it does.
ui::Widget CaptionedButton(const ui::Widget& picture, std::string caption, std::string name, ui::Action onClick = {});
/// The same with an icon.
ui::Widget BarButton(std::string icon, std::string caption, std::string name, ui::Action onClick = {});

/// Builds a dialog on an object of its own, which `content` may give components, and which `close` destroys.
void OpenDialog(Object& canvas, std::string name, const std::function<ui::Widget(Object&, ui::Action close)>& content);

/// The small heading over a group of rows or tiles.
ui::Widget SectionHeading(std::string text = {});

/// A key or a gesture, drawn as a key cap.
ui::Widget KeyCap(std::string text);

/// A large icon over a sentence that says why there is nothing to show.
ui::Widget EmptyNote(std::string icon, const ui::Widget& sentence);

}  // namespace kavit
