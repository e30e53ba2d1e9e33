/*
 * Runs the life of everything on the stage, from waking through the phases of a frame to deletion.
 * What is put off during an assembly wakes together at its end; a component then waits among the
 * newcomers until it is started, and only then joins the lists that the phases walk. Destroyed
 * objects and removed components wait in queues, which DeleteDestroyed empties after telling them.
 * Lookups and templates reach the running scene through one global.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/scene/prefetch.h"

namespace kavit {
namespace {

Scene* current = nullptr;

void CollectTree(Object& object, std::vector<Object*>& into) {
  into.push_back(&object);
  for (Object* child : object.Children()) CollectTree(*child, into);
}

Object* FindActive(const std::vector<Object*>& among, std::string_view name) {
  for (Object* object : among) {
    if (!object->Active()) continue;
    if (Object* found = object->name == name ? object : FindActive(object->Children(), name)) return found;
  }
  return nullptr;
}

}  // namespace

Scene& CurrentScene() { return *current; }
Services& AppServices() { return current->appServices; }
Services& SceneServices() { return current->sceneServices; }
RandomStream& Random::Stream() { return current->random; }

void* detail::FindService(size_t id) {
  if (!current) return nullptr;
  void* found = current->sceneServices.Find(id);
  return found ? found : current->appServices.Find(id);
}

Scene::Scene(uint64_t seed) : random(seed) {
  if (current) throw std::logic_error("only one app can run at a time");
  current = this;
}

Scene::~Scene() {
  Unload();
  // Unload spares the kept roots, this does not. It repeats because an OnDestroy may create more
  // objects.
  while (!objects.empty()) {
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->Root().Destroy();
    DeleteDestroyed();
  }
  sceneServices.Clear();
  appServices.Clear();
  current = nullptr;
}

Object& Scene::Create(std::string name) {
  Object& object = *objects.emplace_back(new Object);
  object.name = std::move(name);
  object.sceneSlot = objects.size() - 1;
  roots.push_back(&object);
  return object;
}

void Scene::Assemble(const std::function<void()>& build) {
  const size_t firstNew = objects.size();
  ++assembling;
  try {
    build();
  } catch (...) {
    // New objects go at the end, so those from `firstNew` on are the ones that this build made.
    for (size_t i = firstNew; i < objects.size(); ++i) objects[i]->Destroy();
    FinishAssembly();
    throw;
  }
  FinishAssembly();
}

void Scene::FinishAssembly() {
  if (--assembling > 0) return;
  // Each is collected once, with the topmost sleeper above it, so that a tree wakes in its own order.
  std::vector<Component*> all;
  for (const Object* object : asleep) {
    const Object* above = object->parent;
    while (above && !above->asleep) above = above->parent;
    if (!above) object->CollectComponents(all);
  }
  for (Object* object : asleep) object->asleep = false;
  // Emptied before waking, so that an assembly begun by a callback starts with an empty list.
  asleep.clear();
  Component::Wake(all);
}

// True when the object has to wait. The flag keeps one that is put off twice from being listed
// twice.
bool Scene::PutOffWaking(Object& object) {
  if (assembling > 0 && !std::exchange(object.asleep, true)) asleep.push_back(&object);
  return assembling > 0;
}

void Placement::ApplyPose(Object& object) const {
  if (scale) object.SetLocalScale(*scale);
  object.SetPose(position.value_or(object.Position()), angle.value_or(object.Angle()));
}

Object& Instantiate(const Template& source, const Placement& placement) {
  Object* made = nullptr;
  current->Assemble([&] {
    made = &source.recipe(*current);
    made->name = source.name;
    made->source = source;
    // Parented before it is placed: the recipe's pose first becomes relative to the parent, then
    // the given world values replace parts of it.
    if (placement.parent) made->SetParent(placement.parent, Keep::LocalPose);
    placement.ApplyPose(*made);
    if (!placement.active) made->SetActive(false);
  });
  return *made;
}

const Object& Prototype(const Template& source) {
  // The reference survives insertions made while Instantiate runs, since an unordered_map does not
  // move its entries.
  Ref<Object>& prototype = current->prototypes[&source];
  // A template that was freed may have left its address to another.
  if (prototype && prototype->Source() == &source) return *prototype;
  if (prototype) prototype->Destroy();
  Object& made = Instantiate(source, {.active = false});
  // Out of the roots, it is met by no search, while `objects` still owns it. Unload therefore
  // destroys prototypes separately.
  std::erase(current->roots, &made);
  prototype = made;
  return made;
}

Object* Scene::Find(std::string_view name) const { return FindActive(roots, name); }

// An unstarted component is only queued; StartNewcomers calls this again once `started` is set. A
// slot of 0 or more means already listed in that phase.
void Scene::List(Component& component) {
  if (!component.started) return newcomers.push_back(component);
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (!component.info->hasPhase[phase] || component.phaseSlots[phase] >= 0) continue;
    component.phaseSlots[phase] = int32_t(phases[phase].components.size());
    phases[phase].components.push_back(&component);
  }
}

void Scene::Unlist(Component& component) {
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (component.phaseSlots[phase] < 0) continue;
    // Nulled and not erased, so that the slots of the others and the index of a RunList under way
    // stay right.
    phases[phase].components[std::exchange(component.phaseSlots[phase], -1)] = nullptr;
    phases[phase].hasGaps = true;
  }
}

void Scene::StartNewcomers() {
  // By index: starting one may bring more.
  for (size_t i = 0; i < newcomers.size(); ++i) {
    Component* component = newcomers[i];
    // One that is not running is dropped with `started` still false, so it can be queued again.
    // Setting the flag before OnStart makes a second entry for it do nothing.
    if (!component || !component->running || std::exchange(component->started, true)) continue;
    List(*component);
    Guarded(*component, [&] { component->OnStart(); });
  }
  newcomers.clear();
}

template <void (Component::*callback)()>
void Scene::RunList(Phase phase) {
  auto& [components, hasGaps] = phases[int(phase)];
  if (std::exchange(hasGaps, false)) {
    std::erase(components, nullptr);
    // Closing gaps shifts what follows: in [a, null, c], c goes from slot 2 to 1.
    for (size_t i = 0; i < components.size(); ++i) components[i]->phaseSlots[int(phase)] = int32_t(i);
  }
  // The count is taken first, so a component listed during the walk waits for the next run of this
  // phase. The index stays good if the vector grows.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Prefetch(Ahead(components, i, kFarAhead), 8);
    if (const Component* next = Ahead(components, i, kNearAhead)) {
      Prefetch(&next->Owner(), 4);
      next->Foresee(phase, 0);
    }
    if (const Component* next = Ahead(components, i, kNearAhead / 2)) next->Foresee(phase, 1);
    Component* component = components[i];
    try {
      if (component) (component->*callback)();
    } catch (...) {
      ReportThrown(component);
    }
  }
}

void Scene::Run(Phase phase) {
  StartNewcomers();
  switch (phase) {
    case Phase::Step:
      return RunList<&Component::Step>(phase);
    case Phase::Update:
      return RunList<&Component::Update>(phase);
    case Phase::Animate:
      return RunList<&Component::Animate>(phase);
    case Phase::LateUpdate:
      return RunList<&Component::LateUpdate>(phase);
  }
}

void Scene::DeleteDestroyed() {
  // All are told before any is deleted; OnDestroy may destroy more, or take a child out of a dying tree.
  std::vector<Component*> told;
  // Indices, as both queues may grow while OnDestroy runs; it ends when a round leaves nobody
  // untold.
  for (size_t objectsDone = 0, removedDone = 0;
       objectsDone < doomedObjects.size() || removedDone < removedComponents.size();) {
    told.clear();
    while (objectsDone < doomedObjects.size()) doomedObjects[objectsDone++]->CollectComponents(told);
    while (removedDone < removedComponents.size()) told.push_back(removedComponents[removedDone++]);
    // One component may be collected both with its object and as removed. Clearing `created` tells
    // it once, and one never created is not told.
    for (Component* component : told)
      if (component->Destroyed() && std::exchange(component->created, false))
        Guarded(*component, [&] { component->OnDestroy(); });
  }
  scheduler.DropEndedRoutines();
  if (doomedObjects.empty() && removedComponents.empty()) return;

  // Only the top of each dying tree is walked, or a doomed child would be collected twice.
  std::vector<Object*> dying;
  for (Object* object : std::exchange(doomedObjects, {}))
    if (!object->parent || !object->parent->destroyed) CollectTree(*object, dying);
  std::vector<Component*> removed = std::exchange(removedComponents, {});
  Delete(dying, removed);
}

void Scene::Delete(std::vector<Object*>& dying, std::vector<Component*>& removed) {
  // Holds what is taken out until the function returns, so destructors run after the handles are
  // emptied and the lists mended.
  std::vector<std::unique_ptr<Tracked>> grave;
  for (Component* component : removed) {
    component->Expire();
    auto& siblings = component->owner->components;
    const auto found = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == component; });
    auto& classes = component->owner->classes;
    classes.erase(classes.begin() + (found - siblings.begin()));
    grave.push_back(std::move(*found));
    siblings.erase(found);
  }
  for (Object* object : dying) {
    object->Expire();
    for (const auto& component : object->components) component->Expire();
    smoothing.Forget(*object);
    if (object->parent && !object->parent->destroyed) {
      std::erase(object->parent->children, object);
      ++object->parent->makeup;
    }
    // The last object fills the gap: of five, deleting slot 2 moves the one in slot 4 there and
    // makes its sceneSlot 2.
    std::swap(objects[object->sceneSlot], objects.back());
    objects[object->sceneSlot]->sceneSlot = object->sceneSlot;
    grave.push_back(std::move(objects.back()));
    objects.pop_back();
  }
  // This reads roots that have already left `objects`, which works because the grave still holds
  // them.
  if (!dying.empty()) std::erase_if(roots, [](const Object* root) { return root->destroyed; });
  scheduler.DropEndedRoutines();
}

void Scene::Unload() {
  // What is destroyed may leave something behind as it goes.
  const auto leaving = [](const Object* root) { return !root->kept; };
  do {
    for (Object* root : std::vector(roots))
      if (leaving(root)) root->Destroy();
    for (const auto& [source, prototype] : std::exchange(prototypes, {}))
      if (prototype) prototype->Destroy();
    DeleteDestroyed();
  } while (std::any_of(roots.begin(), roots.end(), leaving));
  // Comes last, so that OnDestroy can still find the scene's services.
  sceneServices.Clear();
}

}  // namespace kavit
