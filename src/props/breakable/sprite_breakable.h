#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "props/breakable/breakable_base.h"

namespace kavit {

class Colliders2DImporter;
class SpriteRenderer;

/// A thing that stays when it breaks, with another picture and another shape. There is no way back.
class SpriteBreakable final : public BreakableBase {
 public:
  Sprite brokenSprite;
  Ref<SpriteRenderer> mainSpriteRenderer;
  Ref<Colliders2DImporter> initialCollidersImporter, brokenCollidersImporter;

  /// Even when it is unbreakable.
  void BreakByForce(bool withExplosion) override { Break(withExplosion); }

 private:
  void OnCreate() override;
  void Break(bool withExplosion) override;
  void SwitchColliders();
  void ShowBroken();

  std::vector<Ref<Collider>> initialColliders, brokenColliders;
};

}  // namespace kavit
