#pragma once

#include "core/game_controller.h"

namespace kavit {

/// Asks for a review with a small dialog in a corner, which does not stop the game.
class ReviewDialog final : public ReviewService {
 public:
  explicit ReviewDialog(const Template& dialog) : dialog(dialog) {}

  void RequestReviewFlow(Done done) override;
  void LaunchReviewFlow(Done done) override;

 private:
  const Template& dialog;
};

}  // namespace kavit
