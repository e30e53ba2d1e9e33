/*
 * Turns touches and the mouse into dragging, turning, panning, zooming, box selection and requests
 * for a menu. Each update picks a handler by the number of touches: a press sets up the gesture in
 * BeginTouch, rests and moves act on that state, and a lift clears it through ResetValues. Panning
 * works from mousePos, a world point, which one finger renews as it goes and two fingers take once
 * at their start. Following and clamping wait for LateUpdate, when the gestures have already moved
 * the view.
 */
#include "input/camera/camera_movement_for_phone.h"

#include <cmath>
#include <utility>

#include "core/body/properties.h"
#include "core/game_controller.h"
#include "core/interfaces.h"
#include "core/tags.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout/rect_transform.h"
#include "input/joints/constraint_controller.h"
#include "input/picking.h"
#include "input/tools/tool_switcher.h"
#include "ui/context_menu/menus_closer.h"
#include "ui/motion/ui_smooth_slide.h"

namespace kavit {
namespace {

constexpr Vec2 kGravity{0, -9.8f};
constexpr float kGrabRadius = 0.08f;  ///< As a share of the orthographic size.
constexpr float kTapWorth = 10;
constexpr float kTapDecay = 20;          ///< A second, so two taps count as a pair within half a second.
constexpr float kMagnifiedShare = 0.1f;  ///< Of the view's height, at any zoom.
constexpr float kRestSeconds = 0.2f;
constexpr float kRestSlack = 0.01f;  ///< How far the world may slide under a resting finger.
/// The zoom sensitivity, as set, at which a notch of the wheel zooms by the engine's step; the setting scales the wheel
/// as it does a pinch, so that it is felt without a touch screen too.
constexpr float kNotchSensitivity = 4;

bool IsOldTool() { return Service<ToolSwitcher>().IsOldTool(); }
bool ToolGrabs() { return Service<ConstraintController>().LeavesGrabbing(); }

void KeepOpen(UISmoothSlide& panel, bool open) {
  if (panel.IsOpened() == open) return;
  open ? panel.Open() : panel.Close();
}

}  // namespace

void CameraMovementForPhone::OnCreate() {
  mainCamera = Get<Camera>();
  SceneServices().Bind(*this);
}

void CameraMovementForPhone::OnStart() {
  Service<Physics>().SetGravity(kGravity);
  SetScrollSensitivity();
}

void CameraMovementForPhone::Step() {
  KeepAngle();
  StepShake();
}

void CameraMovementForPhone::Update() {
  Input& input = Service<Input>();
  const std::span<const Touch> touches = input.Touches();
  // Real time, so that the taps also run down while the game is paused.
  tapRate = std::max(tapRate - kTapDecay * Time::RealDelta(), 0.0f);

  // Three or more touches have no handler and cause no reset, so what is held stays held.
  if (touches.size() == 2) {
    HandleTwoFingers(touches[0], touches[1]);
  } else if (touches.size() == 1) {
    HandleOneFinger(touches[0]);
  } else if (touches.empty() && lastTouchCount > 0) {
    ResetValues();
  }
  // Stored after the handlers, which compare the present touches with the count of the frame
  // before.
  lastTouchCount = int(touches.size());
  HandleMouse();

  // Objects that are gone leave the list first, so that they cannot keep the container below
  // alive.
  std::erase_if(selectedObjects, [](const Ref<Object>& object) { return !object || object->Destroyed(); });
  if (thisSelectContainer && (selectedObjects.empty() || !Time::Paused())) ResetValues();
  input.SetHolding(isDraging && ToolGrabs());
  PointPreview(touches);
}

void CameraMovementForPhone::LateUpdate() {
  FollowAndClamp();
  KeepOpen(*UnfollowMenu, follow);
  // The flag is cleared as it is read, so the panel stays open only while ShowFireStrength is
  // called anew each frame.
  KeepOpen(*shootingPanel, std::exchange(showsFireStrength, false));
}

void CameraMovementForPhone::HandleOneFinger(const Touch& touch) {
  if (lastTouchCount >= 2) {
    // lastTouchId is written only for single touches, so here it still names the finger that was
    // alone before the others came. If another finger is the one left, the hold ends.
    if (isDraging && touch.id != lastTouchId) ResetValues();
    // With two fingers mousePos belonged to their middle; without a fresh start, the next pan
    // would jump by the distance from there to the finger left.
    mousePos = WorldPoint(touch.position);
  }
  lastTouchId = touch.id;
  canRotate = false;
  angleDifference.reset();
  DeactivateWeapon();

  if (touch.phase == TouchPhase::Began) {
    BeginTouch(touch);
  } else if (touch.Lifted()) {
    // Both seating steps need the held object, so they come before ResetValues lets go of it.
    if (IsSeatingSomeone()) {
      ActualiseVehicleSlot(*GOtarget);
    } else if (GOtarget && !inDeadZone) {
      ExplainSeating(*GOtarget);
    }
    ResetValues();
  } else {
    // A mouse comes with a dead zone of its own.
    if (touch.phase == TouchPhase::Moved &&
        (touch.FromMouse() || Distance(touchStartPosition, touch.position) >= movementThreshold))
      inDeadZone = false;
    // Rests are handled inside the dead zone too, since a finger that has barely moved is what
    // opens a selection zone.
    if (touch.phase == TouchPhase::Stationary) {
      RestTouch(touch);
    } else if (inDeadZone) {
      // Leaves before mousePos is renewed, so the first pan out of the dead zone makes up for the
      // way the finger has already gone.
      return;
    } else {
      MoveTouch(touch);
    }
  }
  // Taken after the handler, because a pan moves the camera and with it the world point under the
  // same finger.
  mousePos = WorldPoint(touch.position);
}

void CameraMovementForPhone::HandleTwoFingers(const Touch& first, const Touch& second) {
  const Vec2 middle = (first.position + second.position) / 2.0f;
  // Set only when the pair begins, so that each later frame of a pinch pans the same world point
  // back under the middle.
  if (lastTouchCount != 2) mousePos = WorldPoint(middle);
  rest.reset();

  if (!isDraging || !ToolGrabs()) {
    // The fire and activate keys count as fingers, but not for a pinch.
    if (second.source != Touch::Source::Screen) return;
    if (IsPointerOverUIObject(first.position) && IsPointerOverUIObject(second.position)) return;
    if (!IsOldTool()) Pan(mousePos, WorldPoint(middle));
    Zoom(first, second);
    return;
  }

  // Once on, this stays on for the rest of the pair, even if the second finger slides over a
  // control; HandleOneFinger turns it off. A key as second finger does not set it, so the held
  // object goes on being moved.
  if (second.source != Touch::Source::Key && !IsPointerOverUIObject(second.position)) canRotate = true;
  if (!canRotate) {
    MoveObject(WorldPoint(first.position));
  } else if (Time::Paused()) {
    RotatePaused(first, second);
  } else {
    Rotate(first, second);
  }
}

void CameraMovementForPhone::HandleMouse() {
  const Input& input = Service<Input>();
  // The setting acts as an exponent: at 4 the notch's factor applies in full, while at 2 a factor
  // of 1.21 becomes its square root, 1.1.
  if (const auto zoom = input.Zoom(); zoom && canZoom && !IsPointerOverUIObject(zoom->point))
    ZoomAbout(zoom->point, WorldPoint(zoom->point),
              mainCamera->orthographicSize * std::pow(zoom->SizeFactor(), scrollSensitivity / kNotchSensitivity));
  if (const auto pan = input.Pan(); pan && !follow && !IsPointerOverUIObject(pan->from))
    Pan(WorldPoint(pan->from), WorldPoint(pan->to));

  const std::optional<Vec2> menuAt = input.MenuAtPoint();
  if (!menuAt || IsPointerOverUIObject(*menuAt)) return;
  const Collider* picked = Pick(*menuAt);
  if (!picked) return;
  if (picked->Owner().tag == tag::kConstraint) {
    // Only a click right on a handle counts: beside it, the menu's Delete would take the whole thing.
    Properties* joined = picked->Owner().GetInParents<Properties>();
    if (joined && picked == PickCollider(WorldPoint(*menuAt))) OpenContextMenu(joined->Owner(), *menuAt);
    return;
  }
  Object* pinned = PinnedBodyOf(*picked);
  if (Object* target = pinned ? pinned : GrabbableOf(*picked)) OpenContextMenu(*target, *menuAt);
}

void CameraMovementForPhone::BeginTouch(const Touch& touch) {
  ResetValues();
  touchStartPosition = touch.position;
  inDeadZone = true;
  // A press on the interface stops here, before canDrag is set or anything is picked.
  if (IsPointerOverUIObject(touch.position)) return;
  canDrag = true;

  const Collider* picked = IsOldTool() ? Pick(touch.position) : nullptr;
  if (!picked) return;
  if (Service<ConstraintController>().Uses(JointKind::None) && !Time::Paused()) freezedObject = PinnedBodyOf(*picked);
  Object* tapped = freezedObject ? freezedObject.Ptr() : GrabbableOf(*picked);
  if (!tapped) return;
  // A pinned body is not dragged, but its tap still counts and its buttons are offered.
  if (!freezedObject) StartDragging(*tapped, WorldPoint(touch.position));
  CountTap(*tapped, touch.position);
  OfferActivationButtons();
}

void CameraMovementForPhone::RestTouch(const Touch& touch) {
  CloseActivationButtonIfCantBeActive();
  if (!canDrag || wasDragged || !ToolGrabs()) return;

  const Vec2 point = WorldPoint(touch.position);
  // Distance is measured from where the rest began, so slow drift adds up too. A slide of 0.02
  // after 0.15 seconds starts the wait again from zero.
  if (!rest || Distance(rest->point, point) >= kRestSlack) rest = Rest{point, Time::RealNow()};
  if (Time::RealNow() - rest->since >= kRestSeconds) SelectZoneOpen(touch.position);
}

void CameraMovementForPhone::MoveTouch(const Touch& touch) {
  const Vec2 point = WorldPoint(touch.position);
  if (isDraging) mainCanvas->Require<MenusCloser>().CloseMenus(0);
  if (isDraging && ToolGrabs()) {
    MoveObject(point);
    CloseActivationButtonIfCantBeActive();
  } else if (canDrag && !isDraging) {
    if (!follow && dragToggle && (IsOldTool() || GameController::Instance().isMoveCamera)) Pan(mousePos, point);
    // Set even when the pan was refused, so that this touch can no longer open a selection zone by
    // resting.
    wasDragged = true;
  } else if (capturedSelectZone && IsOldTool()) {
    DrawSelectZone(touch.position);
  }
}

Collider* CameraMovementForPhone::Pick(Vec2 screenPoint) const {
  // The reach grows with the view and so looks the same at any zoom: 0.4 units at a size of 5, 0.8
  // at 10.
  return PickColliderNear(WorldPoint(screenPoint), kGrabRadius * mainCamera->orthographicSize, grabMask);
}

void CameraMovementForPhone::CountTap(Object& target, Vec2 screenPoint) {
  // A first tap gives 10, which runs down by 20 a second. A second one 0.2 seconds later finds 6
  // left and makes 16, which opens the menu; after half a second it finds 0 and only makes 10.
  // Another target starts again at 10.
  tapRate = lastGO == &target ? tapRate + kTapWorth : kTapWorth;
  lastGO = target;
  if (tapRate <= kTapWorth) return;
  // Back to zero, so that a third quick tap begins a new pair.
  tapRate = 0;
  OpenContextMenu(target, screenPoint);
}

void CameraMovementForPhone::OpenContextMenu(Object& target, Vec2 screenPoint) {
  if (target.tag == tag::kParticle || target.Get<INonContextMenuClickable>()) return;
  // An exact pick, unlike the near one that may have found the target, so a near miss can leave
  // the origin null.
  const Collider* origin = PickCollider(WorldPoint(screenPoint));
  // Keeps a finger that goes on resting after the menu opened from starting a selection zone.
  wasDragged = true;
  onContextMenu.Raise({target, origin ? &origin->Owner() : nullptr, screenPoint});
}

void CameraMovementForPhone::PointPreview(std::span<const Touch> touches) {
  const bool shown = isDraging && touches.size() == 1 && previewToggle;
  pointCamera->Owner().SetActive(shown);
  pointPreview->Owner().SetActive(shown);
  if (!shown) return;

  const Vec2 finger = touches[0].position;
  pointCamera->Owner().SetPosition(WorldPoint(finger));
  pointCamera->orthographicSize = mainCamera->orthographicSize * kMagnifiedShare;
  const Vec2 screen = ScreenSize();
  const float clearOnRight = previewClearOnRight * pointPreview->RootCanvas()->ScaleFactor();
  // Shrunk by half the picture, so it bounds the picture's centre. A screen of 1000 by 500, a
  // picture 100 square and 50 kept clear leave 50 to 900 across and 50 to 450 up.
  const Rect room = Rect{{0, 0}, {screen.x - clearOnRight, screen.y}}.Grown(-pointPreview->ScreenRect().Size() / 2.0f);
  // Beside the finger where there is no room above, and on its left where there is none on its right either, so
  // that it never comes to lie over what is held.
  const Vec2 above = finger + Vec2(0, 0.25f * screen.y), beside = Vec2(0.15f * screen.x, 0);
  const Vec2 right = finger + beside, left = finger - beside;
  // With those numbers, a finger at (800, 400) finds no room above, as 525 is past 450, nor on its
  // right, as 950 is past 900, so the picture goes left to (650, 400).
  pointPreview->SetScreenPosition(room.Closest(above.y <= room.max.y ? above : right.x <= room.max.x ? right : left));
}

Vec2 CameraMovementForPhone::WorldPoint(Vec2 screenPoint) const { return mainCamera->ScreenToWorld(screenPoint); }

}  // namespace kavit
