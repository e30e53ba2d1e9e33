#pragma once

namespace kavit {

class ConstraintController;

/// Gives the joint tool its templates: the eleven views, the previews, the rotation ball and the delete effect.
void GiveJointViews(ConstraintController& tool);

}  // namespace kavit
