/*
 * Independent components that act on their own object's angle, colour, sound or mesh. The mesh is
 * changed through `EditMesh`, by following other objects in each frame or by denting it on a hit.
 */
#include "props/toys/toys.h"

#include "core/body/properties.h"
#include "core/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace kavit {

void RotatingVentel::Step() {
  constexpr float kDegreesPerStep = 0.3f;
  Owner().SetLocalAngle(WrapAngle(Owner().LocalAngle() + kDegreesPerStep));
}

void RandomColor::OnStart() {
  const float blue = Random::Value();
  // Red and blue add up to 1, so a blue of 0.25 comes with a red of 0.75.
  Owner().Require<SpriteRenderer>().color = {1 - blue, 0, blue, 1};
}

void RandomSoundPlayer::Play() {
  source->clip = Random::Pick(sounds);
  source->Play();
}

void RandomSoundPlayer::OnCollisionEnter(const Collision& collision) {
  constexpr float kGentlestKnock = 2;
  // The speed is that between the two bodies, so a resting prop also sounds when something hits
  // it. `Active` skips this test.
  if (Length(collision.relativeVelocity) > kGentlestKnock) Play();
}

void MeshRandomizer::OnStart() {
  if (const auto* properties = Get<Properties>()) Owner().Require<MeshRenderer>().material = properties->thisMaterial;
}

void MeshRandomizer::LateUpdate() {
  auto& look = Owner().Require<MeshRenderer>();
  // Most frames, a jelly at rest moves none.
  for (size_t i = 0; i < std::min(points.size(), look.GetMesh().vertices.size()); ++i) {
    if (!points[i]) continue;
    // The points are in the world and the vertices in the object's space. The mesh is opened for
    // editing only where the two differ.
    const Vec2 vertex = Owner().InverseTransformPoint(points[i]->Position());
    if (vertex != look.GetMesh().vertices[i]) look.EditMesh().vertices[i] = vertex;
  }
  // The menus colour and sort a thing through its sprite, hidden or not.
  if (const auto* sprite = Get<SpriteRenderer>()) {
    look.color = sprite->color;
    look.sortingLayer = sprite->sortingLayer;
    look.sortingOrder = sprite->sortingOrder;
  }
}

void SpriteDeformController::OnCollisionEnter(const Collision& collision) {
  constexpr float kReach = 0.2f, kSag = 0.1f;
  if (collision.other.Owner().tag != tag::kTestRB) return;
  // Hits add up: each lowers the vertices within 0.2 of the first contact by another 0.1.
  for (Vec2& vertex : Owner().Require<MeshRenderer>().EditMesh().vertices)
    if (Distance(Owner().Position() + vertex, collision.contacts.front().point) < kReach) vertex.y -= kSag;
}

}  // namespace kavit
