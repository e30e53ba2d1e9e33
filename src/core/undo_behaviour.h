#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kavit {

class Template;

/// One undo step: the objects that one action put into the scene.
struct UndoContainer {
  std::vector<Ref<Object>> obj;
};

/// The scene's undo history. Undoing only ever removes.
class UndoBehaviour final : public Component {
 public:
  std::vector<UndoContainer> history;      ///< Oldest first.
  const Template* removeEffect = nullptr;  ///< Shown and heard over what an undo takes away, as a deletion is.

  void AddElement(Object& object) { history.push_back({{object}}); }
  void AddElement(std::vector<Ref<Object>> objects) { history.push_back({std::move(objects)}); }
  /// Removes what is left of the newest step that has anything left.
  void Undo();
  void Clear() { history.clear(); }
  /// Whether an undo would remove anything.
  bool CanUndo() const;
};

/// Greys out the button that undoes while there is nothing left to undo.
class UndoButton final : public Component {
 public:
  Ref<UndoBehaviour> undo;

 private:
  void Update() override;
};

}  // namespace kavit
