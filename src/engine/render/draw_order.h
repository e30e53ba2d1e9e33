#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/sorting_layer.h"
#include "engine/render/unfilled.h"

namespace kavit {

class Object;
class Renderer;
class SortingGroup;

/// Where a renderer or a sorting group came when it was last sorted.
struct DrawPlace {
  uint32_t sort = 0;  ///< Which sort of its draw order, counting from 1.
  int place = 0;
};

/// Sorts renderers from back to front: by layer, order and z, with each sorting group counting as one.
class DrawOrder {
 public:
  /// Renderers that tie keep their order. The result is valid until the next call.
  std::span<Renderer* const> Sort(std::span<Renderer* const> renderers, std::span<const SortingGroup* const> groups);

  /// Holds the renderers of the next sort against the last sort's as they are found, one by one and in order, while
  /// they are still at hand, so that the sort need not read each again to learn that nothing has changed. The next
  /// `Sort` must then be given exactly those.
  void BeginNoting() {
    noting = true;
    noted = 0;
    allAsLast = true;
  }
  void Note(const Renderer& renderer);

 private:
  static constexpr int kNone = -1;

  /// What decides a renderer's place when no sorting group is about.
  struct Key {
    const Renderer* renderer;
    SortingLayer layer;
    int order;
    float nearness;

    bool operator==(const Key&) const = default;
  };
  static Key KeyOf(const Renderer& renderer);
  /// Whether the renderers and their keys are those of the last sort, which had no groups either.
  bool IsLastSort(std::span<Renderer* const> renderers) const;

  /// A renderer or a group, among the others of the group that it is in.
  struct Entry {
    int inGroup;
    SortingLayer layer;
    int order;
    float nearness;
    int renderer;      ///< For a group, its first: so joining a group does not change how a renderer's ties fall.
    int group;         ///< kNone for a renderer.
    int listedAt = 0;  ///< Its place before sorting.

    auto operator<=>(const Entry&) const = default;
  };
  struct Group {
    const Object* owner;
    const SortingGroup* component;
    bool listed = false;
  };

  [[gnu::always_inline]] int GroupAtOrAbove(const Object* object);
  /// The same for an object whose answer this sort keeps: most renderers share their parents and forebears.
  int RememberedGroupAtOrAbove(const Object* object);
  /// The top `bits` bits of a hash of the object.
  template <int kBits>
  static size_t Hashed(const Object* object) {
    return size_t((reinterpret_cast<uintptr_t>(object) >> 4) * 0x9e3779b97f4a7c15ull >> (64 - kBits));
  }
  static size_t OwnerBit(const Object* object) { return Hashed<kOwnerBitsLog2>(object); }
  static size_t RememberedSlot(const Object* object) { return Hashed<kRememberedLog2>(object); }
  [[gnu::always_inline]] int OwnGroup(const Object* object) const;
  /// Lists the nearest group at or above `object` and those around it, and returns it.
  int JoinGroup(const Object* object, int renderer);
  /// Adds an entry, which came at `last` in the last sort if that names it.
  [[gnu::always_inline]] void List(const Entry& entry, const DrawPlace& last);
  void SortEntries();
  /// Where a group's entries are counted and kept, kNone first.
  static size_t SlotOf(int group) { return group == kNone ? 0 : size_t(group) + 1; }
  /// Sorts a range in which few are out of place, unless that takes more than `moves` moves: then false, leaving it
  /// in some order.
  static bool SortNearlySorted(Entry* first, Entry* last, std::ptrdiff_t moves);
  /// Draws the entries of a group, and notes where each lies for the next sort.
  void Flatten(int group, std::span<Renderer* const> renderers);

  std::vector<Group> byOwner;
  /// A bit for the objects that have a group, and for some that have none: most renderers are in no group, and this
  /// tells them so without a search. A blaze has hundreds of groups, so it has many times as many bits.
  static constexpr int kOwnerBitsLog2 = 13;
  std::bitset<size_t(1) << kOwnerBitsLog2> owners;
  /// What `RememberedGroupAtOrAbove` found, by a hash of the object: good for the sort that it names.
  static constexpr int kRememberedLog2 = 10;
  struct Remembered {
    const Object* object = nullptr;
    uint32_t sort = 0;
    int group = kNone;
  };
  std::vector<Remembered> remembered = std::vector<Remembered>(size_t(1) << kRememberedLog2);
  UnfilledVector<Entry> entries, inLastOrder;
  std::vector<Entry> merged;
  int listed = 0;  ///< Of the entries, while they are listed.
  uint32_t sorts = 0;
  int lastCount = 0;           ///< Of the entries of the last sort.
  std::vector<int> byPlace;    ///< Where each entry of the last sort is listed now, by its place then.
  std::vector<int> newcomers;  ///< Where the others are listed.
  /// By group, kNone first: how many entries it has, where they start, how many of them were sorted last time, and
  /// where the next goes.
  std::vector<std::ptrdiff_t> counts, starts, stayed, fill;
  std::vector<Renderer*> sorted;
  /// Of the last sort, in the order in which they were given; empty if it had groups.
  std::vector<Key> lastKeys;
  /// Since `BeginNoting`: how many have been noted, and whether each had the key of the one at its place in the last
  /// sort.
  bool noting = false, allAsLast = false;
  size_t noted = 0;
};

}  // namespace kavit
