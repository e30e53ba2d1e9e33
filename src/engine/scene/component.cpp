/*
 * Moves a component through creation, enabling and disabling, and remembers where its bases lie.
 * The `IfDue` methods compare what has happened with what the flags and the owner now call for, so
 * callers change a flag first and then call them; a call with nothing due does nothing.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace kavit {

size_t detail::NextCastId() {
  static size_t next = 0;
  return next++;
}

void* Component::LearnCast(const detail::CastTarget& target) const {
  auto* self = const_cast<Component*>(this);
  if (target.id >= info->offsets.size()) info->offsets.resize(target.id + 1, detail::kUnknownCast);
  int32_t& offset = info->offsets[target.id];
  // A base lies at the same distance in every object of one class, so one dynamic_cast serves them
  // all.
  if (offset == detail::kUnknownCast) {
    const auto* found = static_cast<char*>(target.cast(*self));
    offset = found ? int32_t(found - reinterpret_cast<char*>(self)) : detail::kUnrelatedCast;
  }
  return offset == detail::kUnrelatedCast ? nullptr : reinterpret_cast<char*>(self) + offset;
}

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  DisableIfDue();
  EnableIfDue();
}

void Component::Remove() {
  if (removed) return;
  // Set before the owner is told, as `ShouldRun` must already be false for the component to be
  // disabled there.
  removed = true;
  owner->RemoveComponent(*this);
}

std::string Component::Describe() const { return owner->name + "." + Actor::Describe(); }

// Two passes, so that an OnEnable finds the other components in the list already created.
void Component::Wake(const std::vector<Component*>& all) {
  for (Component* component : all) component->CreateIfDue();
  for (Component* component : all) component->EnableIfDue();
}

bool Component::ShouldRun() const { return created && enabled && !removed && owner->Active(); }

void Component::CreateIfDue() {
  if (created || removed || !owner->Active()) return;
  // Set before the callback, so that an activation from within OnCreate does not create it again.
  // `enabled` plays no part: a disabled component is created too.
  created = true;
  Guarded(*this, [this] { OnCreate(); });
}

void Component::EnableIfDue() {
  if (running || !ShouldRun()) return;
  running = true;
  ++owner->makeup;
  CurrentScene().List(*this);
  Guarded(*this, [this] { OnEnable(); });
}

void Component::DisableIfDue() {
  if (!running || ShouldRun()) return;
  running = false;
  ++owner->makeup;
  CurrentScene().Unlist(*this);
  Guarded(*this, [this] { OnDisable(); });
}

}  // namespace kavit
