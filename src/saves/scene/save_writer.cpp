#include "saves/scene/save_writer.h"

#include <unordered_set>

#include "core/body/body_components.h"
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/spawn/object_catalogue.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "input/joints/constraint_remover.h"
#include "input/joints/views/constraint_line_renderer.h"
#include "mods/packing/moded_object_data.h"
#include "people/gear/wear.h"
#include "people/human_controller.h"
#include "saves/scene/joint_state.h"
#include "saves/scene/person_state.h"
#include "saves/scene/save_limits.h"
#include "saves/scene/save_numbering.h"
#include "saves/scene/thing_state.h"

namespace kavit {
namespace {

constexpr float kIconMargin = 1.08f;

int CatalogueId(const Object& object) {
  if (const auto* properties = object.Get<Properties>()) return properties->objectId;
  const auto* marker = object.Get<SaveData>();
  return marker ? marker->objectId : 0;
}

std::string ModId(const Object& object) {
  const auto* mod = object.Get<ModedObjectData>();
  return mod ? mod->id : "";
}

/// Whether it was made by itself, and not as a part of its parent's template.
bool IsThing(const Object& object) {
  return CatalogueId(object) != 0 || !ModId(object).empty() || object.Get<RigidBodyData>();
}

bool CanBeMadeAgain(const Object& object) {
  return ObjectCatalogue::Instance().Find(CatalogueId(object)) || !ModId(object).empty();
}

/// A worn bandage or splint comes back through its wearer's `clothesIds`, and a limb connector at work not at all.
/// Clothes come back that way too, but their pieces are parts, with a place and joints of their own.
bool IsWornDressing(const Object& object) {
  const auto* item = object.Get<WornItem>();
  return item && item->IsWorn() && !item->As<Wear>();
}

/// Where some things are on average. The root of a person stays where it was spawned, so its children say where it is.
class MeanPosition {
 public:
  void Add(const Object& thing) {
    if (thing.Get<Properties>() || thing.Children().empty()) {
      AddPoint(thing);
    } else {
      for (const Object* child : thing.Children()) AddPoint(*child);
    }
  }
  Vec3 Mean() const { return sum / float(count); }

 private:
  void AddPoint(const Object& object) {
    sum += Vec3(object.Position(), object.Z());
    ++count;
  }

  Vec3 sum{0};
  int count = 0;
};

}  // namespace

/// First lists and numbers everything, so that each record can then name any other.
class ThingRecorder::Writer {
 public:
  explicit Writer(std::span<Object* const> things) {
    // Each thing is listed as soon as its place is counted, while it is still in the cache: a walk through thousands
    // of things leaves none of the first in it for a second walk.
    listed.reserve(things.size());
    numbering.Reserve(things.size());
    MeanPosition mean;
    for (const Object* thing : things) {
      mean.Add(*thing);
      List(*thing);
    }
    average = mean.Mean();
  }

  Vec3 Average() const { return average; }

  void Record(const std::function<void(const SaveObjectsContainer&)>& write) {
    for (ListedThing& thing : listed) {
      SaveObjectsContainer container;
      RecordThing(*thing.object, std::move(thing.below), container.saveObjects);
      for (const ListedPart& part : thing.parts) RecordPart(part, container.saveObjectChildren.emplace_back());
      write(container);
    }
  }

 private:
  struct ListedPart {
    const Object* object;
    std::vector<int> path;
  };
  struct ListedThing {
    const Object* object;
    std::vector<ListedPart> parts;
    PartsBelow below;
  };

  void List(const Object& thing) {
    if (thing.Get<Properties>()) numbering.Add(thing);
    listed.push_back({&thing, {}, {}});
    std::vector<int> path;
    std::vector<const Object*> attached;
    ListParts(thing, path, attached);
    // While its parts are still in the cache: the records are made once all of thousands of things are listed.
    listed.back().below = FindPartsBelow(thing);
    for (const Object* other : attached) List(*other);
  }

  void ListParts(const Object& parent, std::vector<int>& path, std::vector<const Object*>& attached) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
      const Object& child = *parent.Child(i);
      if (!child.Active() || IsWornDressing(child)) continue;
      if (IsThing(child)) {
        if (CanBeMadeAgain(child)) attached.push_back(&child);
        continue;
      }
      path.push_back(i);
      if (child.Get<Properties>()) {
        numbering.Add(child);
        listed.back().parts.push_back({&child, path});
      }
      ListParts(child, path, attached);
      path.pop_back();
    }
  }

  void RecordObject(const Object& object, SaveObject& record) {
    record.instanceId = numbering.InstanceId(object);
    record.parentId = numbering.NumberOf(object.Parent());
    record.position = {object.LocalPosition(), object.LocalZ()};
    record.rotation = {object.tilt, Repeat(object.Angle(), 360)};
    record.scale = {object.LocalScale(), 1};
    if (const auto* properties = object.Get<Properties>()) {
      RecordProperties(*properties, record);
      RecordJoints(*properties, numbering, record);
    }
    if (const auto* part = object.Get<HumanController>()) {
      record.isHuman = true;
      record.humanData = {RecordBodyPart(*part, numbering)};
    }
  }

  void RecordThing(const Object& thing, PartsBelow below, SaveObject& record) {
    RecordObject(thing, record);
    record.objectId = CatalogueId(thing);
    record.modedObjectId = ModId(thing);
    record.scale = {thing.WorldScale(), 1};
    if (record.parentId == kNoObjectNumber) record.position = Vec3(thing.Position(), thing.Z()) - average;
    RecordThingState(thing, std::move(below), record);
  }

  void RecordPart(const ListedPart& part, SaveObjectChild& record) {
    RecordObject(*part.object, record);
    record.childName = part.object->name;
    record.childIndex = part.path;
    RecordPartState(*part.object, record);
  }

  Vec3 average{0};
  std::vector<ListedThing> listed;
  SaveNumbering numbering;
};

namespace {

bool IsAmong(const Object* object, const std::unordered_set<const Object*>& things) {
  for (; object; object = object->Parent())
    if (things.contains(object)) return true;
  return false;
}

/// Where the joint or wire that this object shows leads, if it shows one.
const Object* OtherEnd(const Object& view) {
  if (const auto* line = view.Get<ConstraintLineRenderer>()) return line->parent3.Ptr();
  const auto* remover = view.Get<ConstraintRemover>();
  const Body* body = remover && remover->joint2D ? remover->joint2D->ConnectedBody() : nullptr;
  return body ? &body->Owner() : nullptr;
}

/// What an icon of some things is made of, found in one walk through each.
struct IconParts {
  /// Those that have a picture to show, or to hold, with the box of each. The box is found as the walk meets the
  /// picture: by the end of a walk through thousands of things, the first of them are no longer in the cache.
  std::vector<std::pair<const SpriteRenderer*, Rect>> sprites;
  /// The pictures of the joints and wires that lead from those things to others, which the save leaves out.
  std::vector<Renderer*> looseEnds;
  /// The same, to look up: a selection that is cut out of a long chain has as many loose ends as things.
  std::unordered_set<const Renderer*> isLooseEnd;
  /// Every picture below those things, in the order of a walk through them, for the camera not to walk them again.
  std::vector<Renderer*> drawn;
};

IconParts FindIconParts(std::span<Object* const> things) {
  const Object* world = GlobalSetting::Instance().defaultConstraintBody.Ptr();
  // Looked up once for each joint, and a chain of thousands has as many joints as things.
  const std::unordered_set<const Object*> saved(things.begin(), things.end());
  IconParts parts;
  const auto add = [&](const Object* shown) {
    if (!shown) return;
    shown->ForEachInChildren<Renderer>([&](Renderer& picture) {
      if (picture.Enabled() && parts.isLooseEnd.insert(&picture).second) parts.looseEnds.push_back(&picture);
    });
  };
  const auto collect = [&](const Component* view) {
    const Object* end = OtherEnd(view->Owner());
    if (!end || end == world || IsAmong(end, saved)) return;
    add(&view->Owner());
    // The fittings at the ends need not hang below the line.
    if (const auto* line = view->Owner().Get<ConstraintLineRenderer>()) {
      add(line->Point1.Ptr());
      add(line->Point3.Ptr());
    }
  };
  std::vector<const Component*> lines, removers;
  for (const Object* thing : things) {
    lines.clear();
    removers.clear();
    thing->ForEachBelow([&](const Object& part) {
      part.ForEach<ConstraintLineRenderer>([&](const ConstraintLineRenderer& line) { lines.push_back(&line); });
      part.ForEach<ConstraintRemover>([&](const ConstraintRemover& remover) { removers.push_back(&remover); });
      part.ForEach<Renderer>([&](Renderer& picture) { parts.drawn.push_back(&picture); });
      part.ForEach<SpriteRenderer>([&](const SpriteRenderer& sprite) {
        // Also one that is switched off: that of a part that dents only holds its picture.
        if (sprite.sprite && sprite.color.a != 0) parts.sprites.emplace_back(&sprite, sprite.Bounds());
      });
    });
    std::ranges::for_each(lines, collect);
    std::ranges::for_each(removers, collect);
  }
  return parts;
}

}  // namespace

std::vector<Object*> SaveableThings(std::span<Object* const> objects) {
  std::vector<Object*> things;
  std::unordered_set<const Object*> met;
  met.reserve(objects.size());
  for (Object* object : objects) {
    // Not simply its root: a group that is being dragged or resized hangs below a container.
    Object* thing = nullptr;
    for (Object* above = object; above; above = above->Parent())
      if (CanBeMadeAgain(*above)) thing = above;
    if (thing && IsWithinReach(object->Position()) && met.insert(thing).second) things.push_back(thing);
  }
  return things;
}

ThingRecorder::ThingRecorder(std::span<Object* const> things) : writer(std::make_unique<Writer>(things)) {}

ThingRecorder::~ThingRecorder() = default;

Vec3 ThingRecorder::AveragePosition() const { return writer->Average(); }

void ThingRecorder::Record(const std::function<void(const SaveObjectsContainer&)>& write) { writer->Record(write); }

std::vector<uint8_t> TakeSaveIcon(Camera& camera, std::span<Object* const> things, int side) {
  const IconParts parts = FindIconParts(things);
  std::optional<Rect> bounds;
  for (const auto& [sprite, box] : parts.sprites)
    if (!parts.isLooseEnd.contains(sprite)) bounds = bounds ? bounds->Union(box) : box;
  const Rect view = bounds.value_or(Rect::Around(things.front()->Position(), {1, 1}));
  camera.Owner().SetPosition(view.Center());
  camera.orthographicSize = kIconMargin * std::max(view.Width(), view.Height()) / 2;
  camera.backgroundColor = kClear;
  camera.subjects.assign(things.begin(), things.end());
  for (Renderer* picture : parts.looseEnds) picture->SetEnabled(false);
  const TexturePtr icon = camera.Render(side, side, parts.drawn);
  for (Renderer* picture : parts.looseEnds) picture->SetEnabled(true);
  return EncodePng(*icon);
}

}  // namespace kavit
