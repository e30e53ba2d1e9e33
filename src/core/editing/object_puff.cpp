/*
 * Spawns a copy of an effect template for each object, posed on the object's picture, with sound
 * left on in the first copy only. PlayPuffOverAll first flattens things into a list of their parts
 * without repeats, then passes it to PlayPuff.
 */
#include "core/editing/object_puff.h"

#include <vector>

#include "core/body/properties.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

namespace kavit {
namespace {

constexpr size_t kMostPuffs = 48;

void PlayOne(const Template& effect, const Object& object, bool withSound) {
  const auto* look = object.GetInChildren<SpriteRenderer>();
  const Object& place = look ? look->Owner() : object;
  // The copy is created inactive, so that its sprite and sound are set before SetActive starts it.
  Object& puff = Instantiate(
      effect, {.position = place.Position(), .angle = place.Angle(), .scale = place.WorldScale(), .active = false});
  if (look) puff.Require<ParticleSystem>().ChangeSettings().shape.sprite = look->sprite;
  if (auto* sound = puff.Get<AudioSource>()) sound->SetEnabled(withSound);
  puff.SetActive(true);
}

}  // namespace

void PlayPuff(const Template& effect, std::span<Object* const> objects) {
  for (size_t i = 0; i < std::min(objects.size(), kMostPuffs); ++i) PlayOne(effect, *objects[i], i == 0);
}

void PlayPuffOverAll(const Template& effect, std::span<Object* const> things) {
  std::vector<Object*> parts;
  for (Object* thing : things) {
    // The cap is tested between things, so a thing with many parts can still push the list past
    // 48; PlayPuff cuts off the rest.
    if (parts.size() >= kMostPuffs) break;
    if (!thing->GetInChildren<Properties>()) parts.push_back(thing);
    thing->ForEachInChildren<Properties>([&](const Properties& part) {
      if (!Contains(parts, &part.Owner())) parts.push_back(&part.Owner());
    });
  }
  PlayPuff(effect, parts);
}

}  // namespace kavit
