/*
 * Maintains the tree of objects and the components on each. An object's own switches, `activeSelf`
 * and `doomed`, combine with its parent's state into `active` and `destroyed`, which
 * `RefreshActivity` passes down the tree before any component is woken or disabled. Changes to the
 * tree or the components also raise `makeup`, by which `ReceiversOf` knows that its remembered
 * answers are out of date. Callbacks come after the links and flags they may look at have been
 * set.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/scene.h"

namespace kavit {
namespace {

/// Carries an object's delayed destruction.
class Expiry final : public Component {};

/// Searches from the back, where a new object is.
void EraseLast(std::vector<Object*>& list, const Object* object) {
  const auto found = std::find(list.rbegin(), list.rend(), object);
  // A reverse iterator's base lies one past its element, so stepping on once first gives the
  // element itself: for c in {a, b, c}, base is the end and the next one's base is c.
  if (found != list.rend()) list.erase(std::next(found).base());
}

}  // namespace

void Object::SetLayer(int value) {
  if (value < 0 || value > 31) return Log::ErrorOnce("{}: there is no layer {}", name, value);
  if (std::exchange(layer, value) != value) Tell(&Component::OnLayerChanged);
}

const Template* Object::Source() const { return source; }

void Object::SetActive(bool value) {
  if (std::exchange(activeSelf, value) == value) return;
  RefreshActivity();
  // The parent hears of the switch even if it is inactive itself and the child's `active` has not
  // changed; `Tell` then passes over components that are not running.
  if (parent) parent->Tell(&Component::OnChildrenChanged);
}

void Object::Destroy() {
  // A second call returns here, so the object is queued only once.
  if (std::exchange(doomed, true)) return;
  CurrentScene().doomedObjects.push_back(this);
  RefreshActivity();
  if (parent) parent->Tell(&Component::OnChildrenChanged);
}

void Object::DestroyAfter(float gameSeconds) {
  GetOrAdd<Expiry>().After(gameSeconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
  // Walks a copy, since the callbacks that each Destroy sets off may change `children`.
  for (Object* child : std::vector(children)) child->Destroy();
}

// Taken from the front, each child would be searched for and the rest moved up behind it: a loaded save of thousands of
// things would take quadratic time. Reversed, they leave from the back and still reach the scene in their order.
void Object::ReleaseChildren() {
  ReleaseChildren([](Object&) {});
}

void Object::RefreshActivity() {
  const bool wasActive = active;
  RefreshFlags();
  // Only waking can be put off by the scene; disabling happens at once.
  if (active == wasActive || (active && CurrentScene().PutOffWaking(*this))) return;
  // Listed first, since their callbacks may rearrange the tree.
  std::vector<Component*> all;
  CollectComponents(all);
  if (active) return Component::Wake(all);
  for (Component* component : all) component->DisableIfDue();
}

void Object::RefreshFlags() {
  const bool nowDestroyed = doomed || (parent && parent->destroyed);
  const bool nowActive = activeSelf && !nowDestroyed && (!parent || parent->active);
  // Children take only these two flags from their parent, so when neither changes the whole
  // subtree below is already right.
  if (nowDestroyed == destroyed && nowActive == active) return;
  destroyed = nowDestroyed;
  if (active != nowActive && parent) ++parent->makeup;
  active = nowActive;
  // A component removed on its own stays destroyed, whatever becomes of its object.
  for (const auto& component : components) component->destroyed = destroyed || component->removed;
  for (Object* child : children) child->RefreshFlags();
}

void Object::CollectComponents(std::vector<Component*>& into) const {
  // An object's components come before those of its children, so parents are created and enabled
  // first.
  for (const auto& component : components) into.push_back(component.get());
  for (const Object* child : children) child->CollectComponents(into);
}

Object& Object::Root() const { return parent ? parent->Root() : const_cast<Object&>(*this); }

// Depth first, without testing this object's own name: a match deep under the first child wins
// over a second child of that name. A doomed child is skipped with all that is below it.
Object* Object::Find(std::string_view descendantName) const {
  for (Object* child : children) {
    if (child->doomed) continue;
    if (child->name == descendantName) return child;
    if (Object* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  // An object counts as within itself, which also makes `SetParent` refuse an object as its own
  // parent.
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object& Object::AddChild(std::string childName, Vec2 localPosition) {
  Object& child = CurrentScene().Create(std::move(childName));
  child.SetParent(this, Keep::LocalPose);
  child.SetLocalPosition(localPosition);
  return child;
}

std::vector<Object*>& Object::Siblings() const { return parent ? parent->children : CurrentScene().roots; }

void Object::SetParent(Object* newParent, Keep keep) {
  if (newParent == parent) return;
  if (newParent && newParent->IsWithin(*this)) return Log::ErrorOnce("{} cannot be put inside itself", name);
  const Pose oldLocal = LocalPose();
  // `Siblings` follows the current `parent`: here it is the old list, and after the exchange below
  // it is the new one.
  EraseLast(Siblings(), this);
  Object* oldParent = std::exchange(parent, newParent);
  carried = parent && !simulated;
  Siblings().push_back(this);
  if (parent) parent->Fresh();
  NoteLocalFits();
  if (oldParent) ++oldParent->makeup;
  if (newParent) ++newParent->makeup;
  // For an object at world (5, 0) moved from the root under an unrotated, unscaled parent at (3,
  // 0), keeping the world pose makes its local position (2, 0); keeping the local pose carries it
  // to world (8, 0).
  if (keep == Keep::WorldPose)
    local = parent ? parent->world.ToLocal(world) : world;
  else
    Carry(parent ? parent->world.ToWorld(oldLocal) : oldLocal);
  TellTree(&Component::OnReparented);
  // The new parent may differ in activity. Coming after OnReparented, this leaves components that
  // it wakes without that callback, as only running ones are told.
  RefreshActivity();
  if (oldParent) oldParent->Tell(&Component::OnChildrenChanged);
  if (newParent) newParent->Tell(&Component::OnChildrenChanged);
}

int Object::SiblingIndex() const { return IndexOf(Siblings(), this); }

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  index = Clamp(index, 0, int(siblings.size()) - 1);
  if (index < 0 || siblings[index] == this) return;
  EraseLast(siblings, this);
  // The index counts places after the removal: moving a to 1 in {a, b, c} gives {b, a, c}, and the
  // highest index appends.
  siblings.insert(siblings.begin() + index, this);
  if (parent) ++parent->makeup;
  TellTree(&Component::OnReparented);
  if (parent) parent->Tell(&Component::OnChildrenChanged);
}

void Object::ChangeMakeup() {
  ++makeup;
  if (parent) ++parent->makeup;
}

void Object::Tell(void (Component::*callback)()) {
  // Goes by index and rereads the size, as a callback may attach a component and make the vector
  // move its storage. The components themselves stay put behind their pointers.
  for (size_t i = 0; i < components.size(); ++i)
    if (Component& component = *components[i]; component.running) Guarded(component, [&] { (component.*callback)(); });
}

void Object::TellTree(void (Component::*callback)()) {
  Tell(callback);
  // Walks `children` directly, so the callbacks sent through here must leave the tree alone.
  for (Object* child : children) child->TellTree(callback);
}

void Object::Attach(std::unique_ptr<Component> component, detail::ComponentClass& info) {
  Component& added = *components.emplace_back(std::move(component));
  // `classes` runs parallel to `components`, one entry at the same index.
  classes.push_back(&info);
  added.owner = this;
  added.info = &info;
  added.destroyed = destroyed;
  ChangeMakeup();
  // On an inactive object the component waits, uncreated, until activation collects and wakes it.
  if (!active || CurrentScene().PutOffWaking(*this)) return;
  added.CreateIfDue();
  added.EnableIfDue();
}

void Object::RemoveComponent(Component& component) {
  // The component keeps its slot for now, so the indices of those behind it hold; only its class
  // entry is cleared.
  for (size_t i = 0; i < components.size(); ++i)
    if (components[i].get() == &component) classes[i] = nullptr;
  component.destroyed = true;
  CurrentScene().removedComponents.push_back(&component);
  ChangeMakeup();
  component.DisableIfDue();
}

void* Object::FindHere(const detail::CastTarget& target) const {
  for (size_t i = 0; i < components.size(); ++i)
    if (void* found = CastAt(i, target)) return found;
  return nullptr;
}

uint64_t Object::ReceiversOf(const detail::CastTarget& target) const {
  // The scene clears out removed components without a change of makeup, which moves those behind them forward.
  if (knownMakeup != makeup || knownCount != components.size()) {
    known.fill({});
    knownMakeup = makeup;
    knownCount = uint32_t(components.size());
  }
  for (const Known& answer : known)
    if (answer.target == target.id) return answer.receivers;
  uint64_t receivers = 0;
  // Bit i stands for component i: if the first and third match, the result is binary 101, or 5.
  for (size_t i = 0; i < components.size(); ++i)
    if (CastAt(i, target)) receivers |= uint64_t(1) << i;
  // Answers are replaced in turn, so a new one overwrites the slot filled longest ago.
  known[nextKnown] = {uint32_t(target.id), receivers};
  nextKnown = (nextKnown + 1) % known.size();
  return receivers;
}

void* Object::FindAbove(const detail::CastTarget& target) const {
  void* found = FindHere(target);
  return found || !parent ? found : parent->FindAbove(target);
}

void* Object::FindBelow(const detail::CastTarget& target, Inactive inactive) const {
  // This object is searched whatever its own state; `inactive` only decides which children are
  // entered.
  if (void* found = FindHere(target)) return found;
  for (const Object* child : children)
    if (void* found = child->IsSearched(inactive) ? child->FindBelow(target, inactive) : nullptr) return found;
  return nullptr;
}

}  // namespace kavit
