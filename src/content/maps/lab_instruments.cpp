/*
 * Builds the things to be worked in the lab: a keypad, a Morse key, a whiteboard and a test
 * console. The keypad and the key each put a puzzle component on the place they are given, and lay
 * widgets over it that read and call it by reference. The whiteboard holds the hints for both, so
 * a changed code needs a changed note. The console instead works on the main camera and on time,
 * which the rest of the game shares.
 */
#include "content/maps/lab_instruments.h"

#include <fmt/format.h>

#include "content/effects/effect_kit.h"
#include "content/maps/secret_kit.h"
#include "content/things/thing_kit.h"
#include "core/global_setting.h"
#include "core/secrets/puzzle_props.h"
#include "core/slow_motion.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui.h"
#include "input/camera/camera_companions.h"
#include "input/camera/camera_movement_for_phone.h"
#include "input/rotate_object.h"
#include "ui/log/console.h"
#include "ui/motion/ui_smooth_slide.h"

namespace kavit {
namespace {

using namespace ui;

constexpr Color kPhosphor = Color::Hex(0xa9d86a);

// clang-format off
Widget Display(const Widget& text) {
  return Row({text.Ink(kPhosphor).Bold().Centered().Grow()}).Background(theme::kWell).MinHeight(theme::kControlHeight);
}

std::string DotsAndDashes(const std::string& marks) {
  std::string shown;
  // 'p' is a dot and anything else a dash, so "pl" shows as "·–".
  for (const char mark : marks) shown += mark == 'p' ? "·" : "–";
  return shown;
}

Object& CameraObject() { return GlobalSetting::Instance().mainCamera->Owner(); }

Widget TimeSwitch(Object& console) {
  // The component is added once, while the widget is being built, and the switch keeps a reference
  // to it.
  return ToggleRow("Stop time", false, [&stop = console.Add<StopTime>()](bool stopped) {
    CameraObject().Require<SlowMotion>().SetEnabled(!stopped);  // It would steer the speed straight back.
    stopped ? stop.StopTimeF() : stop.StartTime();
  });
}

Widget CameraSwitch() {
  return ToggleRow("Bare camera", false, [](bool bare) {
    CameraObject().Require<CameraMovementForPhone>().SetEnabled(!bare);
    // After either turn of the switch just one of the two movements is enabled. The bare one is
    // added the first time that it is needed and found again later.
    CameraObject().GetOrAdd<CameraMovement>().SetEnabled(bare);
  });
}

/// A dial between two buttons, which shows the turn that they ask for.
Widget RotationDial() {
  constexpr float kDegreesPerSecond = 180;
  return Row({
      IconButton("rotate_left", "Turn left").With<RotationButton>([](RotationButton& button) { button.dir = true; }),
      Icon("navigation", 56).Ink(kPhosphor).Name("Dial").EveryFrame([](Object& dial) {
        const float speed = CameraMovementForPhone::Instance().rotationSpeed;
        // Only the sign of the camera's speed counts, so the dial turns at a fixed rate, 3 degrees
        // a frame at 60 frames a second. At zero it stays where it is and does not swing back.
        if (speed != 0) dial.SetLocalAngle(dial.LocalAngle() + Sign(speed) * kDegreesPerSecond * Time::Delta());
      }),
      IconButton("rotate_right", "Turn right").With<RotationButton>(),
  }).Justify(Align::Center).Gap(48).Do([](Object& row) {
    // Relies on the row holding exactly two of these, left before right. Each must know the other,
    // and they can be linked only once both exist, so it is done on the finished row.
    const auto buttons = row.GetAllInChildren<RotationButton>(Inactive::Include);
    buttons[0]->anotherButton = buttons[1];
    buttons[1]->anotherButton = buttons[0];
  });
}

/// A window into which a line of text slides from below.
Widget ReadOut() {
  // Starts one control height below the window, where the clipping hides it.
  const Widget line = Row({Label().Ink(kPhosphor)}).Offset(0, -theme::kControlHeight)
      .With<UISmoothSlide>([](UISmoothSlide& slide) { slide.targetPos = {0, theme::kControlHeight}; }).With<ShowDebugText>();
  return Area({line}).Size(400, theme::kControlHeight).Background(theme::kWell).Clip();
}

}  // namespace

void AddKeypad(Object& place) {
  auto& pad = place.Add<Numpad>();
  pad.acceptedCode = "2718";
  pad.audioSource = AddSound(place, "secrets/key");
  // A source of its own on a child, apart from the one for the keys.
  pad.audioSourceError = AddSound(place.AddChild("Buzzer"), "secrets/buzzer");
  // `digit` is captured by value because each button outlives the call that made it.
  const auto key = [&pad](int digit) { return TextButton(std::to_string(digit), [&pad, digit] { pad.Press(digit); }); };
  // The empty area fills the first cell of the last row, which puts 0 in the middle column under
  // 8.
  AddWallPanel(place.AddChild("Keys"), Panel({
      Display(LiveLabel([&pad] { return pad.IsAccepted() ? "Accepted" : pad.code; })),
      Grid(3, {key(1), key(2), key(3), key(4), key(5), key(6), key(7), key(8), key(9), Area().Size(0, 0), key(0)})
          .Gap(theme::kSmallGap),
  }).Padding(theme::kGap).Width(280));
}

void AddMorseKey(Object& place) {
  auto& reader = place.Add<MorzeReader>();
  reader.source = AddSound(place, "secrets/buzzer");
  // Written letter by letter, but the pieces join into one string, "ppplllppp", with nothing to
  // mark where a letter ends. The two below work the same way.
  reader.sosPattern = "ppp" "lll" "ppp";
  reader.updPattern = "llp" "lll" "lll" "lpp" "lp" "pp" "llp" "pppp" "l";
  reader.code = "pppp" "p" "plpp" "plpp" "lll" "p" "pl" "plp" "l" "pppp";
  reader.sosClip = LoadClip("secrets/ship_horn");
  reader.updClip = LoadClip("secrets/lullaby");
  reader.csaClip = LoadClip("secrets/fanfare");
  reader.iduClip = LoadClip("secrets/buzzer");

  AddFixture(place, "Base", "secrets/morse_base", {0, 7_px});
  Object& lever = AddFixture(place, "Lever", "secrets/morse_lever", {0, 15_px});
  AudioSource& tone = AddSound(lever, "secrets/tone", {.loop = true});
  // Makes the handler for one direction, so press and release share their code and cannot drift
  // apart. The reader, the lever and the looping tone change together, and the tone sounds for as
  // long as the key is held.
  const auto hold = [&reader, &lever, &tone](bool down) {
    return [&reader, &lever, &tone, down](const PointerEvent&) {
      down ? reader.OnDown() : reader.OnUp();
      lever.SetLocalAngle(down ? -7 : 0);
      tone.SetPlaying(down);
    };
  };
  AddWallPanel(place.AddChild("Grip", {0, 15_px}), Area().Name("Telegraph key").Size(240, 120).OnClick([] {}).OnPress(hold(true), hold(false)));
  // Ignores the pointer, so the tape takes no presses meant for the key.
  AddWallPanel(place.AddChild("Tape", {0, 46_px}),
               Display(LiveLabel([&reader] { return DotsAndDashes(reader.localCode); })).Width(440).IgnorePointer());
}

void AddWhiteboard(Object& place) {
  AddWallPanel(place, Column({
      Heading("Notes for the night shift"),
      Label("Keypad: the first four digits of e"),
      Label("In trouble, send  · · ·  – – –  · · ·"),
      Label("Sign on with HELLO EARTH, and off with GOOD NIGHT"),
      Label("No blasters near the transmitter!"),
  }).Gap(theme::kSmallGap).Ink(Color::Hex(0x2a5caa)).Background(Color::Hex(0xf4f7fa)).Padding(theme::kPanelPadding).IgnorePointer());
}

void AddTestConsole(Object& place) {
  // Looks for the read-out when the button is pressed, because it does not exist until the panel
  // below has been built.
  const auto count = [&place] {
    place.GetInChildren<ShowDebugText>()->Log(fmt::format("{} objects in the scene", CurrentScene().ObjectCount()));
  };
  AddWallPanel(place.AddChild("Controls"), Panel({
      Heading("Test console"),
      TimeSwitch(place),
      CameraSwitch(),
      RotationDial(),
      TextButton("Mark the view's centre", [] { GlobalSetting::DrawDebugPoint(CameraObject().Position()); }),
      TextButton("Count objects", count),
      ReadOut(),
  }));
}
// clang-format on

}  // namespace kavit
