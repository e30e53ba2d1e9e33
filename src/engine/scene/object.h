#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/prefetch.h"

namespace kavit {

class Template;
struct Placement;

/// Whether a search goes into descendants that are switched off.
enum class Inactive { Skip, Include };
/// Which pose stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the one tree that holds the world and the interface: a pose, ordered children and ordered components.
/// The scene owns it. Hold one across frames only through a Ref.
///
/// It starts on a cache line, so that what is read whenever it is placed lies on the two lines meant for it.
class alignas(kCacheLine) Object final : public Tracked {
 public:
  // Made side by side with the others, as components are, on blocks that start on cache lines.
  static void* operator new(std::size_t size, std::align_val_t) { return TakeComponentMemory(size); }
  static void operator delete(void* block, std::size_t size, std::align_val_t) { GiveBackComponentMemory(block, size); }

  std::string name;
  std::string tag;
  Vec2 tilt{0};  ///< Degrees about the x and y axes. Only drawn, as foreshortening; not passed on to children.

  int Layer() const { return layer; }
  /// Of this object alone. A new child starts on layer 0.
  void SetLayer(int value);
  /// The template whose instance this is the root of, or null.
  const Template* Source() const;
  /// Changes whenever a component comes, goes or starts or stops running here, or a child comes, goes, moves among its
  /// siblings, is switched on or off or gets or loses a component. Whatever was worked out from these may be kept while
  /// it stays the same.
  uint32_t Makeup() const { return makeup; }
  std::string Describe() const override { return name; }

  // Life

  bool ActiveSelf() const { return activeSelf; }
  /// Switched on, with everything above it, and not destroyed.
  bool Active() const { return active; }
  void SetActive(bool value);
  /// Disables it and its descendants at once, and deletes them at the end of the frame. Until then handles still work
  /// and it keeps its place among its siblings; a descendant that is given another parent meanwhile lives on.
  void Destroy();
  void DestroyAfter(float gameSeconds);
  void DestroyChildren();
  bool Destroyed() const { return destroyed; }
  /// For a root: it stays when another scene is loaded.
  void KeepAcrossScenes() { kept = true; }

  // Tree

  Object* Parent() const { return parent; }
  Object& Root() const;
  /// Copy it before re-parenting or adding children in a loop over it.
  const std::vector<Object*>& Children() const { return children; }
  int ChildCount() const { return int(children.size()); }
  /// Null when out of range.
  Object* Child(int index) const { return index >= 0 && index < ChildCount() ? children[index] : nullptr; }
  /// The first descendant of that name, depth first, or null.
  Object* Find(std::string_view descendantName) const;
  /// Whether `ancestor` is this object or one above it.
  bool IsWithin(const Object& ancestor) const;
  Object& AddChild(std::string childName, Vec2 localPosition = {0, 0});
  /// It becomes the last child; null makes it a root. A parent inside this object is refused and logged.
  void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
  /// Makes each child a root in turn, in their order, where it is in the world.
  void ReleaseChildren();
  /// The same, showing each child to `first` just before it goes, while what it holds is still in the cache: a few
  /// thousand things no longer are by the end of a walk through them all. `first` must not re-parent.
  template <class Visit>
  void ReleaseChildren(Visit&& first) {
    std::ranges::reverse(children);
    while (!children.empty()) {
      Object& child = *children.back();
      first(child);
      child.SetParent(nullptr);
    }
  }
  int SiblingIndex() const;
  /// Clamped to the siblings that there are.
  void SetSiblingIndex(int index);

  // Pose. A write carries every descendant along, bodies too. One that is not finite is refused and logged.

  const Pose& WorldPose() const { return Fresh(); }
  Vec2 Position() const { return Fresh().position; }
  float Z() const { return Fresh().z; }
  float Angle() const { return Fresh().angle; }
  Vec2 WorldScale() const { return Fresh().scale; }
  /// The turned x axis; a mirror does not flip it.
  Vec2 Right() const { return Fresh().right; }
  Vec2 Up() const { return Fresh().Up(); }
  /// -1 when mirrored left to right, else 1.
  float Facing() const { return Sign(Fresh().scale.x); }
  Vec2 TransformPoint(Vec2 point) const { return Fresh().TransformPoint(point); }
  Vec2 InverseTransformPoint(Vec2 point) const { return Fresh().InverseTransformPoint(point); }
  void SetPosition(Vec2 position) { SetPose(position, Fresh().angle); }
  void SetAngle(float degrees) { SetPose(Fresh().position, degrees); }
  void SetPose(Vec2 position, float degrees);
  void SetZ(float z) { SetLocalZ(z - (parent ? parent->Fresh().z : 0)); }
  void SetWorldScale(Vec2 scale);

  const Pose& LocalPose() const;
  Vec2 LocalPosition() const { return LocalPose().position; }
  float LocalZ() const { return local.z; }
  float LocalAngle() const { return LocalPose().angle; }
  Vec2 LocalScale() const { return local.scale; }
  void SetLocalPosition(Vec2 position);
  void SetLocalZ(float z);
  void SetLocalAngle(float degrees);
  void SetLocalScale(Vec2 scale);

  // Between physics steps

  /// For something that code moves in Step(), such as a bullet: frames show it on its way between the steps.
  void SetSmoothed(bool value) { smoothed = value; }
  /// Set by a body: when the solver moves an object above this one, this one stays.
  void SetSimulated(bool value);
  /// The result of a step. It is smoothed, carries the descendants that are not simulated, and raises no OnMoved.
  /// `degrees` must not be wrapped; `right` is its direction.
  void MoveBySolver(Vec2 position, float degrees, Vec2 right);
  /// The solver has taken whole turns off its body's angle: the object stays where it is and is not seen to turn.
  void UnwindBySolver(float degrees);
  /// The world pose as of the last step plus what code has written since; frames may be showing an earlier one.
  Pose SolverPose() const;
  /// Its angle alone, which a joint reads every frame.
  float SolverAngle() const;

  // Components

  /// On an active object outside Scene::Assemble, the component is created and enabled before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::ClassOf<T>());
    return added;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// The first component that is a T (a class or an interface), enabled or not; or null.
  template <class T>
  T* Get() const {
    return static_cast<T*>(FindHere(detail::kCastTo<T>));
  }
  /// Whether it has a component that is a T, enabled or not. The answer is kept until the makeup changes.
  template <class T>
  bool Has() const {
    return components.size() > kMostKnown ? FindHere(detail::kCastTo<T>) != nullptr
                                          : ReceiversOf(detail::kCastTo<T>) != 0;
  }
  /// The same, but throws when there is none.
  template <class T>
  T& Require() const {
    return *Ref<T>(Get<T>());
  }
  /// On this object or the nearest above it.
  template <class T>
  T* GetInParents() const {
    return static_cast<T*>(FindAbove(detail::kCastTo<T>));
  }
  /// On this object or the first below it, depth first.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(FindBelow(detail::kCastTo<T>, inactive));
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    ForEach<T>([&](T& found) { all.push_back(&found); });
    return all;
  }
  /// On this object and below it, depth first.
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    ForEachInChildren<T>([&](T& found) { all.push_back(&found); }, inactive);
    return all;
  }
  /// Like GetAll, but allocates nothing.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const {
    for (size_t i = 0, count = components.size(); i < count; ++i)
      if (T* found = static_cast<T*>(CastAt(i, detail::kCastTo<T>))) visit(*found);
  }
  /// Like GetAllInChildren, but allocates nothing; `visit` must not re-parent.
  template <class T, class Visit>
  void ForEachInChildren(Visit&& visit, Inactive inactive = Inactive::Skip) const {
    ForEach<T>(visit);
    for (size_t i = 0; i < children.size(); ++i)
      if (children[i]->IsSearched(inactive)) children[i]->ForEachInChildren<T>(visit, inactive);
  }
  /// This object and each that ForEachInChildren looks below it, depth first: one walk where several kinds are looked
  /// for, as a large tree is slower to go through than its components are to look through. `visit` must not re-parent.
  template <class Visit>
  void ForEachBelow(Visit&& visit, Inactive inactive = Inactive::Skip) const {
    visit(*this);
    for (size_t i = 0; i < children.size(); ++i)
      if (children[i]->IsSearched(inactive)) children[i]->ForEachBelow(visit, inactive);
  }

  /// A message is an interface's method: `Send(&IIgnitable::Ignite)` calls it on each component of this object that
  /// has the interface, enabled or not, while the object is active. Returns whether there was one.
  template <class Interface, class... Params, class... Args>
  bool Send(void (Interface::*message)(Params...), Args&&... args) const {
    bool received = false;
    for (size_t i = 0, count = components.size(); i < count && active; ++i) received |= SendTo(i, message, args...);
    return received;
  }
  /// The same, for a message that is sent many times a step: which components hear it is kept until the makeup
  /// changes, so that they are not looked through each time.
  template <class Interface, class... Params, class... Args>
  bool SendOften(void (Interface::*message)(Params...), Args&&... args) const {
    if (!active) return false;
    if (components.size() > kMostKnown) return Send(message, std::forward<Args>(args)...);
    bool received = false;
    for (uint64_t left = ReceiversOf(detail::kCastTo<Interface>); left && active; left &= left - 1)
      received |= SendTo(std::countr_zero(left), message, args...);
    return received;
  }

 private:
  friend class Component;
  friend class Scene;
  friend class StepSmoothing;
  friend Object& Instantiate(const Template&, const Placement&);

  Object() = default;

  void Attach(std::unique_ptr<Component> component, detail::ComponentClass& info);
  void RemoveComponent(Component& component);
  bool IsSearched(Inactive inactive) const { return !doomed && (activeSelf || inactive == Inactive::Include); }
  void* FindHere(const detail::CastTarget& target) const;
  /// Whether the component at that place has the interface and was created, and so got the message.
  template <class Interface, class... Params, class... Args>
  bool SendTo(size_t index, void (Interface::*message)(Params...), Args&... args) const {
    auto* receiver = static_cast<Interface*>(CastAt(index, detail::kCastTo<Interface>));
    const Component& component = *components[index];
    if (!receiver || !component.created) return false;
    Guarded(component, [&] { (receiver->*message)(args...); });
    return true;
  }
  /// Bit i is whether component i is the target; for an object of at most `kMostKnown` components.
  uint64_t ReceiversOf(const detail::CastTarget& target) const;
  /// The component at that place as the target, or null if it is not one or has been removed. Its class is looked up
  /// in `classes`, so that the search reads the component itself only when it finds it: a lookup on a body part would
  /// otherwise wait for each of a dozen components in turn.
  void* CastAt(size_t index, const detail::CastTarget& target) const {
    const detail::ComponentClass* info = classes[index];
    if (!info) return nullptr;
    if (target.id < info->offsets.size()) {
      const int32_t offset = info->offsets[target.id];
      if (offset == detail::kUnrelatedCast) return nullptr;
      if (offset != detail::kUnknownCast) return reinterpret_cast<char*>(components[index].get()) + offset;
    }
    return components[index]->LearnCast(target);
  }
  void* FindAbove(const detail::CastTarget& target) const;
  void* FindBelow(const detail::CastTarget& target, Inactive inactive) const;
  std::vector<Object*>& Siblings() const;
  void Tell(void (Component::*callback)());
  void TellTree(void (Component::*callback)());
  void CollectComponents(std::vector<Component*>& into) const;

  void RefreshActivity();
  void RefreshFlags();
  /// Its components changed, which its parent's view of its children may notice too.
  void ChangeMakeup();

  bool Accepts(const Pose& pose) const;
  /// The local pose agrees with the parent's world pose as it now stands.
  void NoteLocalFits() const { parentMovesSeen = parent ? parent->solverMoves : 0; }
  void SetLocal(const Pose& pose);
  void Carry(const Pose& newWorld);
  void Place(Vec2 position, float degrees, Vec2 right);
  /// The world pose, brought up to date first if the solver has moved a body above since it was last worked out.
  const Pose& Fresh() const {
    if (carried && seenPlacings != solverPlacings) CatchUp();
    return world;
  }
  void CatchUp() const;

  // Read whenever it is placed, several times a step, and so kept within two cache lines: a crowd waits for memory.
  /// Behind the solver's moves of the bodies above, for an object that is not simulated itself, until `Fresh`.
  mutable Pose world;
  bool carried = false;  ///< Not simulated, and below another: what `Fresh` asks first, so it lies beside the pose.
  int32_t smoothingSlot = -1;
  int layer = 0;
  bool activeSelf = true, active = true, kept = false;
  bool doomed = false;     ///< Destroy() was called on this very object.
  bool destroyed = false;  ///< ... or on one above it.
  bool asleep = false;     ///< Waiting for an assembly to finish.
  bool smoothed = false, simulated = false;
  mutable bool localIsStale = false;  ///< The solver moved it, so the world pose is the true one.
  /// Counts the solver's moves of this object and of those that carried it. A child whose parent has moved since it
  /// last worked out its pose knows it to be stale: a simulated child its local pose, any other its world pose. So a
  /// move visits no child at all, and what is carried works out where it is only when that is asked.
  mutable uint32_t solverMoves = 0;
  mutable uint32_t parentMovesSeen = 0;
  Object* parent = nullptr;
  /// The solver's moves of any object, and how many there had been when this one was last brought up to date: while
  /// none has been made since, it need not look above.
  static inline uint64_t solverPlacings = 0;
  mutable uint64_t seenPlacings = 0;
  std::vector<Object*> children;

  mutable Pose local;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<detail::ComponentClass*> classes;  ///< Of each of `components`; null once it is removed.
  Ref<const Template> source;
  size_t sceneSlot = 0;
  uint32_t makeup = 1;
  /// What `ReceiversOf` found, as of `knownMakeup`. A few answers are enough: of the messages that are sent often, an
  /// object hears only a few kinds.
  static constexpr size_t kMostKnown = 64;
  struct Known {
    uint32_t target = UINT32_MAX;  ///< A CastTarget's id.
    uint64_t receivers = 0;
  };
  mutable std::array<Known, 4> known;
  mutable uint32_t knownMakeup = 0, knownCount = 0;
  mutable uint8_t nextKnown = 0;
};

template <class T>
T* Component::Get() const {
  return owner->Get<T>();
}

}  // namespace kavit
