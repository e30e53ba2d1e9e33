#pragma once

namespace kavit {

class ContextMenu;

/// What the context menu does to the person who was tapped, or to every selected one.
namespace menu_action {

/// A body part of someone who sits in no vehicle.
bool IsFreePerson(const ContextMenu& menu);

void Kill(ContextMenu& menu);
void Sit(ContextMenu& menu);
void Walk(ContextMenu& menu);
void StopAnimations(ContextMenu& menu);

}  // namespace menu_action
}  // namespace kavit
