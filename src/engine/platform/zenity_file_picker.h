#pragma once

#include "engine/platform/file_picker.h"

namespace kavit {

/// The desktop's file chooser, run as a process of its own, without a shell.
class ZenityFilePicker final : public FilePicker {
 public:
  explicit ZenityFilePicker(std::string program = "zenity") : program(std::move(program)) {}
  ZenityFilePicker(const ZenityFilePicker&) = delete;
  /// Closes a chooser that is still open.
  ~ZenityFilePicker() override;

 private:
  void Show(const FileRequest& request) override;
  std::optional<Path> Poll() override;
  void Close() override;

  std::string program;
  int process = 0;
  int output = -1;
};

}  // namespace kavit
