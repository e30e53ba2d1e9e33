#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// A pop-up that grows in, and shrinks away when it is closed.
class Tutorial final : public Component {
 public:
  float lerpTime = 0.3f;

  /// Destroys its object once it has shrunk.
  void Close();

 private:
  void OnCreate() override;
  void ScaleTo(float scale, std::function<void()> onDone = {});

  bool isClosing = false;
};

/// Marks every hint card as seen.
class SkipTutorialButton final : public Component {
 public:
  void Skip();
};

/// Shows a pop-up on the scene's own canvas, unless the last one is still there.
class ShowInfo final : public Component {
 public:
  const Template* infoTutorial = nullptr;
  bool firstChild = true;  ///< False puts it under the canvas's first child.

  void Open();

 private:
  Ref<Object> shown;
};

class RemoveAfterAnimation final : public Component {
 public:
  void Remove() { Owner().Destroy(); }
};

}  // namespace kavit
