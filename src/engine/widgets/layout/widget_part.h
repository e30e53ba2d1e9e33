#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/widgets/layout/align.h"
#include "engine/widgets/layout/watched.h"

namespace kavit {

class RectTransform;

/// The length that something would like on one axis, and the least that it can do with.
struct Extent {
  float least = 0, preferred = 0;
};

/// What a widget passes down to its descendants.
struct Inherited {
  Rect clip{Vec2(-1e9f), Vec2(1e9f)};  ///< In canvas units.
  float alpha = 1;
  bool interactable = true;
  bool catchesPointer = true;
  bool dimmed = false;
  float pixelScale = 0;  ///< Screen pixels to a local unit.
  bool steady = true;    ///< That scale is what it was a frame ago.
};

/// A running hash of the values that a layout depends on.
class Fingerprint {
 public:
  template <class... Values>
  void Add(const Values&... values) {
    (AddOne(values), ...);
  }
  uint64_t Value() const { return hash; }

 private:
  template <class T>
  void AddOne(const T& value) {
    if constexpr (kIsWatched<T>) {
      AddOne(*value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      AddText(value);
    } else {
      // Whatever is larger goes in eight bytes at a time; it must have no padding. Spelled out for each size, as the
      // compiler would otherwise go round a loop and copy a length that it works out each time.
      static_assert(std::is_trivially_copyable_v<T>);
      const auto* bytes = reinterpret_cast<const char*>(&value);
      constexpr size_t kWords = sizeof(T) / sizeof(uint64_t), kRest = sizeof(T) % sizeof(uint64_t);
      [&]<size_t... word>(std::index_sequence<word...>) {
        (MixBytes<sizeof(uint64_t)>(bytes + word * sizeof(uint64_t)), ...);
      }
      (std::make_index_sequence<kWords>());
      if constexpr (kRest > 0) MixBytes<kRest>(bytes + kWords * sizeof(uint64_t));
    }
  }
  /// Its length first, so that where one text ends and the next begins counts too; then eight letters at a time, as
  /// most labels are short and a general hash of each would cost more than all the rest of a widget's fingerprint.
  void AddText(std::string_view text) {
    Mix(text.size());
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= text.size(); at += sizeof(uint64_t)) MixBytes<sizeof(uint64_t)>(text.data() + at);
    if (at == text.size()) return;
    uint64_t bits = 0;
    std::memcpy(&bits, text.data() + at, text.size() - at);
    Mix(bits);
  }
  template <size_t kSize>
  void MixBytes(const char* bytes) {
    uint64_t bits = 0;
    std::memcpy(&bits, bytes, kSize);
    Mix(bits);
  }
  // Each step can be undone, so a change in any one value always changes the result; the turn carries the high bits,
  // where the product gathers what it mixed, down to where the next product spreads them again. Three instructions, as
  // hundreds of widgets are fingerprinted in every frame.
  void Mix(uint64_t bits) { hash = std::rotl((hash ^ bits) * 0x9e3779b97f4a7c15, 26); }

  uint64_t hash = 1;
};

/// A component that takes part in the layout of its object's rectangle. Widths are settled before heights.
class WidgetPart : public Component {
 public:
  /// The object's rectangle, which is added if it has none.
  RectTransform& Frame() const;

  // What these add is `Watched`, or its changes are noted in `WidgetChanges`: they are asked only once something
  // changed.

  /// Adds every setting that `Measure` and `Arrange` read.
  virtual void AddSettings(Fingerprint&) const {}
  /// The room that its content needs. The children have been measured.
  virtual Extent Measure(Axis) { return {}; }
  /// Gives the children their slots. The rectangle has its size on that axis.
  virtual void Arrange(Axis) {}
  /// Each frame, when sizes are final and the children are about to be placed, unless nothing on the canvas moved,
  /// was measured or changed what `AddShownSettings` adds: then it would give what it gave before.
  virtual void Settle(Inherited&) {}
  /// Adds every setting of its own that `Settle` reads. A kind that overrides `Settle` overrides this too. It adds the
  /// same settings every time, whatever their values: a part that adds none when its object is surveyed is not asked
  /// again until the object changes makeup.
  virtual void AddShownSettings(Fingerprint&) const {}

 protected:
  // A subclass that overrides one of these calls it too.
  void OnCreate() override { Frame(); }
  /// Parts that come or go change what the layout and the painting find.
  void OnEnable() override { WidgetChanges::Note(); }
  void OnDisable() override { WidgetChanges::Note(); }

 private:
  mutable Ref<RectTransform> frame;
};

}  // namespace kavit
