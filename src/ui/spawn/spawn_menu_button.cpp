/*
 * Hands one catalogue item to a button's picture, label, ghost and spawner, and turns a drag into
 * calls on the last two. The ghost appears as the drag begins, follows the pointer and goes when
 * it ends.
 */
#include "ui/spawn/spawn_menu_button.h"

#include "core/spawn/spawner.h"
#include "engine/scene/template.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "ui/spawn/ghost.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {

void SpawnMenuButton::Initialize(const SpawnButton& item, float mirror) {
  // A flip still running would go on writing its own scale over the one set here.
  StopTweens();
  image->Owner().SetLocalScale({mirror, 1});
  image->sprite = item.icon;
  Owner().name = text->text = item.name;
  ghostRenderer->root = spawner->GO = item.object;
  ghostRenderer->path = spawner->path = item.path;
}

void SpawnMenuButton::Flip(float targetXScale) {
  StopTweens();
  Object& picture = image->Owner();
  // It starts from the present scale, so a flip that interrupts another does not jump.
  Tween({.seconds = flipDuration, .ease = Ease::Linear, .time = TimeBase::Real},
        [&picture, from = picture.LocalScale().x, targetXScale](float t) {
          picture.SetLocalScale({Lerp(from, targetXScale, t), 1});
        });
}

void SpawnMenuButton::OnBeginDrag(const PointerEvent& event) { ghostRenderer->OnDrag(event.position); }

void SpawnMenuButton::OnDrag(const PointerEvent& event) { ghostRenderer->MoveTo(event.position); }

void SpawnMenuButton::OnEndDrag(const PointerEvent& event) {
  ghostRenderer->EndDrag();
  // A canceled drag only removes the ghost.
  if (!event.canceled) spawner->Spawn(event.position);
}

}  // namespace kavit
