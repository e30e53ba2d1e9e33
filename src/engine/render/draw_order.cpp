#include "engine/render/draw_order.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"

namespace kavit {

// Each entry ranks above or below every other, as ties fall by the place in the list, so the same renderers with the
// same keys come out as they did: in a steady scene, nearly every frame.
std::span<Renderer* const> DrawOrder::Sort(std::span<Renderer* const> renderers,
                                           std::span<const SortingGroup* const> groups) {
  if (groups.empty() && IsLastSort(renderers)) return sorted;
  byOwner.clear();
  for (const SortingGroup* group : groups) byOwner.push_back({&group->Owner(), group});
  std::ranges::sort(byOwner, {}, &Group::owner);
  owners.reset();
  for (const Group& group : byOwner) owners.set(OwnerBit(group.owner));

  entries.clear();
  for (int i = 0; i < int(renderers.size()); ++i) {
    const Renderer& renderer = *renderers[i];
    const int group = byOwner.empty() ? kNone : JoinGroup(&renderer.Owner(), i);
    entries.push_back({group, renderer.sortingLayer, renderer.sortingOrder, -renderer.Owner().Z(), i, kNone});
  }
  SortEntries(renderers);

  sorted.clear();
  Flatten(kNone, renderers);
  lastKeys.clear();
  if (groups.empty())
    for (const Renderer* renderer : renderers) lastKeys.push_back(KeyOf(*renderer));
  return sorted;
}

DrawOrder::Key DrawOrder::KeyOf(const Renderer& renderer) {
  return {&renderer, renderer.sortingLayer, renderer.sortingOrder, -renderer.Owner().Z()};
}

bool DrawOrder::IsLastSort(std::span<Renderer* const> renderers) const {
  if (renderers.size() != lastKeys.size() || renderers.empty()) return false;
  for (size_t i = 0; i < renderers.size(); ++i)
    if (!(KeyOf(*renderers[i]) == lastKeys[i])) return false;
  return true;
}

// The last frame's order nearly always still holds, and checking it is far cheaper than sorting. Renderers come and
// go all the time in a blast, and move into groups and out of them, so each remembers its place: the entries are laid
// out as they were, new ones last, and then dealt out to their groups, where only what is out of order is sorted.
void DrawOrder::SortEntries(std::span<Renderer* const> renderers) {
  const auto placeOf = [&](const Entry& entry) -> DrawPlace& {
    return entry.group == kNone ? renderers[entry.renderer]->drawPlace : byOwner[entry.group].component->drawPlace;
  };
  for (int i = 0; Entry & entry : entries) entry.listedAt = i++;
  byPlace.assign(lastCount, kNone);
  newcomers.clear();
  for (const Entry& entry : entries) {
    const DrawPlace& last = placeOf(entry);
    if (last.sort == sorts && last.place < lastCount && byPlace[last.place] == kNone) {
      byPlace[last.place] = entry.listedAt;
    } else {
      newcomers.push_back(entry.listedAt);
    }
  }

  // Dealt out by group, kNone first, with those that stayed before the new ones in each.
  const auto slotOf = [](const Entry& entry) {
    const int slot = entry.inGroup + 1;
    return size_t(slot);
  };
  const size_t groups = byOwner.size() + 1;
  starts.assign(groups + 1, 0);
  stayed.assign(groups, 0);
  for (const Entry& entry : entries) ++starts[slotOf(entry) + 1];
  for (size_t group = 1; group <= groups; ++group) starts[group] += starts[group - 1];
  inLastOrder.resize(entries.size());
  fill.assign(starts.begin(), starts.end() - 1);
  for (const int listed : byPlace) {
    if (listed == kNone) continue;
    const size_t group = slotOf(entries[listed]);
    inLastOrder[fill[group]++] = entries[listed];
    ++stayed[group];
  }
  for (const int listed : newcomers) inLastOrder[fill[slotOf(entries[listed])]++] = entries[listed];
  entries.swap(inLastOrder);

  for (size_t group = 0; group < groups; ++group) {
    const auto first = entries.begin() + starts[group], last = entries.begin() + starts[group + 1];
    const auto middle = first + stayed[group];
    if (!std::is_sorted(first, middle)) {
      std::sort(first, last);
    } else if (middle != last && !std::is_sorted(middle - (middle != first), last)) {
      std::sort(middle, last);
      merged.clear();
      std::merge(first, middle, middle, last, std::back_inserter(merged));
      std::ranges::copy(merged, first);
    }
  }
  ++sorts;
  lastCount = int(entries.size());
  for (int i = 0; const Entry& entry : entries) placeOf(entry) = {sorts, i++};
}

size_t DrawOrder::OwnerBit(const Object* object) {
  return size_t((reinterpret_cast<uintptr_t>(object) >> 4) * 0x9e3779b97f4a7c15ull >> 54) % kOwnerBits;
}

int DrawOrder::OwnGroup(const Object* object) const {
  if (!owners.test(OwnerBit(object))) return kNone;
  const auto found = std::ranges::lower_bound(byOwner, object, {}, &Group::owner);
  return found != byOwner.end() && found->owner == object ? int(found - byOwner.begin()) : kNone;
}

int DrawOrder::GroupAtOrAbove(const Object* object) {
  if (byOwner.empty() || !object) return kNone;
  if (const int own = OwnGroup(object); own != kNone) return own;
  return RememberedGroupAtOrAbove(object->Parent());
}

int DrawOrder::RememberedGroupAtOrAbove(const Object* object) {
  if (!object) return kNone;
  const uint32_t sort = sorts + 1;
  if (const Remembered& seen = remembered[OwnerBit(object)]; seen.sort == sort && seen.object == object)
    return seen.group;
  int group = OwnGroup(object);
  if (group == kNone) group = RememberedGroupAtOrAbove(object->Parent());
  remembered[OwnerBit(object)] = {object, sort, group};
  return group;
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
