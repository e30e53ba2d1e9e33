#pragma once

#include <string>

#include "engine/platform/files.h"
#include "engine/scene/object.h"

namespace kavit {

class Image;
class Text;

/// The dialog for a save or mod that was dropped on the window or named on the command line. It stays hidden until
/// the file has been copied and checked; if either fails, it tells the player and destroys itself.
class IntentController final : public Component {
 public:
  Ref<Object> CanvasGO;  ///< All that is seen of it.
  Ref<Object> ModalGO;   ///< The window, which scales in and out.
  Ref<Image> fileIconImage;
  Ref<Text> windowLabel, fileNameLabel;
  Ref<Text> warningLabel;                     ///< Says that a file will be replaced.
  Ref<Object> addAndExitButton, startedNote;  ///< Shown only if the file started the game.
  float lerpTime = 0.3f;

  /// Works on a copy, as the program that offered the file may take it away again.
  bool CopyIntentFileToTMP(const Path& file);
  /// For the file that was copied.
  void ShowAddFileWindow();

  void OnAddButtonClick() { Add(false); }
  void OnAddAndExitButton() { Add(true); }
  void OnCancelButton() { Close(false); }

 private:
  void OnCreate() override { CanvasGO->SetActive(false); }
  bool IsMod() const;
  Path Target() const;
  void Add(bool thenExit);
  void Close(bool thenExit);
  void ReportFailure(const std::string& reason) const;

  Path fileTMPPath;
  Job scaling;
  bool closing = false;
};

}  // namespace kavit
