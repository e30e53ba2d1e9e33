#pragma once

namespace kavit {

class ContextMenu;
class Template;

/// What the context menu does to machines and vehicles.
namespace menu_action {

bool HasParameters(const ContextMenu& menu);
/// The root of `editor` carries a `MechanicDataMenu`.
void OpenMechanicDataEditor(ContextMenu& menu, const Template& editor);
void OpenVPEditor(ContextMenu& menu);

/// Keeps a weapon firing, or stops it.
void ActivationToggle(ContextMenu& menu);
bool ActivationToggleCheck(const ContextMenu& menu);

bool HasMotorWheel(const ContextMenu& menu);
/// Every selected wheel gets the opposite of what the target had.
void EngageBreaks(ContextMenu& menu);
bool EngageBreaksCheck(const ContextMenu& menu);
/// Each selected wheel turns round by itself.
void ReverseEngine(ContextMenu& menu);

void Drive(ContextMenu& menu);
void ReleasePassengers(ContextMenu& menu);

}  // namespace menu_action
}  // namespace kavit
