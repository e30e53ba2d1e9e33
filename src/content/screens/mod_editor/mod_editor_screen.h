#pragma once

namespace kavit {

class Object;

/// The choice of what to edit and, once that is made, the steps, the stage and the panel of the current step.
void BuildModEditorScreen(Object& canvas);

}  // namespace kavit
