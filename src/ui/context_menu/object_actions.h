#pragma once

namespace kavit {

class ContextMenu;
class Template;

/// What the context menu does to any thing, or to the selection; and the questions that its buttons ask. An action that
/// switches something reads the state from the target, and gives all that it acts on the opposite one.
namespace menu_action {

/// Makes the selection a part of the target, or lets go of the part under the finger.
void Parent(ContextMenu& menu);
bool ParentCheck(const ContextMenu& menu);

void Copy(ContextMenu& menu);
/// The root of `dialog` carries a `SaveFileNameApply`.
void SaveContext(ContextMenu& menu, const Template& dialog);

void Follow(ContextMenu& menu);
bool FollowCheck(const ContextMenu& menu);

void Remove(ContextMenu& menu, const Template& deleteEffect);
void Mirror(ContextMenu& menu);

void Freeze(ContextMenu& menu, const Template& freezeEffect, const Template& unfreezeEffect);
bool FreezeCheck(const ContextMenu& menu);

void Active(ContextMenu& menu);
bool CanBeActivated(const ContextMenu& menu);

void ChangeColor(ContextMenu& menu);

void Gravity(ContextMenu& menu, const Template& gravityOn, const Template& gravityOff);
bool GravityCheck(const ContextMenu& menu);

void NoCollide(ContextMenu& menu);
bool NoCollideCheck(const ContextMenu& menu);

void Ignite(ContextMenu& menu);
bool IgniteCheck(const ContextMenu& menu);
bool CanBurn(const ContextMenu& menu);

void Breakable(ContextMenu& menu);
bool BreakableCheck(const ContextMenu& menu);

/// Opens the resize cross, or closes the one that the target has.
void Resize(ContextMenu& menu, const Template& resizeCross);
bool ResizeCheck(const ContextMenu& menu);
/// It has `Properties`, and sits in no vehicle.
bool IsUnseated(const ContextMenu& menu);

void OpenLayerEditor(ContextMenu& menu, const Template& layersEditor);
void SetTransform(ContextMenu& menu, const Template& transformEditor);

}  // namespace menu_action
}  // namespace kavit
