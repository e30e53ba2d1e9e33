#pragma once

namespace kavit {

class ContextMenu;
class Template;

/// What the context menu does to machines and vehicles.
namespace menu_action {

bool HasParameters(const ContextMenu& menu);
/// The root of `editor` carries a `MechanicDataMenu`.
void OpenMechanicDataEditor(ContextMenu& menu, const Template& editor);

}  // namespace menu_action
}  // namespace kavit
