#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/files.h"

namespace kavit {

struct FileRequest {
  std::string title;
  std::vector<std::string> extensions;  ///< Such as ".png". None allows any file.
};

/// Lets the player choose one file while the game runs on. A service.
class FilePicker {
 public:
  /// Given the file, or nothing if the player cancelled. It is called in a later frame, so it should hold only handles.
  using Answer = std::function<void(const std::optional<Path>&)>;

  virtual ~FilePicker() = default;

  /// Shows the chooser. One that is still open is closed first and never answers: the player has asked again, perhaps
  /// having lost it behind the game's window.
  void Pick(const FileRequest& request, Answer onAnswer);
  bool IsOpen() const { return static_cast<bool>(answer); }
  /// Delivers the answer once there is one. Called every frame.
  void Update();

 protected:
  virtual void Show(const FileRequest& request) = 0;
  /// Nothing while the player is still choosing; an empty path for no choice.
  virtual std::optional<Path> Poll() = 0;
  /// Takes away the chooser that is showing, unanswered.
  virtual void Close() = 0;

 private:
  Answer answer;
};

}  // namespace kavit
