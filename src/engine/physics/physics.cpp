/*
 * Passes the world's settings and the frame loop's calls on to the solver, which owns the Box2D
 * world, the bodies and the layer masks. Changes to gravity or layers are also carried to bodies
 * already there.
 */
#include "engine/physics/physics.h"

#include "engine/physics/solver/solver.h"

namespace kavit {

Physics::Physics() : solver(std::make_unique<Solver>()) {}
// Defined here because deleting the solver needs its complete type.
Physics::~Physics() = default;

Vec2 Physics::Gravity() const { return FromSolver(solver->world.GetGravity()); }

void Physics::SetGravity(Vec2 gravity) {
  if (!InRange(gravity, kFarthest)) return Log::ErrorOnce("Dropped a gravity that is not finite or far too large");
  if (gravity == Gravity()) return;
  solver->world.SetGravity(ToSolver(gravity));
  // Sleeping bodies are not simulated, so they would not respond to the new gravity.
  for (BodyState* body : solver->bodies) body->component.WakeUp();
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
  if (!LayerMask::All().Has(a) || !LayerMask::All().Has(b) || CollisionMask(a).Has(b) == collide) return;
  // Both directions are written, which keeps the masks symmetric and lets the check above look at
  // one only.
  for (const auto& [own, other] : {std::pair{a, b}, std::pair{b, a}}) {
    LayerMask& mask = solver->collisionMasks[own];
    mask = collide ? mask.With(other) : mask.Without(other);
  }
  for (b2Body* body = solver->world.GetBodyList(); body; body = body->GetNext()) solver->Refilter(*body);
}

LayerMask Physics::CollisionMask(int layer) const {
  return LayerMask::All().Has(layer) ? solver->collisionMasks[layer] : LayerMask{};
}

void Physics::BeginFrame() { solver->SyncJoints(); }
void Physics::Step() { solver->Step(); }

std::chrono::nanoseconds Physics::SolverTime() const { return solver->solverTime; }

int Physics::AwakeBodyCount() const {
  // Brings pending changes into the solver before counting.
  solver->Sync();
  return int(std::ranges::count_if(solver->bodies, [](const BodyState* body) { return body->component.IsAwake(); }));
}

}  // namespace kavit
