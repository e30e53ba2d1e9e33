/*
 * Opens the vote panel inside a window, and closes the window when the panel raises OnClose.
 */
#include "online/votes/vote_window.h"

#include "online/votes/vote_canvas_controller.h"

namespace kavit {

void VoteWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  voteCanvasController->OnClose.Subscribe(*this, [this] { Close(); });
  voteCanvasController->ShowVoteWindow();
}

}  // namespace kavit
