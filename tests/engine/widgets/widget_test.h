#pragma once

#include "engine/engine_test.h"
#include "engine/platform/input.h"
#include "engine/render/graphics.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/ui.h"
#include "engine/widgets/widgets.h"

namespace kavit {

/// One canvas on a screen of the reference size, so that units are pixels, and a mouse.
class WidgetTest : public EngineTest {
 protected:
  WidgetTest() { Service<Graphics>().SetScreenSize(1920, 1080); }

  Object& Show(const ui::Widget& widget) {
    Object& built = ui::Build(canvas.Owner(), widget);
    Frames(1);
    return built;
  }
  RectTransform& Find(std::string_view name) { return Ref<Object>(scene.Find(name))->Require<RectTransform>(); }
  Rect BoxOf(std::string_view name) { return Find(name).ScreenRect(); }
  Vec2 At(std::string_view name) { return BoxOf(name).Center(); }

  void Do(const InputEvent& event) {
    input.Push(event);
    do Frames(1);
    while (input.HasQueuedEvents());
  }
  void MoveTo(Vec2 point) { Do(input_event::MouseMove{point}); }
  void Down(Vec2 point) {
    MoveTo(point);
    Do(input_event::MouseDown{MouseButton::Left});
  }
  void Up() { Do(input_event::MouseUp{MouseButton::Left}); }
  void Click(std::string_view name) {
    Down(At(name));
    Up();
  }
  /// Moves in ten frames, without pressing or releasing.
  void Sweep(Vec2 from, Vec2 by) {
    for (int i = 1; i <= 10; ++i) MoveTo(from + by * (float(i) / 10));
  }
  void Tap(KeyChord chord) {
    Do(input_event::KeyDown{chord});
    Do(input_event::KeyUp{chord.key});
  }

  /// An action that notes its name in `heard`.
  auto Note(std::string what) {
    return [this, what](auto&&...) { heard.push_back(what); };
  }
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  Input& input = Service<Input>();
  Widgets& widgets = Service<Widgets>();
  Canvas& canvas = scene.Create("Canvas").Add<Canvas>();
  std::vector<std::string> heard;
};

}  // namespace kavit
