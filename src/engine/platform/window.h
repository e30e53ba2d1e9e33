#pragma once

#include <memory>
#include <string>

#include "engine/math/vec.h"

namespace kavit {

class Input;

struct WindowSettings {
  std::string title;
  int width = 1600;  ///< Off screen, in pixels. On screen, the window is made smaller if the display is.
  int height = 900;
  bool offscreen = false;  ///< A real GL context that needs no display and no GPU.
};

/// The game's one window. Its OpenGL ES 3 context, with a stencil buffer, is current for as long as it lives. A
/// service.
class Window {
 public:
  /// Throws `std::runtime_error`, with one line for the player, if there is no display or no GL.
  explicit Window(const WindowSettings& settings);
  ~Window();

  /// In pixels, of which a high-DPI display has more than the desktop says.
  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return Vec2(width, height); }
  bool Offscreen() const { return offscreen; }
  bool CloseRequested() const { return closeRequested; }
  /// Ends the game after this frame.
  void RequestClose() { closeRequested = true; }

  /// Follows a change of size, and passes what the devices reported to `input`.
  void PumpEvents(Input& input);
  /// Shows what was drawn.
  void Present();
  void WarpPointer(Vec2 position);

  std::string ClipboardText() const;
  void SetClipboardText(const std::string& text);

 private:
  struct Native;

  /// Pixels for each unit of the desktop's coordinates.
  Vec2 PixelDensity() const;

  std::unique_ptr<Native> native;
  int width = 0;
  int height = 0;
  bool offscreen = false;
  bool closeRequested = false;
};

}  // namespace kavit
