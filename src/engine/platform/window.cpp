/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into the engine's
 * input. `PumpEvents` first refreshes the size in pixels, then hands each event to `Translate`
 * with that size and the pixel density. Positions given to the engine are in pixels with y counted
 * up from the bottom, while SDL counts down from the top. An offscreen window has a context too,
 * but pumping, presenting and warping do nothing there.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// The graphics driver stays loaded, or what its globals hold would count as leaked.
extern "C" int dlclose(void*) { return 0; }
// The desktop's message bus, which SDL talks to, keeps a buffer that it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/platform/input.h"

namespace kavit {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;
constexpr float kLargestShareOfDisplay = 0.9f;

// Call this straight after the SDL call that failed, since the message carries SDL's latest error.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

/// SDL's video system, for as long as this lives.
struct Video {
  explicit Video(bool offscreen) {
    // Left to itself, SDL falls back to drivers that show nothing.
    const char* desktops = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // A default hint gives way to the SDL_VIDEODRIVER environment variable, so a player can still
    // choose a driver. Offscreen, the override wins over that variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktops,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // Through GLX, a missing driver ends the process instead of failing the call.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // On a desktop SDL turns an interrupt or terminate signal into `SDL_QUIT`. Offscreen,
    // `PumpEvents` reads no events, so the signals keep their usual effect and can end the
    // process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // With either of these two conversions on, one touch or click could arrive both as a finger
    // and as a mouse, and be handled twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  }
  Video(const Video&) = delete;
  ~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Hints outlive the video system, so without this an offscreen window's choice would still be
    // set after it is gone.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
};

// Has to run before the window is created, because SDL picks the window's pixel format by these
// attributes.
void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
}

// Shrinks the wanted size to fit 90% of the usable display and keeps its proportions, but never
// enlarges it. For 1920x1080 on a usable 1280x720, `room` is 1152/1920 and 648/1080, both 0.6, so
// the window starts at 1152x648. Offscreen, the size is taken as it is.
Vec2 StartingSize(const WindowSettings& settings) {
  const Vec2 size(settings.width, settings.height);
  SDL_Rect display;
  if (settings.offscreen || SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
  const Vec2 room = Vec2(display.w, display.h) * kLargestShareOfDisplay / size;
  return size * std::min({1.0f, room.x, room.y});
}

// Relies on the letters of `Key` following one another from A.
Key Letter(int index) { return static_cast<Key>(static_cast<int>(Key::A) + index); }

Key ToKey(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return Letter(key.sym - SDLK_a);
  // A layout without Latin letters: go by where the key lies.
  if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    // ASCII symbols do not get here, so the comma that a French layout has in the place of M does
    // not become M.
    return Letter(key.scancode - SDL_SCANCODE_A);
  }
  // clang-format off
  switch (key.sym) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LEFTBRACKET: return Key::LeftBracket;
    case SDLK_RIGHTBRACKET: return Key::RightBracket;
    default: break;
  }
  // clang-format on
  if (key.scancode == SDL_SCANCODE_LEFTBRACKET) return Key::LeftBracket;
  return key.scancode == SDL_SCANCODE_RIGHTBRACKET ? Key::RightBracket : Key::None;
}

std::optional<MouseButton> ToButton(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return MouseButton::Left;
  if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
  if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
  return std::nullopt;
}

void Translate(const SDL_Event& event, Vec2 size, Vec2 density, Input& input) {
  using namespace input_event;
  // Mouse positions come in window units. At a density of 2 and a height of 1440 pixels, y = 100
  // becomes 1440 - 200 = 1240.
  const auto mouseAt = [&](int x, int y) { return Vec2(x * density.x, size.y - y * density.y); };
  // Fingers come as fractions of the window, so the density plays no part: 0.25 from the top of
  // 1000 pixels is 750 from the bottom.
  const auto fingerAt = [&] { return Vec2(event.tfinger.x, 1 - event.tfinger.y) * size; };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return input.Push(MouseMove{mouseAt(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
      // The move goes first, so that the press counts at the place of the click even if no motion
      // was reported before it.
      input.Push(MouseMove{mouseAt(event.button.x, event.button.y)});
      if (const auto button = ToButton(event.button.button)) input.Push(MouseDown{*button});
      return;
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ToButton(event.button.button)) input.Push(MouseUp{*button});
      return;
    case SDL_MOUSEWHEEL:
      return input.Push(Wheel{event.wheel.preciseY});
    case SDL_FINGERDOWN:
      // A laptop's touch pad reports fingers too, but they are not on the picture.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
      return input.Push(FingerDown{event.tfinger.fingerId, fingerAt()});
    case SDL_FINGERMOTION:
      return input.Push(FingerMove{event.tfinger.fingerId, fingerAt()});
    case SDL_FINGERUP:
      return input.Push(FingerUp{event.tfinger.fingerId});
    case SDL_KEYDOWN:
      if (const Key key = ToKey(event.key.keysym); key != Key::None) {
        const Uint16 held = event.key.keysym.mod;
        // A press with left Alt held is dropped, but right Alt, which types characters on many
        // layouts, does not block it. Releases are passed on in either case, so a key pressed
        // before Alt does not stay down.
        if (!(held & KMOD_LALT)) input.Push(KeyDown{{key, (held & KMOD_CTRL) != 0, (held & KMOD_SHIFT) != 0}});
      }
      return;
    case SDL_KEYUP:
      return input.Push(KeyUp{ToKey(event.key.keysym)});
    case SDL_TEXTINPUT:
      return input.Push(TextTyped{event.text.text});
    case SDL_DROPFILE:
      input.Push(FileDrop{event.drop.file});
      [[fallthrough]];
    case SDL_DROPTEXT:
      // SDL leaves the text of a drop to the receiver to free. This comes after the push, which
      // still reads it.
      return SDL_free(event.drop.file);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.Push(FocusChange{true});
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Push(FocusChange{false});
      return;
  }
}

}  // namespace

struct Window::Native {
  explicit Native(bool offscreen) : video(offscreen) {}

  // Members are destroyed from last to first: the context goes before its window, and SDL's video
  // system shuts down after both.
  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowSettings& settings)
    : native(std::make_unique<Native>(settings.offscreen)), offscreen(settings.offscreen) {
#ifdef __SANITIZE_ADDRESS__
  // Mesa leaks a little as it starts.
  const __lsan::ScopedDisabler driverLeaks;
#endif
  AskForGles3();
  const Vec2 size = StartingSize(settings);
  native->window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.x), static_cast<int>(size.y),
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (native->window) native->context.reset(SDL_GL_CreateContext(native->window.get()));
  // Also reached if there is no window. `native` is already built, so the throw still releases
  // what was opened.
  if (!native->context) Fail("OpenGL ES 3.0 is not available");
  if (!offscreen) {
    SDL_SetWindowMinimumSize(native->window.get(), kMinWidth, kMinHeight);
    // -1 asks for adaptive sync, where a late frame is shown at once. Not every driver has it, so
    // plain vertical sync is the second choice.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  }
  SDL_GL_GetDrawableSize(native->window.get(), &width, &height);
}

// Defaulted here because `Native` must be complete where the `unique_ptr` deletes it.
Window::~Window() = default;

// Pixels for each window unit: 1920 pixels across a window 960 units wide give 2. The lower bound
// of 1 avoids a division by zero.
Vec2 Window::PixelDensity() const {
  int desktopWidth = 0;
  int desktopHeight = 0;
  SDL_GetWindowSize(native->window.get(), &desktopWidth, &desktopHeight);
  return Size() / Vec2(std::max(desktopWidth, 1), std::max(desktopHeight, 1));
}

void Window::PumpEvents(Input& input) {
  if (offscreen) return;
  // An input method or an on-screen keyboard should only show while there is somewhere to type.
  if (input.Typing() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    input.Typing() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  SDL_PumpEvents();
  // Read after the pump, which is when SDL learns of a resize, and before any event is translated
  // with it.
  SDL_GL_GetDrawableSize(native->window.get(), &width, &height);
  // A size of zero would make the density zero, and `WarpPointer` divides by it.
  width = std::max(width, 1);
  height = std::max(height, 1);
  const Vec2 density = PixelDensity();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) closeRequested = true;
    Translate(event, Size(), density, input);
  }
}

void Window::Present() {
  if (!offscreen) SDL_GL_SwapWindow(native->window.get());
}

void Window::WarpPointer(Vec2 position) {
  if (offscreen) return;
  // The reverse of `mouseAt` in `Translate`: at a density of 2 and a height of 1440, y = 1240 goes
  // back to 100.
  const Vec2 desktop = Vec2(position.x, height - position.y) / PixelDensity();
  SDL_WarpMouseInWindow(native->window.get(), static_cast<int>(desktop.x), static_cast<int>(desktop.y));
  // Motion from before the jump would fling what is held across the screen.
  SDL_PumpEvents();
  // Only motion already in the queue can be flushed, hence the pump before it.
  SDL_FlushEvent(SDL_MOUSEMOTION);
}

std::string Window::ClipboardText() const {
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  // The returned string is built before `text` frees SDL's buffer.
  return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace kavit
