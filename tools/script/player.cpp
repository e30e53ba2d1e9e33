/*
 * Runs the game in an off-screen window, frame by frame, on simulated time. Input events go
 * through Send, which queues one and runs frames until the queue is empty. Waiting ends up in
 * Frames as well, so the calendar and the game advance together. What belongs to one start of the
 * game sits in the session's run, which Restart replaces; the log, the calendar and the options
 * last as long as the player.
 */
#include "script/player.h"

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image_codec.h"
#include "engine/time/cpu_time.h"
#include "engine/widgets/widgets.h"
#include "script/session.h"

namespace kavit {
namespace {

using namespace std::chrono_literals;

// Fixed, so that what depends on the calendar comes out the same on each run.
constexpr Date kFirstDate = std::chrono::sys_days(2025y / 6 / 15) + 12h;

}  // namespace

// Holds on to the session, which must outlive it. Log lines go to the session and not to the run,
// so they survive a restart.
Player::Session::Run::Run(Session& session)
    : window({.width = session.options.screenSize.x, .height = session.options.screenSize.y, .offscreen = true}),
      app({.window = window,
           .wallClock = session.calendar,
           .filePicker = filePicker,
           .linkOpener = session.linkOpener,
           .dataFolder = session.options.dataFolder,
           .seed = session.options.seed,
           .onLog = [&session](LogLevel level, const std::string& text) {
             session.log.push_back({level, text});
           }}) {
  // There is no real pointer to move, so the position the game asks for is recorded, in the same
  // place as that of MouseMove.
  Service<Input>().warpPointer = [this](Vec2 position) { mouse = position; };
}

Player::Player(const PlayerOptions& options) : session(std::make_unique<Session>()) {
  session->options = options;
  if (options.dataFolder.empty()) session->options.dataFolder = session->temporaryData.emplace().Root();
  // Set here and not in Restart, so a restarted game goes on from the date it had reached. Folder
  // and date must be in place before the first start.
  session->calendar.Set(kFirstDate);
  Restart();
}

// Defined here because the header only declares Session, and the unique_ptr needs the whole type
// to delete it.
Player::~Player() = default;

void Player::Restart(const std::function<void()>& meanwhile) {
  // The old game is gone before `meanwhile` is called. That callback must not use what reaches
  // into the run, such as HasQuit or Frames.
  session->run.reset();
  if (meanwhile) meanwhile();
  session->run.emplace(*session);
  Frames(3);  // Enough for the first physics step, which the privacy window waits for.
}

bool Player::HasQuit() const { return session->run->window.CloseRequested(); }

void Player::Frames(int count) {
  for (int i = 0; i < count && !HasQuit(); ++i) {
    // The calendar moves first, so the frame already sees its new time.
    Calendar().Set(Calendar().Now() + std::chrono::round<Date::duration>(frameTime));
    const auto start = CpuTime();
    session->run->app.Frame(static_cast<float>(frameTime.count()));
    if (onFrame) onFrame(CpuTime() - start);
  }
}

// Rounds to the nearest frame, so a time of less than half a frame gives none: 20 ms at 15 frames
// a second is 0.3 frames, hence 0.
int Player::FramesIn(Duration time) const { return static_cast<int>(std::lround(time / frameTime)); }

void Player::Wait(Duration time) { Frames(FramesIn(time)); }

bool Player::WaitUntil(const std::function<bool()>& condition, Duration limit) {
  // Checks before the first frame and once more after the last. The count also runs down when the
  // game has quit and frames no longer pass, so the loop ends then too.
  for (int left = FramesIn(limit); !condition(); --left) {
    if (left <= 0) return false;
    Frames(1);
  }
  return true;
}

void Player::Send(const InputEvent& event) {
  if (HasQuit()) throw CannotPlay("the game has quit");
  Input& input = Service<Input>();
  input.Push(event);
  while (input.HasQueuedEvents() && !HasQuit()) Frames(1);
}

void Player::Glide(Vec2 from, const Spot& to, Duration time, const std::function<InputEvent(Vec2)>& move) {
  // At least one frame, so a time of zero is a single jump to the target.
  const int frames = std::max(FramesIn(time), 1);
  // Aimed through the view as it is now: a gesture that pans would otherwise chase its own target.
  const Vec2 firstAim = ToScreen(to);
  const Vec2 firstPosition = to.Position();
  const float pixelsPerUnit = Camera::Main()->PixelsPerUnit();
  for (int frame = 1; frame <= frames; ++frame) {
    // Follows the target's own movement at the scale of the start. At 50 pixels a unit, a thing
    // that has moved 2 units shifts the aim by 100 pixels, whatever the view has done since.
    const Vec2 aim = firstAim + (to.Position() - firstPosition) * pixelsPerUnit;
    // The share grows to 1, so the last event lands on the aim itself.
    Send(move(Lerp(from, aim, static_cast<float>(frame) / frames)));
  }
}

void Player::Key(std::string_view name) {
  const std::optional<KeyChord> chord = ParseKeyChord(name);
  if (!chord) throw CannotPlay(fmt::format("there is no key \"{}\"", name));
  Send(input_event::KeyDown{*chord});
  // The key may have closed the game, and Send would then throw although the key did its work.
  if (!HasQuit()) Send(input_event::KeyUp{chord->key});
}

void Player::Type(std::string_view text) {
  if (!Service<Widgets>().Focus()) throw CannotPlay("no text field has the focus");
  Send(input_event::TextTyped{std::string(text)});
}

void Player::MouseMove(Vec2 screenPoint) { Send(input_event::MouseMove{session->run->mouse = screenPoint}); }

void Player::MouseDown(MouseButton button) { Send(input_event::MouseDown{button}); }

void Player::MouseUp(MouseButton button) { Send(input_event::MouseUp{button}); }

void Player::Wheel(float notches) { Send(input_event::Wheel{notches}); }

void Player::Pick(const Path& file) {
  ScriptedFilePicker& picker = session->run->filePicker;
  if (!picker.IsOpen()) throw CannotPlay("no file chooser is open");
  // An empty path is left as it is, since it stands for cancelling.
  picker.choice = file.empty() ? file : std::filesystem::absolute(file);
  Frames(1);
}

void Player::Drop(const Path& file) { Send(input_event::FileDrop{std::filesystem::absolute(file)}); }

void Player::Shot(const Path& file) {
  // As the window shows it: the next frame, painted as it is drawn. A game that has quit draws no more frames.
  Graphics& graphics = Service<Graphics>();
  TexturePtr picture;
  if (!HasQuit()) {
    graphics.PaintNextFrame();
    Frames(1);
    picture = graphics.LastPicture();
  }
  // Taken when the game has quit, or when the frame left no picture.
  if (!picture) picture = graphics.Screenshot();
  WriteFileAtomically(file, AsText(EncodePng(*picture)));
}

const std::vector<LogLine>& Player::LogLines() const { return session->log; }

std::vector<std::string> Player::TakeErrors() {
  std::vector<std::string> errors;
  for (size_t& i = session->linesSearched; i < session->log.size(); ++i) {
    if (session->log[i].level == LogLevel::Error) errors.push_back(session->log[i].text);
  }
  return errors;
}

const std::vector<std::string>& Player::OpenedLinks() const { return session->linkOpener.opened; }

const Path& Player::DataPath() const { return session->options.dataFolder; }

WallClock& Player::Calendar() { return session->calendar; }

}  // namespace kavit
