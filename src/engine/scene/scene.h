#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/step_smoothing.h"
#include "engine/scene/template.h"
#include "engine/time/scheduler.h"

namespace kavit {

/// The stage: it owns every object, with their time, chance and services. There is one at a time, and it lasts as long
/// as the app; loading a named scene (SceneLoader) replaces what stands on it.
class Scene {
 public:
  explicit Scene(uint64_t seed);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  /// A new, active root at the origin.
  Object& Create(std::string name = {});
  /// Runs `build`. Whatever it adds or activates wakes only afterwards, in the order made; if it throws, the objects
  /// that it made are destroyed. Templates and named scenes are built this way.
  void Assemble(const std::function<void()>& build);

  /// Copy it before making, re-parenting or activating objects in a loop over it.
  const std::vector<Object*>& Roots() const { return roots; }
  /// The first active object of that name, or null. Walks the whole tree, as do the next two.
  Object* Find(std::string_view name) const;
  template <class T>
  std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    for (const Object* root : roots)
      if (root->IsSearched(inactive)) root->ForEachInChildren<T>([&](T& found) { all.push_back(&found); }, inactive);
    return all;
  }
  template <class T>
  T* FindFirst(Inactive inactive = Inactive::Skip) const {
    for (const Object* root : roots)
      if (T* found = root->IsSearched(inactive) ? root->GetInChildren<T>(inactive) : nullptr) return found;
    return nullptr;
  }
  size_t ObjectCount() const { return objects.size(); }

  // For the frame loop.

  /// Starts the components that have not been started.
  void StartNewcomers();
  void Run(Phase phase);
  void DeleteDestroyed();
  /// Removes everything that is not kept across scenes, and the scene's services.
  void Unload();

  Clock clock;
  Scheduler scheduler{clock};
  StepSmoothing smoothing{clock};
  RandomStream random;
  Services appServices;
  Services sceneServices;

 private:
  friend class Component;
  friend class Object;
  friend Object& Instantiate(const Template&, const Placement&);
  friend const Object& Prototype(const Template&);

  struct PhaseList {
    std::vector<Component*> components;  ///< Null where one has left.
    bool hasGaps = false;
  };

  void FinishAssembly();
  bool PutOffWaking(Object& object);
  void List(Component& component);
  void Unlist(Component& component);
  template <void (Component::*callback)()>
  void RunList(Phase phase);
  void Delete(std::vector<Object*>& dying, std::vector<Component*>& removed);

  std::vector<std::unique_ptr<Object>> objects;
  std::vector<Object*> roots;
  std::unordered_map<const Template*, Ref<Object>> prototypes;
  std::array<PhaseList, kPhaseCount> phases;
  std::vector<Ref<Component>> newcomers;
  std::vector<Object*> doomedObjects;
  std::vector<Component*> removedComponents;
  std::vector<Object*> asleep;
  int assembling = 0;
};

Scene& CurrentScene();

}  // namespace kavit
