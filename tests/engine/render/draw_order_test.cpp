#include "engine/render/draw_order.h"

#include <map>
#include <tuple>

#include "engine/engine_test.h"
#include "engine/math/random.h"
#include "engine/render/render_scene.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace kavit {
namespace {

using testing::ElementsAreArray;

/// The order carries over from frame to frame; whatever changes in between, it must come out as a fresh sort would.
class DrawOrdering : public EngineTest {
 protected:
  void Add() {
    Object& object = scene.Create();
    if (!things.empty() && random.Value() < 0.5f) object.SetParent(things[random.Int(0, int(things.size()))]);
    Restyle(object.Add<SpriteRenderer>());
    // Some have several, as a fire's layers share its object.
    while (random.Value() < 0.3f) Restyle(object.Add<SpriteRenderer>());
    things.push_back(&object);
  }

  void Restyle(Renderer& renderer) {
    renderer.sortingLayer = random.Value() < 0.5f ? SortingLayer::Default : SortingLayer::Foreground;
    renderer.sortingOrder = random.Int(0, 3);
    renderer.Owner().SetZ(float(random.Int(0, 2)));
  }

  Object& Any() { return *things[random.Int(0, int(things.size()))]; }

  /// Something that a busy scene does between two frames, to a random thing.
  void Change() {
    Object& thing = Any();
    switch (random.Int(0, 6)) {
      case 0:
        Add();
        break;
      case 1:
        thing.SetActive(!thing.ActiveSelf());
        break;
      case 2: {
        Object* parent = random.Value() < 0.3f ? nullptr : &Any();
        for (const Object* above = parent; above; above = above->Parent())
          if (above == &thing) return;
        thing.SetParent(parent);
        break;
      }
      case 3:
        if (!withGroups) {
          Restyle(*thing.Get<Renderer>());
        } else if (auto* group = thing.Get<SortingGroup>()) {
          group->SetEnabled(!group->Enabled());
        } else {
          thing.Add<SortingGroup>().sortingOrder = random.Int(0, 3);
        }
        break;
      case 4:
        Restyle(*thing.Get<Renderer>());
        break;
      default:
        thing.Get<Renderer>()->SetEnabled(!thing.Get<Renderer>()->Enabled());
        break;
    }
  }

  /// What the scene draws, listed as it lists it.
  void Sort() {
    auto& drawn = Service<RenderScene>();
    const std::span<Renderer* const> renderers = drawn.Renderers();
    if (noting) {
      carriedOn.BeginNoting();
      for (const Renderer* renderer : renderers) carriedOn.Note(*renderer);
    }
    const std::span<Renderer* const> sorted = carriedOn.Sort(renderers, drawn.groups);
    ASSERT_THAT(std::vector(sorted.begin(), sorted.end()), ElementsAreArray(Expected(renderers, drawn.groups)));
  }

  /// Worked out from the rules alone: each group is one among its neighbours, and it sorts where its first renderer
  /// is listed; ties fall as the renderers are listed.
  static std::vector<Renderer*> Expected(std::span<Renderer* const> renderers,
                                         std::span<const SortingGroup* const> groups) {
    const auto groupAbove = [&](const Object* object) -> const SortingGroup* {
      for (; object; object = object->Parent())
        for (const SortingGroup* group : groups)
          if (&group->Owner() == object) return group;
      return nullptr;
    };
    struct Item {
      std::tuple<SortingLayer, int, float, int> key;
      Renderer* renderer;
      const SortingGroup* group;
    };
    std::map<const SortingGroup*, std::vector<Item>> members;  // Null for those in no group.
    for (int i = 0; i < int(renderers.size()); ++i) {
      const Renderer& renderer = *renderers[i];
      const SortingGroup* group = groupAbove(&renderer.Owner());
      members[group].push_back(
          {{renderer.sortingLayer, renderer.sortingOrder, -renderer.Owner().Z(), i}, renderers[i]});
      for (; group && members[group].size() == 1; group = groupAbove(group->Owner().Parent())) {
        const SortingGroup* outer = groupAbove(group->Owner().Parent());
        members[outer].push_back({{group->sortingLayer, group->sortingOrder, -group->Owner().Z(), i}, nullptr, group});
      }
    }
    std::vector<Renderer*> order;
    const auto flatten = [&](const auto& self, const SortingGroup* group) -> void {
      std::vector<Item> items = members[group];
      std::ranges::stable_sort(items, {}, &Item::key);
      for (const Item& item : items) item.renderer ? order.push_back(item.renderer) : self(self, item.group);
    };
    flatten(flatten, nullptr);
    return order;
  }

  bool withGroups = true;
  bool noting = false;  ///< The renderers are held against the last sort as they are listed, as a cull does.
  RandomStream random{7};
  std::vector<Object*> things;
  DrawOrder carriedOn;
};

// Without groups, a frame in which nothing changed reuses the last order outright, whether the renderers were held
// against it as they were listed or are looked at again by the sort.
TEST_F(DrawOrdering, CarriesOnAsAFreshSortWould) {
  for (const bool groups : {true, false}) {
    SCOPED_TRACE(groups ? "with groups" : "without groups");
    withGroups = groups;
    for (int i = 0; i < 60; ++i) Add();
    for (int frame = 0; frame < 300; ++frame) {
      const int changes = frame % 3 == 0 ? 0 : random.Int(1, 6);
      for (int i = 0; i < changes; ++i) Change();
      // Now and then everything changes at once, as when a scene is loaded, and the last order is no help.
      if (frame % 100 == 50)
        for (Object* thing : things) Restyle(*thing->Get<Renderer>());
      noting = frame % 2 == 1;
      Sort();
      if (HasFatalFailure()) return;
    }
    for (Object* thing : things) thing->Destroy();
    things.clear();
    Frames(1);
  }
}

}  // namespace
}  // namespace kavit
