#pragma once

#include "ui/windows/base_window.h"

namespace kavit {

class VoteCanvasController;

/// The window around the vote panel. It goes when the panel has closed.
class VoteWindow final : public BaseWindow {
 public:
  Ref<VoteCanvasController> voteCanvasController;

  void Show(WindowInfoPtr screenInfo) override;
};

}  // namespace kavit
