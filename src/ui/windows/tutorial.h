#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// A pop-up that grows in, and shrinks away when it is closed.
class Tutorial final : public Component {
 public:
  float lerpTime = 0.3f;
  /// A hint card, which hangs where the pop-ups that keep cards waiting do, and so waits to grow in until no such
  /// pop-up is open.
  bool waitsItsTurn = false;

  /// Destroys its object once it has shrunk.
  void Close();

 private:
  void OnCreate() override;
  void GrowInWhenClear();
  void ShowContent(bool shown);
  void ScaleTo(float scale, std::function<void()> onDone = {});

  Job waiting;
  bool isClosing = false;
};

/// Marks a pop-up that hangs where hint cards do: a card waits while one is open, rather than cover it.
class KeepsCardsWaiting final : public Component {};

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
