#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

/// The places in `DecalManager::decals`.
enum class DecalKind { Splat, Scratch, Soot, Slime };

/// One kind of stain. Each decal shows one of its sprites.
struct Decal {
  std::string name;
  std::vector<Sprite> sprites;
};

/// Lays stains on things and keeps their number within the limit in the settings. `GlobalSetting::decalManager`.
class DecalManager final : public Component {
 public:
  const Template* defaultGameObject = nullptr;
  std::vector<Decal> decals;

  /// At a world point. Does nothing with decals switched off, or on what shows no sprite, is a bullet or ignores
  /// decals. The sprites are drawn for a `scale` of 0.3, and 0 counts as 1.
  void AddDecal(Object& objectToPaint, DecalKind kind, Vec2 position, float scale, Color color);
  /// A decal on everything within `radius`, people aside, where it comes closest to the point.
  void PaintAround(Vec2 point, float radius, DecalKind kind, Color color);
  /// At once.
  void KillDecal(Object& decalObject);
  /// Lets it fade.
  void RemoveDecal(Object& decalObject);
  void KillDecals();

 private:
  void ThinOutAround(const Object& surface, Vec2 position, float newSize);
  void Record(Object& decal);
  void Forget(const Object& decal);

  std::deque<Ref<Object>> decalGameObjects;  ///< Oldest first.
};

/// The decals that lie directly on `surface`, nearer than `distance` to a world point.
std::vector<Object*> DecalsNear(const Object& surface, Vec2 point, float distance);
/// Starts or stops clipping decals to the object's sprite, or to `mask` if one is given the first time.
void ClipDecals(Object& surface, bool on = true, const Sprite& mask = {});

/// Fades its decal in, and on request out.
class DecalDestroyer final : public Component {
 public:
  void DestroyDecal();

 private:
  void OnCreate() override;
  void Update() override;

  MaterialPtr material;
  bool leaving = false;
};

}  // namespace kavit
