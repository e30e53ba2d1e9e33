/*
 * Keeps services in slots indexed by a number per type, apart from the list of those it owns, so
 * lookup is one index and a check of life.
 */
#include "engine/scene/services.h"

#include <stdexcept>

namespace kavit {

size_t detail::NextServiceId() {
  static size_t next = 0;
  return next++;
}

void detail::ThrowNoService(const std::type_info& type) {
  throw std::logic_error(std::string("there is no service ") + type.name());
}

void* Services::Find(size_t id) const {
  if (id >= slots.size()) return nullptr;
  const Slot& slot = slots[id];
  return !slot.life || slot.life->Alive() ? slot.service : nullptr;
}

void Services::Set(size_t id, void* service, const Tracked* tracked) {
  // Binding id 5 with two slots makes six; those between stay null and read as absent.
  if (id >= slots.size()) slots.resize(id + 1);
  slots[id] = {service, tracked ? std::optional(tracked->Life()) : std::nullopt};
}

void Services::Clear() {
  while (!owned.empty()) {
    auto last = std::move(owned.back());
    // Popped before it is destroyed, so a service added by its destructor is cleared in a later
    // round.
    owned.pop_back();
    const void* gone = last.get();
    last.reset();  // Still listed meanwhile: its parts may look it up as they go.
    for (Slot& slot : slots)
      if (slot.service == gone) slot = {};
  }
  slots.clear();
}

}  // namespace kavit
