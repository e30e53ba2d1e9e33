/*
 * Runs the life of one context menu. `Open` records the target and the camera's state, makes a
 * button for each entry that applies, and lets the menu grow beside the finger. `Update` then
 * watches for reasons to close, and `Run` carries out a chosen entry. `Close` shrinks the menu and
 * destroys it when the animation ends, so actions must allow for a target that vanishes sooner.
 */
#include "ui/context_menu/context_menu.h"

#include <algorithm>
#include <utility>

#include "core/body/properties.h"
#include "core/editing/object_group.h"
#include "core/global_setting.h"
#include "core/objects_helper.h"
#include "core/tags.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/theme.h"
#include "input/camera/camera_movement_for_phone.h"
#include "input/picking.h"
#include "online/analytics/statistic_manager_controller.h"
#include "ui/context_menu/toggle_text.h"

namespace kavit {
namespace {

constexpr float kFollowDrift = 1;  ///< How far a camera that follows something may move in a frame.
constexpr float kBesideFinger = 48;
constexpr float kUnseenScale = 0.01f;

/// Its rows may come a frame late, and the window may be resized.
class KeptOnScreen final : public Component {
 public:
  float clearOnRight = 0;

 private:
  void LateUpdate() override {
    Owner().Require<RectTransform>().KeepInsideParent(
        Insets(theme::kMargin, theme::kMargin + clearOnRight, theme::kMargin, theme::kMargin));
  }
};

void PlaceAt(Object& panel, Vec2 pivot, Vec2 screenPoint, float clearOnRight) {
  auto& frame = panel.Require<RectTransform>();
  frame.pivot = pivot;
  frame.SetScreenPosition(screenPoint);
  panel.Add<KeptOnScreen>().clearOnRight = clearOnRight;
}

/// To the right of it, or to the left where there is no room.
void PlaceBeside(Object& panel, Vec2 finger, float clearOnRight) {
  // Sizes are in canvas units, the finger in pixels. At scale 2 the gap is 96 pixels and a menu
  // 200 units wide takes 400. With the finger at 1000 on a screen of 1600 it ends at 1496 and
  // fits; at 1200 it would end at 1696, so it goes to the left.
  const auto& frame = panel.Require<RectTransform>();
  const float pixels = frame.RootCanvas()->ScaleFactor(), gap = kBesideFinger * pixels;
  const bool fits = finger.x + gap + frame.size->x * pixels <= ScreenSize().x - clearOnRight * pixels;
  PlaceAt(panel, {fits ? 0 : 1, 0.5f}, finger + Vec2(fits ? gap : -gap, 0), clearOnRight);
}

bool WorldWasPressed() {
  return std::ranges::any_of(Service<Input>().Touches(), [](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !IsPointerOverUIObject(touch.position);
  });
}

const Camera& MainCamera() { return *GlobalSetting::Instance().mainCamera; }

}  // namespace

void ContextMenu::Open(Object& tapped, Object* under, Vec2 screenPoint) {
  trg = ObjectsHelper::GetActualMainGO(&tapped);
  origin = under;
  properties = tapped.Get<Properties>();
  worldPoint = MainCamera().ScreenToWorld(screenPoint);
  lastCamPos = MainCamera().Owner().Position();
  lastShakeInt = CameraMovementForPhone::Instance().shakeIntensity;

  // The selection holds each body part of a person, but the player has picked out whole things.
  const size_t count = RootsOf(TargetWithItsSelection()).size();
  title->text = count > 1 ? std::to_string(count) + " selected" : trg->Root().name;
  for (const MenuButton& entry : buttons) {
    // A skipped entry gets no widget at all; this is asked once, so the buttons do not change
    // while the menu is open.
    if (entry.appliesTo && !entry.appliesTo(*this)) continue;
    // The callback refers to the element inside `buttons`, so that list must not grow or be
    // reordered while the menu lives.
    Object& button = addButton(entry, [this, &entry] { Run(entry); });
    if (entry.checkFunc) button.GetInChildren<ToggleText>()->toggle = entry.checkFunc(*this);
  }

  PlaceBeside(Owner(), screenPoint, clearOnRight);
  // Set before `ScaleTo`, which starts from the scale it finds.
  Owner().SetLocalScale(Vec2(kUnseenScale));
  ScaleTo(1);
  if (trg->tag == tag::kEasterEgg) Close();
}

void ContextMenu::Close() {
  if (!std::exchange(isClosing, true)) ScaleTo(kUnseenScale, [this] { Owner().Destroy(); });
}

void ContextMenu::ScaleTo(float scale, std::function<void()> onDone) {
  // Two running tweens would both write the scale. As the new one starts from the present scale, a
  // menu closed at 0.5 shrinks from there without a jump.
  animation.Cancel();
  animation = Tween(
      {.seconds = lerpTime, .ease = Ease::Smooth, .time = TimeBase::Real, .onDone = std::move(onDone)},
      [this, from = Owner().LocalScale().x, scale](float t) { Owner().SetLocalScale(Vec2(Lerp(from, scale, t))); });
}

void ContextMenu::Update() {
  // `CameraHasMoved` stands first because it also stores the camera's state; after another
  // condition it could be skipped, and the next comparison would span several frames.
  if (CameraHasMoved() || !trg || (!IsMoving() && WorldWasPressed())) Close();
}

bool ContextMenu::CameraHasMoved() {
  const auto& touch = CameraMovementForPhone::Instance();
  const Vec2 position = MainCamera().Owner().Position();
  const float moved = Distance(std::exchange(lastCamPos, position), position);
  const bool wasShaking = std::exchange(lastShakeInt, touch.shakeIntensity) != 0;
  // Movement counts only if the camera shakes neither now nor in the last frame, so its return
  // from a shake is ignored. While following, a step of 0.8 keeps the menu and 1.2 closes it;
  // otherwise the smallest step does.
  return !wasShaking && touch.shakeIntensity == 0 && moved > (touch.follow ? kFollowDrift : 0);
}

void ContextMenu::Run(const MenuButton& entry) {
  if (isClosing || (IsMoving() && entry.waitsForOpening)) return;
  if (!trg || trg->Destroyed()) return Close();
  // The name is copied first, since the action may destroy the target.
  const std::string subject = (entry.actsOnWhole ? CameraMovementForPhone::GetTarget(*trg) : *trg).name;
  entry.func(*this);
  if (entry.isReported) StatisticManagerController::SendEventWithTwinParams("ContextMenu", entry.name, subject);
  if (entry.closesMenu) Close();
}

std::vector<Object*> ContextMenu::Selection() { return Existing(CameraMovementForPhone::Instance().selectedObjects); }

bool ContextMenu::TargetIsSelected() const { return Contains(Selection(), trg.Ptr()); }

std::vector<Object*> ContextMenu::TargetWithItsSelection() const {
  return TargetIsSelected() ? Selection() : std::vector{trg.Ptr()};
}

std::vector<Object*> ContextMenu::SelectionOrTarget() const {
  std::vector<Object*> objects = Selection();
  if (objects.empty()) objects.push_back(trg);
  return objects;
}

Object& ContextMenu::OpenPanel(const Template& panel) const {
  // Editors and menus both carry `KeptOnScreen`; the second test spares the menus, this one
  // included.
  for (Object* old : Owner().Parent()->Children())
    if (old->Get<KeptOnScreen>() && !old->Get<ContextMenu>()) old->Destroy();
  const auto& frame = Owner().Require<RectTransform>();
  Object& opened = Instantiate(panel, {.parent = Owner().Parent()});
  PlaceAt(opened, frame.pivot, frame.ScreenPosition(), clearOnRight);
  return opened;
}

}  // namespace kavit
