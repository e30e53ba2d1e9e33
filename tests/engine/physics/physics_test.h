/*
 * Lets physics tests build small scenes, run the engine for a set number of steps, and read back
 * what the physics reported. The fixture's builders share one helper that makes, places and
 * parents an object; colliders and bodies are added afterwards. The log turns callbacks into short
 * lines, which a test compares and clears between runs.
 */
#pragma once

#include <functional>

#include "engine/engine_test.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"

namespace kavit {

/// Writes down what its object hears from the physics.
struct ContactLog final : Component,
                          CollisionListener,
                          CollisionStayListener,
                          TriggerListener,
                          TriggerStayListener,
                          JointBreakListener {
  void OnCollisionEnter(const Collision& collision) override {
    lines.push_back("hit " + collision.other.Owner().name);
    // The line is written first, so whatever the hook sets off is logged after it. An empty
    // std::function would throw if called.
    if (onHit) onHit(collision);
  }
  void OnCollisionStay(const Collision& collision) override {
    // Starts again at each call, so the sum covers the points of one contact only; with several
    // contacts, the last one reported stays. Impulse over step time gives force: an impulse of 2
    // over a step of 0.02 s would be 100.
    load = 0;
    for (const ContactPoint& point : collision.contacts) load += point.normalImpulse / Time::kStep;
  }
  void OnCollisionExit(const Collision& collision) override { lines.push_back("part " + collision.other.Owner().name); }
  void OnTriggerEnter(Collider& other, Collider&) override { lines.push_back("enter " + other.Owner().name); }
  void OnTriggerStay(Collider&, Collider&) override { ++triggerStays; }
  void OnTriggerExit(Collider& other, Collider&) override { lines.push_back("exit " + other.Owner().name); }
  void OnJointBreak(Joint&) override { lines.push_back("break"); }

  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
  std::function<void(const Collision&)> onHit;
  float load = 0;  ///< The force of the last lasting contact.
  int triggerStays = 0;
};

class PhysicsTest : public EngineTest {
 protected:
  Object& At(Vec2 position, std::string name = "thing", Object* parent = nullptr) {
    Object& object = scene.Create(std::move(name));
    object.SetPosition(position);
    // Comes after the position, which is thus set without regard to the parent's place.
    object.SetParent(parent);
    return object;
  }
  Body& Crate(Vec2 position, Vec2 size = {1, 1}, Object* parent = nullptr) {
    Object& object = At(position, "crate", parent);
    object.Add<BoxCollider>(size);
    return object.Add<Body>();
  }
  /// Its top is at y = 0.
  Collider& Floor() { return At({0, -1}, "floor").Add<BoxCollider>(Vec2(200, 2)); }
  Collider& Zone(Vec2 position, Vec2 size) {
    Collider& zone = At(position, "zone").Add<BoxCollider>(size);
    // No step runs between adding the collider and this call, so the zone is never met as a solid.
    zone.SetTrigger(true);
    return zone;
  }
  void Steps(int count) {
    // A hair more than one step, so that rounding cannot leave a frame just short of it.
    for (int i = 0; i < count; ++i) engine.Frame(Time::kStep + 1e-6f);
  }
  void SwitchOffGravity() { physics.SetGravity({0, 0}); }

  /// 2 by 2, standing on two feet.
  const Polygon arch{{-1, -1}, {-0.5f, -1}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -1}, {1, -1}, {1, 1}, {-1, 1}};
  Physics& physics = Service<Physics>();
};

}  // namespace kavit
