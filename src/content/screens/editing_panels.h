#pragma once

#include "engine/scene/template.h"

// What the context menu opens.

namespace kavit {

extern const Template kSaveDialog;
extern const Template kTransformEditor;
extern const Template kLayersEditor;
extern const Template kResizeCross;

}  // namespace kavit
