/*
 * Declares the templates of the community window and the review dialog.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kWorkshopWindow;
extern const Template kReviewDialog;

}  // namespace kavit
