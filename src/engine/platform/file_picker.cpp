/*
 * Keeps one request at a time; the stored callback itself marks the chooser as open.
 */
#include "engine/platform/file_picker.h"

#include <utility>

namespace kavit {

void FilePicker::Pick(const FileRequest& request, Answer onAnswer) {
  if (IsOpen()) Close();
  answer = std::move(onAnswer);
  Show(request);
}

void FilePicker::Update() {
  if (!IsOpen()) return;
  const std::optional<Path> choice = Poll();
  // Emptied before the call, so that the callback may itself start a new Pick.
  if (choice) std::exchange(answer, nullptr)(choice->empty() ? std::nullopt : choice);
}

}  // namespace kavit
