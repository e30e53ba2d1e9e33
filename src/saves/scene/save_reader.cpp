/*
 * Builds the objects of one save and ties them together by number. Read first goes through all
 * containers, then sets the parents, then, outside a preview, the constraints and vehicle slots,
 * and ends with the lights; a tie may name an object that comes later in the file, so the objects
 * must all be made first. The passes share `things`, with one entry for each container, and
 * `saveIds`, whose index is the number that records use. A record that was left out therefore
 * still takes its entry, with a null object.
 */
#include "saves/scene/save_reader.h"

#include <algorithm>

#include "core/body/properties.h"
#include "core/spawn/object_catalogue.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "people/human_controller.h"
#include "saves/scene/joint_state.h"
#include "saves/scene/person_state.h"
#include "saves/scene/save_limits.h"
#include "saves/scene/thing_state.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {
namespace {

constexpr int kMostLoggedSkips = 50;
constexpr size_t kLongestPartPath = 64;

/// By its id, or else by its name.
const Template* FindMod(const std::string& id) {
  const std::vector<ModedObject>& mods = SpawnButtonsList::Instance().modedObjects;
  // The whole list is searched by id before names are tried, so a matching id wins even over a
  // matching name that stands earlier.
  auto found = std::ranges::find(mods, id, &ModedObject::id);
  if (found == mods.end()) found = std::ranges::find(mods, id, &ModedObject::name);
  return found == mods.end() ? nullptr : found->object;
}

/// For a thing that is not there to be asked. Only a record of `Properties` names a sorting layer.
bool HadProperties(const SaveObjectsContainer& saved) {
  // A missing thing with parts but no sorting layer takes no number itself, though its parts still
  // take theirs.
  return !saved.saveObjects.sortingLayer.empty() || saved.saveObjectChildren.empty();
}

/// 0 keeps the present scale.
float LimitedScale(float saved, float present, float parentScale) {
  // The limits hold for the scale in the world, so they are divided by the parent's. Below a
  // parent of scale 2, a saved -5000 becomes -500: the size is cut to 1000 / 2 and the sign, which
  // mirrors the object, is kept.
  if (saved == 0) return present;
  return Sign(saved) * Clamp(std::abs(saved), kSmallestSavedScale / std::abs(parentScale),
                             kLargestSavedScale / std::abs(parentScale));
}

std::vector<Object*> PartsOf(const Object& thing) {
  std::vector<Object*> parts;
  thing.ForEachInChildren<Properties>([&](const Properties& part) {
    if (&part.Owner() != &thing) parts.push_back(&part.Owner());
  });
  return parts;
}

/// A piece that had come off a person hangs from the root, and no longer where the template has it.
void LiftLoosePieces(Object& thing, const std::vector<Object*>& parts, const std::vector<SaveObjectChild>& records) {
  for (const SaveObjectChild& record : records) {
    // A path of one index means a direct child of the thing. If no direct child has that name, a
    // part of that name from deeper down is moved up.
    if (record.childIndex.size() != 1) continue;
    const auto isNamed = [&](const Object* object) { return object->name == record.childName; };
    if (std::ranges::any_of(thing.Children(), isNamed)) continue;
    if (const auto piece = std::ranges::find_if(parts, isNamed); piece != parts.end()) (*piece)->SetParent(&thing);
  }
}

}  // namespace

SaveReader::SaveReader(const SaveObjectDataContainer& save, const LoadOptions& options, Object& container)
    : save(save), options(options), container(container), objectsBefore(CurrentScene().ObjectCount()) {}

void SaveReader::Read() {
  for (const SaveObjectsContainer& saved : save.saveObjectContainers) MakeThing(saved);
  SetParents();
  if (!options.isPreview) {
    SetConstraints();
    SetVehicleSlots();
  }
  for (const Made& thing : things)
    if (thing.object) RestoreLight(*thing.object, *thing.record);
}

void SaveReader::MakeThing(const SaveObjectsContainer& saved) {
  CheckSize();
  const SaveObject& record = saved.saveObjects;
  Object* thing = InstantiateThing(record);
  // The size is read before the entry is added, so it is the entry's own index in `things`.
  things.push_back({&record, thing, things.size()});
  if (thing ? thing->Get<Properties>() != nullptr : HadProperties(saved)) saveIds.push_back(things.back());
  if (!thing) {
    // If the thing had number 0 and three parts, they take 1 to 3 as nulls, and the next numbered
    // record still gets 4.
    for (const SaveObjectChild& part : saved.saveObjectChildren) saveIds.push_back({&part, nullptr, things.size() - 1});
    return;
  }
  Restore(*thing, *thing, record);
  RestoreThingState(*thing, record);
  MakeParts(*thing, saved.saveObjectChildren);
}

Object* SaveReader::InstantiateThing(const SaveObject& record) {
  const bool isMod = !record.modedObjectId.empty();
  const Template* source = isMod ? FindMod(record.modedObjectId) : ObjectCatalogue::Instance().Find(record.objectId);
  if (!source) {
    // A mod that is not found gives null too, but is neither logged nor counted here.
    if (!isMod) Skip(fmt::format("there is no thing number {}", record.objectId));
    return nullptr;
  }
  // Made inactive and switched on only after Place, so it becomes active with its saved position
  // and scale. One that cannot be placed is destroyed without having been activated here.
  Object& thing = Instantiate(*source, {.parent = &container, .active = false});
  if (!Place(thing, record)) {
    thing.Destroy();
    return nullptr;
  }
  thing.SetActive(true);
  ObjectCatalogue::Instance().Mark(thing);
  return &thing;
}

void SaveReader::MakeParts(Object& thing, const std::vector<SaveObjectChild>& records) {
  std::vector<Object*> unclaimed = PartsOf(thing);
  // Must come before the lookups, because FindPart searches only among the children of the
  // recorded parent.
  LiftLoosePieces(thing, unclaimed, records);

  PartsByPath found;
  for (const SaveObjectChild& record : records) {
    Object* part = FindPart(thing, record, found);
    // A part that cannot be placed stays unclaimed and so ends up among the leftovers.
    if (part && !Place(*part, record)) part = nullptr;
    // Adds exactly one entry for each record, found or not; the span over the last entries further
    // down relies on that.
    saveIds.push_back({&record, part, things.size() - 1});
    if (!part) continue;
    found[record.childIndex] = part;
    std::erase(unclaimed, part);
    Restore(*part, thing, record);
    RestorePartState(*part, record);
  }

  for (Object* part : unclaimed) leftovers.push_back(part);
  // What hangs below a leftover goes with it, so nothing may be tied to it.
  for (Made& made : std::span(saveIds).last(records.size()))
    if (made.object && std::ranges::any_of(unclaimed, [&](const Object* lost) { return made.object->IsWithin(*lost); }))
      made.object = nullptr;
}

Object* SaveReader::FindPart(Object& thing, const SaveObjectChild& record, const PartsByPath& found) {
  const std::vector<int>& path = record.childIndex;
  // The test for an empty path must stay first, since the minimum of an empty range is undefined.
  if (path.empty() || path.size() > kLongestPartPath || std::ranges::min(path) < 0) {
    Skip("a part has no valid path");
    return nullptr;
  }

  // Siblings had moved up when one was lost, so the parts that are already known count for more than an index.
  Object* parent = &thing;
  // Walks all steps but the last. For {2, 0, 1} it looks up {2}, then {2, 0}, taking a part
  // already found under that path before the child at that index; the final 1 is used below.
  for (auto step = path.begin(); parent && step + 1 != path.end(); ++step) {
    const auto known = found.find({path.begin(), step + 1});
    parent = known != found.end() ? known->second : parent->Child(*step);
  }
  const auto fits = [&](Object* child) {
    // A child that another record has claimed does not fit, so two siblings of one name go to two
    // different records.
    return child && child->name == record.childName && child->Get<Properties>() &&
           std::ranges::none_of(found, [child](const auto& entry) { return entry.second == child; });
  };
  if (parent) {
    // The saved index is tried first, then the first sibling that fits. A part saved at index 3
    // after an earlier sibling was lost is thus still found at 4.
    if (fits(parent->Child(path.back()))) return parent->Child(path.back());
    if (const auto named = std::ranges::find_if(parent->Children(), fits); named != parent->Children().end())
      return *named;
  }
  Skip("Invalid child object");
  return nullptr;
}

bool SaveReader::Place(Object& object, const SaveObject& record) {
  const Object& parent = *object.Parent();
  // The reach is tested in world space, so the object needs a parent, and one that is already in
  // its place.
  if (!IsWithinReach(parent.TransformPoint(record.position)) || !IsWithinReach(record.position.z)) {
    Skip(fmt::format("{} lies too far away", object.name));
    return false;
  }
  object.SetLocalPosition(record.position);
  object.SetLocalZ(record.position.z);
  object.SetLocalScale({LimitedScale(record.scale.x, object.LocalScale().x, parent.WorldScale().x),
                        LimitedScale(record.scale.y, object.LocalScale().y, parent.WorldScale().y)});
  // The remainder brings huge angles into range before the wrap: 725 degrees become 5.
  object.SetAngle(WrapAngle(std::fmod(record.rotation.z, 360.0f)));
  object.tilt = {std::fmod(record.rotation.x, 360.0f), std::fmod(record.rotation.y, 360.0f)};
  return true;
}

void SaveReader::Restore(Object& object, const Object& thing, const SaveObject& record) const {
  auto* bodyPart = object.Get<HumanController>();
  if (bodyPart && record.isHuman && !record.humanData.empty())
    RestoreBodyPart(*bodyPart, record.humanData.front(), save.versionId);

  auto* properties = object.Get<Properties>();
  // A preview gets the body part's state, such as its picture and pose, but no properties or joint
  // settings.
  if (!properties || options.isPreview) return;
  RestoreProperties(*properties, thing, record);
  RestoreOwnJoints(*properties, record);
}

// Gives null both for a number outside the list and for a record that was left out, so callers
// have to test the result.
Object* SaveReader::Numbered(int number) const {
  return number >= 0 && number < std::ssize(saveIds) ? saveIds[number].object : nullptr;
}

void SaveReader::Skip(std::string_view reason) {
  // Counting goes on after logging stops: with 60 records left out, Skipped gives 60 while the log
  // names 50.
  if (++skipped <= kMostLoggedSkips) Log::Warning("A record of the save is left out: {}", reason);
}

void SaveReader::CheckSize() const {
  // Only growth since the reader was constructed counts. The test runs before each container, so
  // the last one made may overshoot the limit before this throws.
  if (CurrentScene().ObjectCount() > objectsBefore + kMostLoadedObjects)
    throw std::runtime_error("It holds too many things");
}

}  // namespace kavit
