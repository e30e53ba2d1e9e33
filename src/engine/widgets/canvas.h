#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/widgets/layout/rect_transform.h"

namespace kavit {

/// In the order that pointers meet them, last first.
enum class CanvasMode {
  Backdrop,  ///< Fills the screen behind the world.
  World,     ///< Stands in the world with its object's pose and its rectangle's size.
  Screen,    ///< Fills the screen in front of the world.
};

/// The root of a tree of widgets, which it draws parents first. A higher `sortingOrder` is in front. A canvas inside
/// another only serves to hide its part of the tree, by being disabled.
class Canvas final : public Renderer {
 public:
  const CanvasMode mode;
  /// Unless in the world, it is scaled so that this much just fits on the screen. Smaller makes the widgets larger.
  Vec2 referenceSize{1920, 1080};
  float interfaceScale = 1;  ///< Enlarges the widgets further.

  explicit Canvas(CanvasMode mode = CanvasMode::Screen);

  RectTransform& Frame() const { return Owner().GetOrAdd<RectTransform>(); }
  bool IsRoot() const { return !Frame().Parent(); }
  /// Takes canvas units, counted from its pivot, to screen pixels.
  Pose ScreenPose() const;
  /// Screen pixels to a canvas unit.
  float ScaleFactor() const { return std::abs(ScreenPose().scale.y); }

  /// Back to front, as of the last layout.
  const std::vector<Ref<RectTransform>>& Shown() const { return shown; }
  /// Beside each of them: the box on the canvas outside which it cannot catch a pointer, a little larger than it.
  const std::vector<Rect>& Reach() const { return reach; }
  /// Changes whenever `Shown` is made again, and with it what each of them inherited.
  uint64_t Placings() const { return placings; }

  void Draw(DrawList& list) override;

 private:
  friend class LayoutPass;

  void OnCreate() override { Frame(); }
  void OnEnable() override;
  void OnDisable() override;
  /// Of all that painting it would read besides where it goes. None if something cannot tell.
  std::optional<uint64_t> Look() const;
  /// The same, worked out again only once something that it reads has changed.
  std::optional<uint64_t> KnownLook();
  /// With where it goes: what shapes it gave.
  static uint64_t PlacedLook(uint64_t shows, const Pose& toPixels, const DrawList& list);
  /// With what could decide whether it gives any shapes at all.
  static uint64_t BlankLook(uint64_t shows, const Pose& toPixels, const DrawList& list);
  /// The number of shapes.
  size_t Paint(DrawList& list, const Pose& toPixels);
  /// Which of `shown` can be seen: a widget that is faded out or clipped away adds nothing to the picture, however it
  /// changes. Where each is and what it inherited change only when the layout places them again.
  void FindPainting();

  /// What a layout reads from outside its widgets.
  struct Surroundings {
    uint64_t changes = 0;  ///< `WidgetChanges::Count`.
    Vec2 screenSize{0};
    float scale = 0;
    bool operator==(const Surroundings&) const = default;
  };
  /// Of everything that `Look` reads.
  struct LookSource {
    uint64_t changes = 0, placings = 0;
    int typeface = 0, corners = 0;
    bool operator==(const LookSource&) const = default;
  };

  std::vector<Ref<RectTransform>> shown;
  std::vector<Rect> reach;
  /// As of the last layout that found nothing to do. While they stay the same, the next would find nothing either.
  std::optional<Surroundings> settledIn;
  uint64_t placing = 0;            ///< A fingerprint of what the last layout placed them from.
  uint64_t placings = 0;           ///< Counts the times that `shown` was made.
  std::vector<uint32_t> painting;  ///< Into `shown`, as of `paintingFor` placings.
  uint64_t paintingFor = ~uint64_t(0);
  DrawList::Recording painted;
  uint64_t paintedLook = 0;
  /// The last `Look`, while nothing it reads has changed since.
  std::optional<std::pair<LookSource, uint64_t>> knownLook;
  uint64_t seenLook = 0;   ///< In the last pass.
  uint64_t blankLook = 0;  ///< Of the last painting, if it gave no shapes.
};

/// Fades, disables or lets pointers through a widget and all inside it.
class CanvasGroup final : public WidgetPart {
 public:
  Watched<float> alpha = 1;
  Watched<bool> interactable = true;
  Watched<bool> catchesPointer = true;

  void AddShownSettings(Fingerprint& print) const override { print.Add(alpha, interactable, catchesPointer); }
  void Settle(Inherited& state) override {
    state.alpha *= alpha;
    state.interactable &= interactable;
    state.catchesPointer &= catchesPointer;
  }
};

}  // namespace kavit
