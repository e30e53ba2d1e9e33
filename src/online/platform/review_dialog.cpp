/*
 * Requires a window manager before a review, as the dialog hangs on its window root; launching
 * reports back without awaiting an answer.
 */
#include "online/platform/review_dialog.h"

#include "engine/scene/template.h"
#include "ui/windows/window_manager.h"

namespace kavit {

void ReviewDialog::RequestReviewFlow(Done done) { done(FindService<IWindowManager>() ? "" : "NoWindow"); }

void ReviewDialog::LaunchReviewFlow(Done done) {
  Instantiate(dialog, {.parent = &Service<IWindowManager>().WindowRoot()});
  done("");
}

}  // namespace kavit
