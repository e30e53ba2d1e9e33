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
  const bool wereNoted = std::exchange(noting, false);
  if (groups.empty() &&
      (wereNoted ? allAsLast && noted == renderers.size() && noted == lastKeys.size() && !renderers.empty()
                 : IsLastSort(renderers)))
    return sorted;
  byOwner.clear();
  for (const SortingGroup* group : groups) byOwner.push_back({&group->Owner(), group});
  std::ranges::sort(byOwner, {}, &Group::owner);
  owners.reset();
  for (const Group& group : byOwner) owners.set(OwnerBit(group.owner));

  // Room for every renderer and group, cut back once they are listed: an entry is added for each in every frame.
  entries.resize(renderers.size() + byOwner.size());
  listed = 0;
  byPlace.assign(lastCount, kNone);
  newcomers.clear();
  counts.assign(byOwner.size() + 1, 0);
  // Renderers that share an object come one after another, as the layers of a fire do, and join the same group.
  const Object* lastOwner = nullptr;
  int lastGroup = kNone;
  for (int i = 0; i < int(renderers.size()); ++i) {
    Renderer& renderer = *renderers[i];
    const Object* owner = &renderer.Owner();
    if (owner != lastOwner && !byOwner.empty()) lastGroup = JoinGroup(owner, i);
    lastOwner = owner;
    List({lastGroup, renderer.sortingLayer, renderer.sortingOrder, -owner->Z(), i, kNone}, renderer.drawPlace);
  }
  entries.resize(size_t(listed));
  SortEntries();

  sorted.clear();
  Flatten(kNone, renderers);
  lastCount = int(entries.size());
  lastKeys.clear();
  if (groups.empty())
    for (const Renderer* renderer : renderers) lastKeys.push_back(KeyOf(*renderer));
  return sorted;
}

inline void DrawOrder::List(const Entry& entry, const DrawPlace& last) {
  const int listedAt = listed++;
  Entry& added = entries[size_t(listedAt)] = entry;
  added.listedAt = listedAt;
  ++counts[SlotOf(entry.inGroup)];
  if (last.sort == sorts && last.place < lastCount && byPlace[last.place] == kNone) {
    byPlace[last.place] = listedAt;
  } else {
    newcomers.push_back(listedAt);
  }
}

DrawOrder::Key DrawOrder::KeyOf(const Renderer& renderer) {
  return {&renderer, renderer.sortingLayer, renderer.sortingOrder, -renderer.Owner().Z()};
}

void DrawOrder::Note(const Renderer& renderer) {
  allAsLast = allAsLast && noted < lastKeys.size() && KeyOf(renderer) == lastKeys[noted];
  ++noted;
}

bool DrawOrder::IsLastSort(std::span<Renderer* const> renderers) const {
  if (renderers.size() != lastKeys.size() || renderers.empty()) return false;
  for (size_t i = 0; i < renderers.size(); ++i)
    if (!(KeyOf(*renderers[i]) == lastKeys[i])) return false;
  return true;
}

// The last frame's order nearly always still holds, and checking it is far cheaper than sorting. Renderers come and
// go all the time in a blast, and move into groups and out of them, so each remembers its place: the entries are laid
// out as they were, new ones last, and then dealt out to their groups, where only what is out of order is moved.
void DrawOrder::SortEntries() {
  // Dealt out by group, kNone first, with those that stayed before the new ones in each.
  const size_t groups = byOwner.size() + 1;
  starts.assign(groups + 1, 0);
  for (size_t group = 0; group < groups; ++group) starts[group + 1] = starts[group] + counts[group];
  stayed.assign(groups, 0);
  inLastOrder.resize(entries.size());
  fill.assign(starts.begin(), starts.end() - 1);
  for (const int listed : byPlace) {
    if (listed == kNone) continue;
    const size_t group = SlotOf(entries[listed].inGroup);
    inLastOrder[fill[group]++] = entries[listed];
    ++stayed[group];
  }
  for (const int listed : newcomers) inLastOrder[fill[SlotOf(entries[listed].inGroup)]++] = entries[listed];
  entries.swap(inLastOrder);

  for (size_t group = 0; group < groups; ++group) {
    Entry* const first = entries.data() + starts[group];
    Entry* const last = entries.data() + starts[group + 1];
    Entry* const middle = first + stayed[group];
    // Those that stayed are nearly in order: a few changed their keys. Past a few moves each, they are sorted afresh.
    if (!SortNearlySorted(first, middle, 4 * (middle - first))) std::sort(first, middle);
    if (middle == last) continue;  // None is new.
    if ((middle == first || !(*middle < *(middle - 1))) && std::is_sorted(middle, last)) continue;
    std::sort(middle, last);
    merged.clear();
    std::merge(first, middle, middle, last, std::back_inserter(merged));
    std::ranges::copy(merged, first);
  }
  ++sorts;
}

bool DrawOrder::SortNearlySorted(Entry* first, Entry* last, std::ptrdiff_t moves) {
  for (Entry* next = first; next != last; ++next) {
    if (next == first || !(*next < *(next - 1))) continue;
    const Entry moving = *next;
    Entry* hole = next;
    for (; hole != first && moving < *(hole - 1); --hole) *hole = *(hole - 1);
    *hole = moving;
    moves -= next - hole;
    if (moves < 0) return false;
  }
  return true;
}

inline int DrawOrder::OwnGroup(const Object* object) const {
  if (!owners.test(OwnerBit(object))) return kNone;
  const auto found = std::ranges::lower_bound(byOwner, object, {}, &Group::owner);
  return found != byOwner.end() && found->owner == object ? int(found - byOwner.begin()) : kNone;
}

inline int DrawOrder::GroupAtOrAbove(const Object* object) {
  if (byOwner.empty() || !object) return kNone;
  if (const int own = OwnGroup(object); own != kNone) return own;
  return RememberedGroupAtOrAbove(object->Parent());
}

int DrawOrder::RememberedGroupAtOrAbove(const Object* object) {
  if (!object) return kNone;
  const uint32_t sort = sorts + 1;
  if (const Remembered& seen = remembered[RememberedSlot(object)]; seen.sort == sort && seen.object == object)
    return seen.group;
  int group = OwnGroup(object);
  if (group == kNone) group = RememberedGroupAtOrAbove(object->Parent());
  remembered[RememberedSlot(object)] = {object, sort, group};
  return group;
}

int DrawOrder::JoinGroup(const Object* object, int renderer) {
  const int index = GroupAtOrAbove(object);
  if (index == kNone || std::exchange(byOwner[index].listed, true)) return index;
  const Group& group = byOwner[index];
  const int outer = JoinGroup(group.owner->Parent(), renderer);
  List({outer, group.component->sortingLayer, group.component->sortingOrder, -group.owner->Z(), renderer, index},
       group.component->drawPlace);
  return index;
}

// Each entry is reached once, here, which is also where it notes its place for the next sort.
void DrawOrder::Flatten(int group, std::span<Renderer* const> renderers) {
  const size_t slot = SlotOf(group);
  for (std::ptrdiff_t at = starts[slot]; at < starts[slot + 1]; ++at) {
    const Entry& entry = entries[size_t(at)];
    const DrawPlace place{sorts, int(at)};
    if (entry.group == kNone) {
      Renderer* renderer = renderers[entry.renderer];
      renderer->drawPlace = place;
      sorted.push_back(renderer);
    } else {
      byOwner[entry.group].component->drawPlace = place;
      Flatten(entry.group, renderers);
    }
  }
}

}  // namespace kavit
