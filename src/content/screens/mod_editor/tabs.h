#pragma once

#include "engine/scene/template.h"

namespace kavit::mod_editor {

/// The panels of the steps. Each is made for the part that is selected then.
extern const Template kPictureTab, kShapeTab, kPointsTab, kFiringTab, kEffectsTab, kBehaviourTab, kFaceTab, kScriptsTab,
    kDetailsTab;

}  // namespace kavit::mod_editor
