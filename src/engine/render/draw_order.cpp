#include "engine/render/draw_order.h"

#include <algorithm>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"

namespace kavit {

std::span<Renderer* const> DrawOrder::Sort(std::span<Renderer* const> renderers,
                                           std::span<const SortingGroup* const> groups) {
  byOwner.clear();
  for (const SortingGroup* group : groups) byOwner.push_back({&group->Owner(), group});
  std::ranges::sort(byOwner, {}, &Group::owner);
  lastParent = nullptr;
  lastParentGroup = kNone;

  entries.clear();
  for (int i = 0; i < int(renderers.size()); ++i) {
    const Renderer& renderer = *renderers[i];
    const int group = JoinGroup(&renderer.Owner(), i);
    entries.push_back({group, renderer.sortingLayer, renderer.sortingOrder, -renderer.Owner().Z(), i, kNone});
  }
  SortEntries();

  sorted.clear();
  Flatten(kNone, renderers);
  return sorted;
}

// The last frame's order nearly always still holds, and checking it is far cheaper than sorting.
void DrawOrder::SortEntries() {
  for (int i = 0; Entry & entry : entries) entry.listedAt = i++;
  if (lastOrder.size() == entries.size()) {
    inLastOrder.resize(entries.size());
    for (size_t i = 0; i < lastOrder.size(); ++i) inLastOrder[i] = entries[size_t(lastOrder[i])];
    entries.swap(inLastOrder);
  }
  if (!std::is_sorted(entries.begin(), entries.end())) std::sort(entries.begin(), entries.end());
  lastOrder.resize(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) lastOrder[i] = entries[i].listedAt;
}

int DrawOrder::OwnGroup(const Object* object) const {
  const auto found = std::ranges::lower_bound(byOwner, object, {}, &Group::owner);
  return found != byOwner.end() && found->owner == object ? int(found - byOwner.begin()) : kNone;
}

int DrawOrder::GroupAtOrAbove(const Object* object) {
  if (byOwner.empty() || !object) return kNone;
  if (const int own = OwnGroup(object); own != kNone) return own;
  const Object* parent = object->Parent();
  if (parent != lastParent) {
    lastParent = parent;
    lastParentGroup = kNone;
    for (const Object* above = parent; above && lastParentGroup == kNone; above = above->Parent())
      lastParentGroup = OwnGroup(above);
  }
  return lastParentGroup;
}

int DrawOrder::JoinGroup(const Object* object, int renderer) {
  const int index = GroupAtOrAbove(object);
  if (index == kNone || std::exchange(byOwner[index].listed, true)) return index;
  const Group& group = byOwner[index];
  const int outer = JoinGroup(group.owner->Parent(), renderer);
  entries.push_back(
      {outer, group.component->sortingLayer, group.component->sortingOrder, -group.owner->Z(), renderer, index});
  return index;
}

void DrawOrder::Flatten(int group, std::span<Renderer* const> renderers) {
  for (const Entry& entry : std::ranges::equal_range(entries, group, {}, &Entry::inGroup)) {
    if (entry.group == kNone) {
      sorted.push_back(renderers[entry.renderer]);
    } else {
      Flatten(entry.group, renderers);
    }
  }
}

}  // namespace kavit
