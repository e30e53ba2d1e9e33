#pragma once

namespace kavit {

class ContextMenu;

/// What the context menu does to the person who was tapped, or to every selected one.
namespace menu_action {

/// A body part of someone who sits in no vehicle.
bool IsFreePerson(const ContextMenu& menu);
bool WearsOrIsWorn(const ContextMenu& menu);

void Kill(ContextMenu& menu);
void Sit(ContextMenu& menu);
void Walk(ContextMenu& menu);
void StopAnimations(ContextMenu& menu);
/// The worn things of the selection. Without one, the thing under the finger, or else all that the tapped part wears.
void TakeOff(ContextMenu& menu);

}  // namespace menu_action
}  // namespace kavit
