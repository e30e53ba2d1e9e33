#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kavit {

class OpenConfirmation;
class Template;

/// Puts an item of the spawn menu into the scene: a new thing, or the contents of a save. It is mirrored while the
/// spawner's parent is.
class Spawner final : public Component {
 public:
  Ref<const Template> GO;  ///< Empty for a save.
  std::string path;        ///< A save's file name with its extension; empty for a thing.
  Ref<OpenConfirmation> openConfirmation;
  Ref<Object> lastGO;  ///< What the last spawn placed.

  /// At a point of the screen, in pixels.
  void Spawn(Vec2 screenPoint);
  /// Asks whether to delete the save, unless the game itself keeps it.
  void DeleteSaveConfirmation();
  void DeleteSave();
  /// Shows the next hint card that the player has not seen.
  void ShowTutorial();

 private:
  bool IsMirrored() const;
  bool NamesSave() const;
  void SpawnThing(Vec2 point);
  bool SpawnSave(Vec2 point);
};

}  // namespace kavit
