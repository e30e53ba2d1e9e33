/*
 * Draws one act after another by weight and carries it out, mostly through the player's input,
 * until the game time is used up or a fault turns up. Play is the loop: it runs ActOnce, takes
 * CannotPlay as an ordinary outcome, restarts a game that has quit and then looks for a fault.
 * Time is counted by the frame callback, so frames that run inside an act count too. The draws
 * come from one seeded stream, so adding, dropping or reordering a draw changes the rest of the
 * game for a given seed.
 */
#include "monkey/monkey.h"

#include <fmt/format.h>

#include "engine/assets.h"
#include "engine/physics/body.h"
#include "engine/platform/file_picker.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/widgets/widgets.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {
namespace {

using namespace std::chrono_literals;

// Counts lines and not acts: the indented "meanwhile" and "could not" lines take up places too.
constexpr size_t kActsRemembered = 25;
/// With more, most of the time would go into the solver.
constexpr size_t kMostBodies = 250;
/// After this many acts without a spawn it is taken to be lost in the menus.
constexpr int kPatience = 120;

/// The machine that it plays on is often slow.
constexpr int kFrameRates[] = {60, 30, 20, 20, 15};

constexpr const char* kKeys[] = {"Space", "Ctrl+Z", "Tab", "Esc", "F", "E", "A", "D", "[", "]", "Enter", "Backspace"};
constexpr const char* kTexts[] = {"",    "0",   "1",   "-1",    "2.5",    "90",    "1e38", "-1e38",   "nan",
                                  "1/0", "2*3", "abc", "Thing", "../out", "a.b.c", "Żółć", "#ff8800", "0.0001"};
/// These end a long game, so they are mostly passed over.
constexpr std::string_view kWaysOut[] = {"Exit", "Main menu"};

bool IsPlaying() { return Service<SceneLoader>().Current() == "Game" || Service<SceneLoader>().Current() == "Lab"; }

// Returns a reference into the control, which therefore has to outlive the label.
const std::string& LabelOf(const VisibleControl& control) { return control.name.empty() ? control.text : control.name; }

std::vector<std::string> ItemLabels() {
  std::vector<std::string> labels;
  for (const SpawnButtonList& tab : SpawnButtonsList::Instance().localSpawnButtonList)
    for (const Category& category : tab.category)
      for (const SpawnButton& item : category.buttons) labels.push_back(item.name);
  return labels;
}

}  // namespace

Monkey::Monkey(Player& player, uint64_t seed) : player(player), random(seed) {
  // Adds up simulated time and ignores the processor time it is handed. The frames that the player
  // ran in its own constructor came earlier and are not counted.
  player.onFrame = [this](Duration) { played += this->player.frameTime; };

  // A lopsided shape to import: the rows from 5 to 54 are filled from the left, 12 pixels wide at
  // the first and 37 at the last.
  Texture picture(40, 60);
  for (int y = 5; y < 55; ++y)
    for (int x = 0; x < 10 + y / 2; ++x) picture.SetPixel(x, y, Color(x / 40.f, y / 60.f, 0.5f).ToBytes());
  WriteFileAtomically(player.DataPath() / "Downloads/picture.png", AsText(EncodePng(picture)));
}

// The callback holds a pointer to this monkey, and the player lives on after it.
Monkey::~Monkey() { player.onFrame = nullptr; }

std::string Monkey::Play(Duration time) {
  // The count is not reset, so a second call plays for another full `time`.
  const Duration end = played + time;
  while (played < end) {
    try {
      ActOnce();
    } catch (const CannotPlay& reason) {
      Note(fmt::format("  could not: {}", reason.what()));
    }
    // Has to come before the frame, since a game that has quit runs none and the time would stand
    // still.
    if (player.HasQuit()) Restart();
    // Some acts return without letting a frame pass, for instance when there is no control to use.
    // This one keeps the loop moving towards its end.
    player.Frames(1);
    if (const std::string fault = FindFault(); !fault.empty())
      return fmt::format("{}\nafter:\n  {}", fault, fmt::join(recentActs, "\n  "));
  }
  return {};
}

void Monkey::ActOnce() {
  static constexpr Act kActs[] = {
      {&Monkey::Spawn, 200, 0},     {&Monkey::Drag, 170, 20},        {&Monkey::Join, 60, 0},
      {&Monkey::UseMenu, 150, 0},   {&Monkey::TapControl, 140, 600}, {&Monkey::DragControl, 30, 80},
      {&Monkey::Scribble, 40, 100}, {&Monkey::Pinch, 15, 15},        {&Monkey::PressKey, 50, 20},
      {&Monkey::Watch, 100, 30},    {&Monkey::HandOverFile, 4, 8},   {&Monkey::Restart, 1, 2},
  };

  // The exchange stores the new scene and returns the old one, so a scene is counted when it
  // differs from the one at the act before. The name starts out empty, which makes the first scene
  // count as well.
  if (std::exchange(scene, Service<SceneLoader>().Current()) != Service<SceneLoader>().Current())
    ++tally["scene " + scene];
  // Comes before the draw, so that an open file chooser or a focused text field is dealt with
  // first.
  AnswerPrompts();
  // The counter goes up with each act, whichever is drawn; the 121st without a spawn leads back to
  // a map. So does a crowd of more than 250 bodies, which the restart clears away.
  if (++actsSinceSpawn > kPatience || CurrentScene().FindAll<Body>().size() > kMostBodies) return ReturnToPlay();

  // Picks the column of the table. A weight of 0 rules an act out, as with Spawn outside play.
  const auto weight = IsPlaying() ? &Act::weightInPlay : &Act::weightElsewhere;
  int total = 0;
  for (const Act& act : kActs) total += act.*weight;
  // The upper bound is exclusive. In play the weights add up to 960, so the lot is 0 to 959. A lot
  // of 210 becomes 10 after Spawn's 200 and falls below zero at Drag's 170, so Drag is done.
  int lot = random.Int(0, total);
  for (const Act& act : kActs) {
    lot -= act.*weight;
    if (lot < 0) return (this->*act.perform)();
  }
}

void Monkey::Spawn() {
  const std::vector<std::string> labels = ItemLabels();
  const std::string label = OneIn(6) ? "Human" : Any(labels);
  // Close to what is there already, so that things often touch or overlap.
  const Vec2 point = SomeBodyOrPoint() + Vec2(random.Range(-1, 1), random.Range(0, 1.5f));
  Note(fmt::format("spawn \"{}\" at {:.1f}, {:.1f}", label, point.x, point.y));
  try {
    player.Spawn(label, point);
  } catch (const CannotPlay&) {
    // The spawn may have failed in mid-drag, with the button still down.
    player.LetGo();
    player.Key("Esc");  // Most likely a window is in the way.
    // Passed on so that Play notes the reason. The tally and the reset of the counter below are
    // skipped, so a failed spawn does not count as one.
    throw;
  }
  ++tally["item " + label];
  actsSinceSpawn = 0;
}

void Monkey::Drag() {
  Note("drag");
  player.Grab(SomeBodyOrPoint());
  if (OneIn(8)) player.Wait(1s);  // Long enough to begin a box.
  // One to three legs. Meddling may change the scene or end the game, and without a camera
  // SomeBodyOrPoint would throw before the button is let go; so both are checked before each leg.
  for (int legs = random.Int(1, 4); legs > 0 && Camera::Main() && !player.HasQuit(); --legs) {
    const bool aims = OneIn(3);
    if (aims) player.MouseDown(MouseButton::Right);
    player.Carry(SomeBodyOrPoint(), Duration(random.Range(0.05f, 0.7f)));
    if (OneIn(2)) Meddle();
    if (aims) player.MouseUp(MouseButton::Right);
  }
  player.LetGo();
}

void Monkey::Join() {
  static constexpr const char* kTools[] = {"Rope",         "Rod",  "Weld",           "Pin",           "Spring",
                                           "Elastic",      "Wire", "Breakable rope", "Breakable rod", "Breakable weld",
                                           "Breakable pin"};
  const char* tool = Any(kTools);
  Note(fmt::format("join with {}", tool));
  // The breakable kinds but the first wait in the drawer that it brings.
  if (!player.CanTap(tool) && player.CanTap("Breakable rope")) {
    player.Tap("Breakable rope");
    if (player.CanTap("Breakable kinds")) player.Tap("Breakable kinds");
  }
  // Not on offer at the moment, so the act ends here with nothing joined.
  if (!player.CanTap(tool)) return;
  player.Tap(tool);
  Drag();
  // Otherwise the tool would stay chosen for the drags that follow.
  if (player.CanTap("Grab")) player.Tap("Grab");
}

void Monkey::UseMenu() {
  Note("open a thing's menu");
  // What is on screen before the menu opens; whatever has a name that is not in here counts as
  // part of the menu. The comparison is by name alone, so a new control that shares its name with
  // an old one is passed over.
  const std::vector<VisibleControl> before = player.Controls();
  player.Menu(SomeBodyOrPoint());
  // An action may lead on to a dialog.
  for (int depth = 0; depth < 3; ++depth) {
    // Time for the menu or dialog to slide in: 18 frames at 60 a second, 6 at 20.
    player.Wait(300ms);
    if (OneIn(10)) Meddle();
    AnswerPrompts();
    std::vector<VisibleControl> fresh = player.Controls();
    std::erase_if(fresh, [&](const VisibleControl& control) {
      return std::ranges::find(before, control.name, &VisibleControl::name) != before.end();
    });
    // The menu did not open, or the last tap closed it.
    if (fresh.empty()) return;
    if (OneIn(3)) {
      // Scrolls instead of tapping, to reach entries further down. This uses up one of the three
      // rounds.
      player.MouseMove(Any(fresh).area.Center());
      player.Wheel(-10);
      continue;
    }
    TapAmong(std::move(fresh));
  }
}

void Monkey::TapControl() { TapAmong(player.Controls()); }

void Monkey::TapAmong(std::vector<VisibleControl> controls) {
  // Any indexes with a draw below the size, so it must not get an empty list.
  if (controls.empty()) return;
  // Looking a label up enters it with a count of 0, so the tally also lists controls that were
  // drawn but not tapped.
  const auto taps = [&](const VisibleControl* control) { return tally["control " + LabelOf(*control)]; };
  // Draws two and takes the one tapped less often, the first if they are equal. With counts of 7
  // and 2 it taps the second. Rare controls are favoured this way, yet the choice stays random.
  const VisibleControl& control = *std::ranges::min({&Any(controls), &Any(controls)}, {}, taps);
  if (Contains(kWaysOut, control.text) && !OneIn(5)) return;

  Note(fmt::format("tap \"{}\"", LabelOf(control)));
  ++tally["control " + LabelOf(control)];
  player.MouseMove(control.area.Center());
  player.MouseDown(MouseButton::Left);
  player.LetGo();
  // In one of four cases the next act follows at once, while the screen may still be moving.
  if (!OneIn(4)) player.Wait(300ms);
}

void Monkey::DragControl() {
  const std::vector<VisibleControl> controls = player.Controls();
  if (controls.empty()) return;
  const VisibleControl& control = Any(controls);
  Note(fmt::format("drag \"{}\"", LabelOf(control)));
  // The target may turn out to be the same control, which makes a drag that goes nowhere.
  const Vec2 to = OneIn(2) ? SomeScreenPoint() : Any(controls).area.Center();
  player.MouseMove(control.area.Center());
  player.MouseDown(MouseButton::Left);
  // Eight even steps, each seen by the game in a frame of its own, so that it sees a movement and
  // not a jump. From x = 100 to x = 500, step 2 is at 200.
  for (int step = 1; step <= 8; ++step) player.MouseMove(Lerp(control.area.Center(), to, step / 8.f));
  if (OneIn(4)) Meddle();
  player.LetGo();
}

void Monkey::Scribble() {
  // Button 0 comes up in two of three cases: half the time outright, and in a third of the rest.
  // Buttons 1 and 2 share what is left.
  const auto button = static_cast<MouseButton>(OneIn(2) ? 0 : random.Int(0, 3));
  Note(fmt::format("scribble with button {}", static_cast<int>(button)));
  player.MouseMove(SomeScreenPoint());
  player.MouseDown(button);
  // No stroke at all makes it a plain click.
  for (int strokes = random.Int(0, 4); strokes > 0; --strokes) {
    player.MouseMove(SomeScreenPoint());
    player.Frames(random.Int(0, 30));
  }
  player.MouseUp(button);
  if (OneIn(3)) player.Wheel(random.Range(-4, 4));
}

void Monkey::Pinch() {
  // Two to four fingers, numbered from 0. All of them go down before the first move, and the moves
  // draw from the same numbers, so no finger moves that is not down.
  const int fingers = random.Int(2, 5);
  Note(fmt::format("play with {} fingers", fingers));
  for (int finger = 0; finger < fingers; ++finger) player.Send(input_event::FingerDown{finger, SomeScreenPoint()});
  for (int move = 0; move < 10; ++move) player.Send(input_event::FingerMove{random.Int(0, fingers), SomeScreenPoint()});
  for (int finger = 0; finger < fingers; ++finger) player.Send(input_event::FingerUp{finger});
}

void Monkey::PressKey() {
  const char* key = Any(kKeys);
  Note(fmt::format("press {}", key));
  player.Press(key);
  player.Frames(random.Int(0, 40));
  player.Release(key);
}

void Monkey::Watch() {
  Note("watch");
  // Stays in force after this act, until the next Watch draws another rate.
  player.frameTime = Duration(1.0 / Any(kFrameRates));
  if (IsPlaying() && Time::Paused() && OneIn(2)) player.Key("Space");
  if (IsPlaying() && OneIn(2)) player.Look(SomeBodyOrPoint(), random.Range(2, 7));
  // Jumps forward only, by 1 to 199 hours. The time played is not affected, since it adds up frame
  // times and does not read the calendar.
  if (OneIn(50)) player.Calendar().Set(player.Calendar().Now() + std::chrono::hours(random.Int(1, 200)));
  player.Wait(Duration(random.Range(0.5f, 4)));
}

void Monkey::HandOverFile() {
  const Path file = SomeFile();
  Note(fmt::format("drop {}", file.filename().string()));
  player.Drop(file);
}

void Monkey::Restart() {
  Note("restart");
  player.Restart();
}

void Monkey::Meddle() {
  // Of ten equal lots, one touches a control, one loses the focus, three press a key and five hold
  // F or E.
  switch (random.Int(0, 10)) {
    case 0: {
      const std::vector<VisibleControl> controls = player.Controls();
      if (controls.empty()) return;
      const VisibleControl& control = Any(controls);
      Note(fmt::format("  meanwhile, touch \"{}\"", LabelOf(control)));
      // A finger and not the mouse, whose button may be held down by the gesture this interrupts.
      player.Send(input_event::FingerDown{0, control.area.Center()});
      return player.Send(input_event::FingerUp{0});
    }
    case 1:
      Note("  meanwhile, lose the focus");
      player.Send(input_event::FocusChange{false});
      return player.Send(input_event::FocusChange{true});
    case 2:
    case 3:
    case 4:
      return PressKey();
    default:
      const char* key = OneIn(2) ? "F" : "E";
      Note(fmt::format("  meanwhile, hold {}", key));
      player.Press(key);
      player.Frames(random.Int(1, 60));
      return player.Release(key);
  }
}

void Monkey::AnswerPrompts() {
  if (Service<FilePicker>().IsOpen()) {
    // The empty path cancels the chooser.
    const Path file = OneIn(6) ? Path() : SomeFile();
    Note(fmt::format("pick \"{}\"", file.filename().string()));
    player.Pick(file);
  }
  if (Service<Widgets>().Focus()) {
    const char* text = Any(kTexts);
    Note(fmt::format("type \"{}\"", text));
    // With the old text selected, the new text replaces it; otherwise it is added to it.
    if (OneIn(2)) player.Key("Ctrl+A");
    player.Type(text);
    if (!OneIn(4)) player.Key("Enter");
  }
}

void Monkey::ReturnToPlay() {
  static constexpr const char* kMaps[] = {"Default", "Blade", "Flatgrass", "Mountain", "Stairs",
                                          "Tiny",    "Water", "Skate",     "Hills",    "Moon"};
  // Reset before the steps that can throw. If the map does not open, ordinary acts go on for a
  // while before the next attempt.
  actsSinceSpawn = 0;
  Restart();
  player.Open(Any(kMaps));
  if (OneIn(8)) Service<SceneLoader>().Load("Lab");  // It would never guess the code.
}

Vec2 Monkey::SomeBodyOrPoint() {
  const Camera* camera = Camera::Main();
  // Ends the whole act that asked for a point; Play notes the reason and goes on.
  if (!camera) throw CannotPlay("there is no world on the screen");
  std::vector<Body*> bodies = CurrentScene().FindAll<Body>();
  // Leaves out what is tagged as a bound and what is more than 25 units from the camera.
  std::erase_if(bodies, [&](const Body* body) {
    return body->Owner().tag == "Bound" || Distance(body->Position(), camera->Owner().Position()) > 25;
  });
  return bodies.empty() || OneIn(4) ? camera->ScreenToWorld(SomeScreenPoint()) : Any(bodies)->Position();
}

Vec2 Monkey::SomeScreenPoint() { return Vec2(random.Value(), random.Value()) * ScreenSize(); }

Path Monkey::SomeFile() {
  const Path picture = player.DataPath() / "Downloads/picture.png";
  std::vector<Path> files{picture, AssetPath("sounds/interface/click.wav")};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(player.DataPath())) {
    const Path extension = entry.path().extension();
    if (extension == ".kavsave" || extension == ".kavmod" || extension == ".zip") files.push_back(entry.path());
  }
  // A directory is listed in no fixed order, and without sorting the same draw could pick another
  // file.
  std::ranges::sort(files);
  return OneIn(3) ? picture : Any(files);
}

void Monkey::Note(const std::string& act) {
  recentActs.push_back(fmt::format("{:8.2f} s  {}", played.count(), act));
  if (onAct) onAct(recentActs.back());
  // Removes at most one line, which is enough because each call adds one.
  if (recentActs.size() > kActsRemembered) recentActs.pop_front();
}

std::string Monkey::FindFault() {
  if (const std::vector<std::string> errors = player.TakeErrors(); !errors.empty()) return errors.front();
  // Checked after the log, so a logged error is reported first. An infinite value counts as well
  // and gets the same message.
  for (const Body* body : CurrentScene().FindAll<Body>())
    if (!IsFinite(body->Position()) || !IsFinite(body->Velocity())) return body->Owner().name + " is at NaN";
  return {};
}

}  // namespace kavit
