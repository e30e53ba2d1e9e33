#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

class GhostRenderer;
class Image;
class Spawner;
class Text;
struct SpawnButton;

/// One item of the spawn menu. Dragging it shows its ghost, and letting go spawns it.
class SpawnMenuButton final : public Component, public IDragListener {
 public:
  Ref<Image> image;  ///< Its object is what is mirrored, so the next two sit on a child of it.
  Ref<GhostRenderer> ghostRenderer;
  Ref<Spawner> spawner;
  Ref<Text> text;
  float flipDuration = 0.2f;

  /// `mirror` is 1 or -1.
  void Initialize(const SpawnButton& item, float mirror);
  void Flip(float targetXScale);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace kavit
