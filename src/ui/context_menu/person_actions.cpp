#include "ui/context_menu/person_actions.h"

#include "core/editing/object_group.h"
#include "people/animation_controller.h"
#include "people/human_controller.h"
#include "ui/context_menu/context_menu.h"
#include "ui/context_menu/object_actions.h"

namespace kavit::menu_action {
namespace {

void Command(const ContextMenu& menu, AnimationController::Order order) {
  for (const Object* root : RootsOf(menu.SelectionOrTarget()))
    if (auto* person = root->Get<AnimationController>()) person->Command(order);
}

}  // namespace

bool IsFreePerson(const ContextMenu& menu) { return TargetHas<HumanController>(menu) && IsUnseated(menu); }

void Kill(ContextMenu& menu) {
  for (const Object* root : RootsOf(menu.SelectionOrTarget()))
    if (auto* mainPart = root->Child(0) ? root->Child(0)->Get<HumanController>() : nullptr) mainPart->health = 0;
}

void Sit(ContextMenu& menu) { Command(menu, AnimationController::Sit); }

void Walk(ContextMenu& menu) { Command(menu, AnimationController::Walk); }

void StopAnimations(ContextMenu& menu) { Command(menu, AnimationController::None); }

}  // namespace kavit::menu_action
