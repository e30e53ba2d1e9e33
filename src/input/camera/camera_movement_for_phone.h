#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kavit {

class AudioSource;
class Body;
class Camera;
class Collider;
class Properties;
class RectTransform;
class Slider;
class SlotController;
class TargetJoint;
class Template;
class UISmoothSlide;
struct Touch;

/// The player's hands in the play scene. It sits on the main camera and turns touches and the mouse into gestures:
/// grabbing, dragging, turning and firing things, boxing a selection, asking for a thing's menu, and moving the view.
///
/// Its sources are split by topic: the gestures, then `_holding`, `_selection`, `_seating`, `_activation` and `_view`.
class CameraMovementForPhone final : public Component {
 public:
  /// The play scene's; other scenes have none.
  static CameraMovementForPhone* Find() { return FindService<CameraMovementForPhone>(); }
  static CameraMovementForPhone& Instance() { return Service<CameraMovementForPhone>(); }

  // What it shows.
  Ref<Object> mainCanvas;           ///< Parent of the selection zone and of menus.
  Ref<RectTransform> pointPreview;  ///< The magnifier's picture.
  Ref<Camera> pointCamera;          ///< What the magnifier sees.
  float previewClearOnRight = 0;    ///< Room that the magnifier leaves free at the right edge, in interface units.
  Ref<Slider> shootingSlider;
  Ref<UISmoothSlide> shootingPanel;
  Ref<UISmoothSlide> UnfollowMenu;
  std::vector<Ref<UISmoothSlide>> activationButtons;  ///< Open while a thing that can be activated is touched.
  Ref<Object> fireButton;                             ///< Among those, shown only for what can be fired.
  const Template* selectZone = nullptr;
  Ref<AudioSource> seatedSound;  ///< Heard when the player sets someone in a seat, which is done while paused.

  // The player's switches.
  bool snap = false;           ///< Dragging, turning and the joint tool keep to a grid.
  bool dragToggle = true;      ///< One finger pans the view.
  bool previewToggle = false;  ///< The magnifier shows while something is held.

  LayerMask grabMask = LayerMask::Default();  ///< What a near miss may still grab.
  float movementThreshold = 30;               ///< A finger's dead zone, in pixels.
  float snapScale = 4;                        ///< Grid cells to the unit.
  float rotationSnapScale = 4;                ///< Grid cells to the degree.
  float minZoom = 0.5f;
  float maxZoom = 10;
  float scrollSensitivity = 0.1f;  ///< The zoom-sensitivity setting, which scales a pinch and the wheel.
  Vec2 maxPos{100, 40};            ///< How far right and up the view's centre may go; each map sets its own.
  bool canZoom = true;
  bool canDrag = false;  ///< The current touch may still pan the view or open a selection zone.
  bool follow = false;
  Ref<Object> followGO;
  float shakeIntensity = 0;
  float rotationSpeed = 0;  ///< What a held `RotationButton` asks for.

  Ref<Object> GOtarget;  ///< The held object.
  /// Main objects, shown half transparent. Menus act on them, and a save writes them.
  std::vector<Ref<Object>> selectedObjects;
  Ref<Object> capturedSelectZone;  ///< The box being drawn, if any.

  struct MenuRequest {
    Object& target;
    Object* origin;  ///< The object whose collider is under the pointer, if any.
    Vec2 screenPoint;
  };
  /// A double tap or a right click has asked for a thing's menu.
  Event<const MenuRequest&> onContextMenu;

  /// Lets go of what is held and ends the gesture.
  void ResetValues();

  // Selection

  /// Takes the highlight off the selected objects, but keeps the list.
  void CleanSelected();
  void HighlightSelected();
  /// Selects everything that a save can hold, without a highlight.
  void CollectObjectsForAutoSave();

  // Activation

  void ActivateWeapon();
  void DeactivateWeapon();
  /// Activates the held object and the touched pinned one.
  void ActivateTarget();
  /// Shows the fire slider for this frame. Returns whether that strength, 0 to 1, is enough to fire.
  bool ShowFireStrength(float strength);
  /// The object that a part stands for, or else the object itself.
  static Object& GetTarget(Object& object);
  /// Those of the object that `target` stands for, else its own; or null.
  static Properties* TryGetProperties(Object* target);

  // View

  void IncreaseZoom();
  void DecreaseZoom();
  void SetScrollSensitivity();
  void Unfollow() {
    follow = false;
    cameraMove.Cancel();
  }
  /// Eases there, or jumps when it is given no time.
  void MoveCameraTo(Vec2 position, float seconds = 0);
  /// Eases to the target while it moves, and then follows it.
  void GlideToAndFollow(Object& target, float seconds);
  /// Raises the shake to at least `intensity`: 0.1 is a pistol, 3 the most there is.
  void Shake(float intensity) { shakeIntensity = std::max(shakeIntensity, intensity); }

 private:
  /// Where and since when a finger has been still.
  struct Rest {
    Vec2 point;
    double since;
  };

  void OnCreate() override;
  void OnStart() override;
  void Step() override;
  void Update() override;
  void LateUpdate() override;

  // Gestures
  void HandleOneFinger(const Touch& touch);
  void HandleTwoFingers(const Touch& first, const Touch& second);
  void HandleMouse();
  void BeginTouch(const Touch& touch);
  void RestTouch(const Touch& touch);
  void MoveTouch(const Touch& touch);
  Collider* Pick(Vec2 screenPoint) const;
  void CountTap(Object& target, Vec2 screenPoint);
  void OpenContextMenu(Object& target, Vec2 screenPoint);
  void PointPreview(std::span<const Touch> touches);
  Vec2 WorldPoint(Vec2 screenPoint) const;

  // Holding
  static Object* PinnedBodyOf(const Collider& collider);
  static Object* GrabbableOf(const Collider& collider);
  void StartDragging(Object& object, Vec2 point);
  void MoveObject(Vec2 point);
  void MovePaused(Vec2 point);
  void Rotate(const Touch& first, const Touch& second);
  void RotatePaused(const Touch& first, const Touch& second);
  float TwistedAngle(float currentAngle, const Touch& first, const Touch& second);
  void KeepAngle();
  Vec2 Snapped(Vec2 position) const;
  float SnappedAngle(float degrees) const;

  // Selection
  void SelectZoneOpen(Vec2 screenPoint);
  void DrawSelectZone(Vec2 screenPoint);
  void Select(const std::optional<Rect>& area);
  void GatherSelection(Vec2 pivot);
  void DissolveContainer();

  // Seating, by dragging a head while paused
  bool IsSeatingSomeone() const;
  void CheckVehicleSlots(const Object& head);
  void ActualiseVehicleSlot(Object& head) const;
  /// Tells how it is done, if a person has been dragged to a free seat in any other way.
  static void ExplainSeating(const Object& dropped);

  // Activation
  void OfferActivationButtons();
  void CloseActivationButtons();
  void CloseActivationButtonIfCantBeActive();
  void FireBySpread(const Touch& first, const Touch& second);

  // View
  void Pan(Vec2 from, Vec2 to);
  void Zoom(const Touch& first, const Touch& second);
  void ZoomAbout(Vec2 screenPoint, Vec2 anchor, float size);
  void StepShake();
  void FollowAndClamp();

  Ref<Camera> mainCamera;
  Vec2 mousePos{0};  ///< The world point that a pan or pinch keeps under the fingers.
  Vec2 shakePos{0};
  Job cameraMove;

  int lastTouchCount = 0;
  int lastTouchId = 0;
  Vec2 touchStartPosition{0};
  bool inDeadZone = true;
  std::optional<Rest> rest;
  bool wasDragged = false;  ///< This touch has moved something or opened a menu.
  Ref<Object> lastGO;       ///< What was tapped last.
  float tapRate = 0;        ///< Raised by each tap on `lastGO`, and running down.

  bool isDraging = false;
  Ref<Object> freezedObject;  ///< The pinned body under the finger.
  Ref<Body> trgRigidbody2D;
  Ref<TargetJoint> trgJoint;
  Vec2 mouseDifference{0};               ///< From the held object to the finger.
  bool canRotate = false;                ///< The second finger has been on the scene, and not only on a control.
  std::optional<float> angleDifference;  ///< From the fingers' angle to the object's, while two fingers turn it.
  std::optional<float> trgAngle;         ///< Once turned, a body is held at this angle until it is let go.
  bool wasActivated = false;
  bool showsFireStrength = false;
  Ref<SlotController> selectedVehicleSlot;  ///< The seat that shows its mark.

  Vec2 capturedSelectZonePos{0};
  Ref<Object> thisSelectContainer;  ///< The parent of the selection while it is moved as one.
};

}  // namespace kavit
