/*
 * Finds controls by label, works them with simulated fingers, and builds on that the way from the
 * main menu into a map. ScrollTo waits until a control is usable and at rest, and yields the point
 * that Tap and Press touch. Controls, CanTap and Sees take the screen as it is and let no frame
 * pass. A held control keeps its finger in the run from Press to Release, so that taps can go on
 * meanwhile.
 */
#include "core/global_setting.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/widgets.h"
#include "script/player.h"
#include "script/session.h"
#include "ui/motion/gradient_menu.h"

namespace kavit {
namespace {

using namespace std::chrono_literals;

/// How long a control may take to slide or fade in.
constexpr Duration kPatience = 2s;
// A limit for each wait on the way into a map, not for the whole way.
constexpr Duration kSceneChange = 5s;
/// The buttons that put away a notice or a hint card.
constexpr std::string_view kDismissals[] = {"Accept", "Got it"};
constexpr std::string_view kPlayScene = "Game";

// An enabled control without a point is hidden or covered.
bool IsUsable(const ControlInfo& control) { return control.interactable && control.point; }

/// Frontmost first, and those that show the label before those that are only named so.
std::vector<ControlInfo> ControlsCalled(std::string_view label) {
  std::vector<ControlInfo> controls = Service<Widgets>().Controls();
  std::erase_if(controls, [&](const ControlInfo& control) { return control.text != label && control.name != label; });
  // Stable, so front to back order is kept within both groups. A control that shows "Play" comes
  // before one that is only named "Play", even if it lies further back.
  std::ranges::stable_partition(controls, [&](const ControlInfo& control) { return control.text == label; });
  return controls;
}

bool IsWiping() {
  const GradientMenu* wipe = GlobalSetting::Instance().levelLoaderAnimator;
  return wipe && wipe->rectTransform->Owner().Active();
}

// Speaks of the first match, so `controls` must be in the order that ControlsCalled gives.
std::string WhyUnusable(std::string_view label, const std::vector<ControlInfo>& controls) {
  if (controls.empty()) return fmt::format("there is no control \"{}\" on the screen", label);
  return fmt::format("the control \"{}\" is {}", label, controls[0].interactable ? "hidden or covered" : "disabled");
}

}  // namespace

Vec2 Player::ScrollTo(std::string_view label, const std::function<bool(const Object&)>& isWanted) {
  std::vector<ControlInfo> controls;
  std::optional<Vec2> point;
  // One that never comes to rest, as it follows something, is taken where it is last seen.
  WaitUntil(
      [&] {
        controls = ControlsCalled(label);
        if (isWanted) std::erase_if(controls, [&](const ControlInfo& control) { return !isWanted(*control.object); });
        const auto usable = std::ranges::find_if(controls, IsUsable);
        // Stores the new point and compares it with that of the frame before. A control seen at x
        // = 400, 420 and 420 is taken at the third look, so a tap does not miss one that is still
        // sliding.
        if (usable != controls.end()) return std::exchange(point, usable->point) == usable->point;
        // Once out of reach, it has to be seen at rest anew.
        point.reset();
        if (!controls.empty()) ScrollIntoView(*controls[0].object);
        return false;
      },
      kPatience);
  // When time runs out, a point means that the control kept moving, and none that it was not
  // usable at the last look.
  if (!point) throw CannotPlay(WhyUnusable(label, controls));
  return *point;
}

void Player::TapScreen(Vec2 screenPoint) {
  Send(input_event::FingerDown{Session::kTappingFinger, screenPoint});
  Send(input_event::FingerUp{Session::kTappingFinger});
  // One more frame for the game to act on the tap.
  Frames(1);
}

void Player::Tap(std::string_view label) { TapScreen(ScrollTo(label)); }

void Player::Press(std::string_view name) {
  // Keys come first, so a control that shares its name with a key cannot be held this way.
  if (const std::optional<KeyChord> chord = ParseKeyChord(name)) return Send(input_event::KeyDown{*chord});

  auto& held = session->run->fingersOnControls;
  if (held.contains(name)) throw CannotPlay(fmt::format("\"{}\" is already held", name));
  const Vec2 point = ScrollTo(name);
  int finger = Session::kTappingFinger + 1;
  // One above the highest in use, so no two held controls share a finger and the tapping finger
  // stays free.
  for (const auto& [control, other] : held) finger = std::max(finger, other + 1);
  // Recorded after ScrollTo, which may throw; a control that was not found is not left as held.
  held.emplace(name, finger);
  Send(input_event::FingerDown{finger, point});
}

void Player::Release(std::string_view name) {
  if (const std::optional<KeyChord> chord = ParseKeyChord(name)) return Send(input_event::KeyUp{chord->key});

  // Taken out of the map before the finger goes up, so the same control can be pressed again.
  const auto held = session->run->fingersOnControls.extract(std::string(name));
  if (!held) throw CannotPlay(fmt::format("\"{}\" is not held", name));
  Send(input_event::FingerUp{held.mapped()});
}

std::vector<VisibleControl> Player::Controls() const {
  std::vector<VisibleControl> visible;
  for (const ControlInfo& control : Service<Widgets>().Controls()) {
    if (IsUsable(control)) visible.push_back({control.name, control.text, control.screenRect});
  }
  return visible;
}

bool Player::CanTap(std::string_view label, const std::function<bool(const Object&)>& isWanted) const {
  return std::ranges::any_of(ControlsCalled(label), [&](const ControlInfo& control) {
    // The same test as in ScrollTo, but without waiting or scrolling: a control that is still
    // sliding in may already count, and one that has to be scrolled to does not.
    return IsUsable(control) && (!isWanted || (control.object && isWanted(*control.object)));
  });
}

bool Player::Sees(std::string_view text) const {
  const Rect screen{Vec2(0), session->run->window.Size()};
  return std::ranges::any_of(CurrentScene().FindAll<Text>(), [&](const Text* label) {
    // Does not ask whether something covers the text, and one that is still fading counts from the
    // first trace of it.
    return label->Running() && label->text->find(text) != std::string::npos && label->Frame().State().alpha > 0 &&
           label->Frame().ScreenRect().Overlaps(screen);
  });
}

void Player::CloseNotices() {
  for (const std::string_view label : kDismissals) {
    // Tap would wait for the missing button and then throw.
    if (ControlsCalled(label).empty()) continue;
    Tap(label);
    // Waits until it is gone, as it could still cover what is tapped next.
    WaitUntil([&] { return ControlsCalled(label).empty(); }, kPatience);
  }
}

void Player::Open(std::string_view map) {
  const SceneLoader& scenes = Service<SceneLoader>();
  const auto tapAndLeave = [&](std::string_view label) {
    const std::string scene = scenes.Current();
    Tap(label);
    // Done when the scene has changed or the map can be chosen in the present one, whichever comes
    // first.
    WaitUntil([&] { return scenes.Current() != scene || CanTap(map); }, kSceneChange);
  };

  CloseNotices();
  tapAndLeave("Play");
  if (scenes.Current() != kPlayScene) {
    Tap(map);
    WaitUntil([&] { return scenes.Current() == kPlayScene; }, kSceneChange);
  }
  // The waits above do not throw when their time is up, so the outcome is checked here.
  if (scenes.Current() != kPlayScene) throw CannotPlay(fmt::format("the map \"{}\" did not open", map));
  Frames(2);
  // The wipe has to be over before the notices are looked for a second time, now those in the map.
  WaitUntil([] { return !IsWiping(); }, kSceneChange);
  CloseNotices();
}

}  // namespace kavit
