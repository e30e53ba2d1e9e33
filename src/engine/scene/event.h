#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace kavit {

/// A list of callbacks. Each ends with its owner, and the list may be changed, or destroyed, while it is raised.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  void Subscribe(const Tracked& owner, Handler handler) {
    if (!list) list = std::make_shared<List>();
    if (list->entries.size() == list->entries.capacity()) list->Tidy();
    list->entries.push_back(std::make_unique<Entry>(Entry{&owner, std::move(handler)}));
  }

  /// Removes every callback of that owner.
  void Unsubscribe(const Tracked& owner) {
    if (!list) return;
    for (const auto& entry : list->entries)
      if (entry->owner == &owner) entry->owner = nullptr;
  }

  void Clear() {
    if (!list) return;
    for (const auto& entry : list->entries) entry->owner = nullptr;
  }

  /// Callbacks added meanwhile wait for the next time.
  void Raise(Args... args) const {
    const std::shared_ptr<List> held = list;
    if (!held) return;
    ++held->raising;
    for (size_t i = 0, count = held->entries.size(); i < count; ++i) {
      const Entry& entry = *held->entries[i];
      if (entry.owner) Guarded(*entry.owner, [&] { entry.handler(args...); });
    }
    --held->raising;
    held->Tidy();
  }

 private:
  struct Entry {
    Ref<const Tracked> owner;
    Handler handler;
  };
  struct List {
    std::vector<std::unique_ptr<Entry>> entries;
    int raising = 0;

    void Tidy() {
      if (raising == 0) std::erase_if(entries, [](const auto& entry) { return !entry->owner; });
    }
  };

  std::shared_ptr<List> list;
};

}  // namespace kavit
