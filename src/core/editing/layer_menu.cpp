/*
 * Moves whole objects, from their roots down, to one of three sorting layers, and shows the choice
 * in three toggles. At the start the panel reads the layer of the first target and applies it to
 * all of them. Each frame then drops targets that are gone, and closes the panel when none is
 * left.
 */
#include "core/editing/layer_menu.h"

#include "core/editing/object_group.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/controls/toggle.h"

namespace kavit {

void SetSortingLayer(const Object& object, SortingLayer layer) {
  object.ForEachInChildren<SpriteRenderer>([layer](SpriteRenderer& sprite) { sprite.sortingLayer = layer; });
  object.ForEachInChildren<SortingGroup>([layer](SortingGroup& group) { group.sortingLayer = layer; });
}

void LayerMenu::OnStart() {
  if (trgs.empty()) trgs = {trg};
  const Object* first = trgs.front();
  const SpriteRenderer* shown = first ? first->Get<SpriteRenderer>() : nullptr;
  // A target without a sprite of its own is judged by the first one found from its root down.
  if (first && !shown) shown = first->Root().GetInChildren<SpriteRenderer>();
  if (!shown) return Owner().Destroy();
  ChangeData(shown->sortingLayer);
}

void LayerMenu::Update() {
  DropGone(trgs);
  if (trgs.empty()) Owner().Destroy();
}

void LayerMenu::ChangeData(SortingLayer layer) {
  using enum SortingLayer;
  if (layer != BackGroundItem && layer != FrontGroundItem) layer = Default;
  for (const Object* root : RootsOf(Existing(trgs))) SetSortingLayer(*root, layer);
  backToggle->isOn = layer == BackGroundItem;
  defaultToggle->isOn = layer == Default;
  frontToggle->isOn = layer == FrontGroundItem;
}

}  // namespace kavit
