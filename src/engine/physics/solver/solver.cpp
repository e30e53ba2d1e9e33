#include "engine/physics/solver/solver.h"

#include <algorithm>

#include "engine/physics/effectors.h"
#include "engine/scene/prefetch.h"
#include "engine/time/cpu_time.h"

namespace kavit {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;
constexpr int kStillStepsToSleep = 50;

bool IsDerailed(const b2Body& body) {
  return !InRange(FromSolver(body.GetPosition()), 10 * kFarthest) || !InRange(body.GetAngle(), 1e7f) ||
         !body.GetLinearVelocity().IsValid() || !IsFinite(body.GetAngularVelocity());
}

bool RidesOn(const BodyState* rider, const BodyState* carrier) {
  return rider && rider->carrier && carrier && rider->carrier == &carrier->component;
}

template <class Visit>
void ForEachBody(const std::vector<BodyState*>& bodies, Visit visit) {
  for (size_t i = 0; i < bodies.size(); ++i) {
    Prefetch(Ahead(bodies, i, kFarAhead), 4);
    if (const BodyState* next = Ahead(bodies, i, kNearAhead)) {
      Prefetch(next->body, 3);
      Prefetch(&next->component, 1);
    }
    if (const BodyState* next = Ahead(bodies, i, kNearAhead / 2)) Prefetch(&next->component.Owner(), 5);
    visit(bodies[i]);
  }
}

}  // namespace

void Rouse(b2Body& body) {
  if (body.GetType() == b2_staticBody) return;
  body.SetAwake(true);
  BodyState::Of(body).stillSteps = 0;
}

bool IsDisplaced(const b2Body& body, const Pose& pose) {
  return Distance(FromSolver(body.GetPosition()), pose.position) > 1e-4f ||
         std::abs(Degrees(body.GetAngle()) - pose.angle) > 1e-3f + 1e-6f * std::abs(pose.angle);
}

Solver::Solver() {
  const b2BodyDef def;
  ground = world.CreateBody(&def);
  world.SetContactFilter(this);
  world.SetContactListener(&contacts);
  collisionMasks.fill(LayerMask::AllBut({kNoCollisionLayer}));
  collisionMasks[kNoCollisionLayer] = {};
}

Solver& Solver::Current() { return *Service<Physics>().solver; }

void Solver::ApplyChanges() {
  ++changes;
  // In this order, as each marks the next.
  for (BodyState* body : dirtyBodies) body->Refresh();
  dirtyBodies.clear();
  for (ColliderState* collider : dirtyColliders) collider->Refresh();
  dirtyColliders.clear();
  for (BodyState* body : dirtyMasses) body->ApplyMass();
  dirtyMasses.clear();
}

void Solver::SyncJoints() {
  Sync();
  if (std::exchange(bodiesAppeared, false))
    for (JointState* joint : joints)
      if (!joint->joint) joint->MarkDirty();
  for (const Joint* joint : dirtyJoints)
    if (joint) JointState::Of(*joint).Refresh();
  dirtyJoints.clear();
  Sync();  // A joint with a far anchor spreads out its body's mass.
}

void Solver::Teleport(b2Body& body, const Pose& pose) {
  ++changes;
  Wake(body);
  body.SetTransform(ToSolver(pose.position), Radians(pose.angle));
  Wake(body);
}

void Solver::Wake(b2Body& body) {
  disturbed = true;
  Rouse(body);
  if (body.GetType() == b2_dynamicBody) return;
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    ForEachFixtureIn(fixture->GetAABB(0), [](b2Fixture& near) {
      if (near.GetBody()->GetType() == b2_dynamicBody) Rouse(*near.GetBody());
    });
  }
  for (const b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next)
    if (edge->other->GetType() == b2_dynamicBody) Rouse(*edge->other);
}

void Solver::Refilter(b2Body& body) {
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
  retouched = true;
  Wake(body);
}

bool Solver::Meet(const ColliderState& a, const ColliderState& b) const {
  return collisionMasks[a.layer].Has(b.layer) && !a.Ignores(b) && !RidesOn(a.body, b.body) && !RidesOn(b.body, a.body);
}

// Triggers get no contacts: Box2D's sensors miss sleepers and whatever is not dynamic, so they are looked up apart.
// What the broad phase offers them tells where to look.
bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (!a->IsSensor() && !b->IsSensor()) return Meet(ColliderState::Of(*a), ColliderState::Of(*b));
  NoteNear(*a, *b);
  NoteNear(*b, *a);
  return false;
}

void Solver::Step() {
  ++changes;
  SyncJoints();
  ApplyEffectors();
  const bool moving = PrepareBodies() || disturbed;
  if (moving)
    Solve();
  else
    ForEachBody(bodies, [](BodyState* body) { body->FinishStep(); });
  if (moving && ++stepsSinceSleepCheck >= kStillStepsToSleep) SleepStillPiles();
  Sync();  // Riders follow their carriers.
  if (moving) FindTriggerOverlaps();
  BreakOverloadedJoints();
  contacts.FinishStep(moving);
}

void Solver::ApplyEffectors() {
  for (const Effector* effector : effectors) {
    effector->Owner().ForEach<Collider>([&](Collider& zone) {
      const ColliderState& own = ColliderState::Of(zone);
      if (!own.trigger || !own.host) return;
      for (const ContactPair* pair = own.pairs; pair; pair = pair->Next(own)) {
        const ColliderState& visitor = pair->Other(own);
        if (!visitor.trigger && visitor.body && visitor.body->type == BodyType::Dynamic &&
            effector->colliderMask.Has(visitor.layer))
          effector->Affect(zone, visitor.component, visitor.body->component);
      }
    });
  }
}

// Sweeping costs many times as much as the rest of a step, so it is switched on only while and where a body is fast.
bool Solver::PrepareBodies() {
  bool anyAwake = false;
  fast.clear();
  ForEachBody(bodies, [&](BodyState* body) {
    const bool awake = body->PrepareStep();
    body->body->SetBullet(false);
    body->nearSwept = body->unswept = false;
    anyAwake |= awake;
    // A body that touches nothing, such as a gib that falls out of the world, has nothing to pass through, and would
    // otherwise have everything else swept against the scenery while it falls.
    if (awake && body->IsFast() && std::ranges::any_of(body->colliders, [&](const Collider* collider) {
          return CanMeetAnything(ColliderState::Of(*collider));
        }))
      fast.push_back(body);
  });
  // Once every body's velocity is known.
  fastestTravel = 0;
  for (const BodyState* body : fast)
    fastestTravel = std::max(fastestTravel, Length(body->StepVelocity()) * Time::kStep + body->StepTurn());
  for (BodyState* body : fast) body->body->SetBullet(MeetsFast(*body));
  world.SetContinuousPhysics(!fast.empty());
  contacts.SpareSweeps(!fast.empty());
  if (!fast.empty()) MarkNearSwept();
  return anyAwake;
}

// Box2D sweeps whatever is awake against the scenery anyway. A bullet is swept against other bodies too, and costs as
// much again at each impact, so a fast body is made one only if something that it may meet in the step closes on it
// fast: the debris of a blast mostly flies along with what flies beside it. What comes at it from beyond its own path
// is looked for as far again as the fastest body goes, and counts if its own path crosses this one's. The tree is
// searched once around all of the body's paths, as they mostly overlap, and each find is held against each path.
bool Solver::MeetsFast(const BodyState& body) {
  const auto sweep = [](b2AABB box, Vec2 travel, float turn) {
    box.lowerBound += ToSolver(glm::min(travel, Vec2(0)) - turn);
    box.upperBound += ToSolver(glm::max(travel, Vec2(0)) + turn);
    return box;
  };
  const Vec2 velocity = body.StepVelocity();
  const float turn = body.StepTurn();
  reaches.clear();
  for (const b2Fixture* fixture = body.body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      b2AABB box;
      fixture->GetShape()->ComputeAABB(&box, body.body->GetTransform(), child);
      const b2AABB path = sweep(box, velocity * Time::kStep, turn);
      reaches.push_back({path, sweep(path, {0, 0}, fastestTravel)});
    }
  }
  if (reaches.empty()) return false;
  b2AABB around = reaches[0].around;
  for (const Reach& reach : reaches) around.Combine(reach.around);

  const auto closesFast = [&](int proxy) {
    b2Fixture& near = FixtureOf(proxy);
    b2Body& other = *near.GetBody();
    if (&other == body.body || other.GetType() != b2_dynamicBody || !CanMeetAnything(ColliderState::Of(near)))
      return false;
    const BodyState& state = BodyState::Of(other);
    // The chips of a break are not swept, as there are hundreds of them, and no body is made a bullet for them.
    if (!state.continuous) return false;
    const Vec2 otherVelocity = state.StepVelocity();
    const float closing = Length(velocity - otherVelocity) * Time::kStep + turn + state.StepTurn();
    if (closing <= std::min(body.safeTravel, state.safeTravel)) return false;
    const b2AABB& fat = BroadPhase().GetFatAABB(proxy);
    for (const Reach& reach : reaches) {
      if (!b2TestOverlap(fat, reach.around)) continue;
      for (int child = 0; child < near.GetShape()->GetChildCount(); ++child)
        if (b2TestOverlap(reach.path, sweep(near.GetAABB(child), otherVelocity * Time::kStep, state.StepTurn())))
          return true;
    }
    return false;
  };
  struct Callback {
    bool QueryCallback(int proxy) { return !(found = test(proxy)); }
    decltype(closesFast)& test;
    bool found = false;
  } callback{closesFast};
  BroadPhase().Query(&callback, around);
  return callback.found;
}

// Once for each swept body, as a body that lies in a pile has dozens of contacts to look through.
void Solver::MarkNearSwept() {
  for (const BodyState* swept : bodies) {
    if (!swept->body->IsBullet()) continue;
    for (const b2ContactEdge* edge = swept->body->GetContactList(); edge; edge = edge->next)
      if (edge->other->GetType() != b2_staticBody) BodyState::Of(*edge->other).nearSwept = true;
  }
}

void Solver::Solve() {
  const auto start = CpuTime();
  // After a change of filter or type Box2D would look for contacts only at the end of the step, a step too late. For
  // new fixtures and moves it looks at the start.
  disturbed = false;
  if (std::exchange(retouched, false)) const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
  contacts.BeginStep(world);
  world.Step(Time::kStep, kVelocityIterations, kPositionIterations);
  contacts.RestoreSpared();
  solverTime += CpuTime() - start;
  // One walk over the bodies for all that follows the step, as a crowd's do not stay in the cache between walks. A
  // derailed body is not passed on; it is made anew once the others are done.
  bool anyDerailed = false;
  ForEachBody(bodies, [&](BodyState* body) {
    leapsTakenBack |= body->LimitLeap();
    if (std::abs(body->body->GetAngle()) > BodyState::kMostWinding) body->Unwind();
    if (IsDerailed(*body->body))
      anyDerailed = true;
    else
      body->FinishStep();
  });
  if (anyDerailed) RestartDerailed();
}

// Sound input can still overflow the solver: a speck welded at the end of a very long arm, say. The NaN then spreads to
// everything that the body touches or is tied to, static or not.
void Solver::RestartDerailed() {
  for (BodyState* body : std::vector(bodies))
    if (IsDerailed(*body->body)) body->Restart();
  for (b2Body *next = world.GetBodyList(), *scenery; (scenery = next);) {
    next = scenery->GetNext();
    if (!IsDerailed(*scenery) || !scenery->GetFixtureList()) continue;
    ColliderState& collider = ColliderState::Of(*scenery->GetFixtureList());
    collider.MarkDirty();
    collider.Detach();
  }
  while (const b2JointEdge* edge = ground->GetJointList()) JointState::Of(*edge->joint).Unbuild();
  const b2BodyDef def;
  world.DestroyBody(std::exchange(ground, world.CreateBody(&def)));
  bodiesAppeared = true;
}

// Box2D keeps a pile awake while any contact in it is pressed in too far or trembles, which in a deep one is for ever.
// Here it is enough that nothing in the pile has got anywhere for a second.
void Solver::SleepStillPiles() {
  stepsSinceSleepCheck = 0;
  restless.clear();
  restless.reserve(bodies.size());
  isRestless.assign(bodies.size(), false);
  const auto stir = [&](b2Body* body) {
    if (body->GetType() == b2_staticBody || isRestless[BodyState::Of(*body).slot]) return;
    isRestless[BodyState::Of(*body).slot] = true;
    restless.push_back(body);
  };
  for (const BodyState* body : bodies)
    if (body->body->IsAwake() && body->stillSteps < kStillStepsToSleep) stir(body->body);
  for (std::size_t i = 0; i < restless.size(); ++i) {
    for (const b2ContactEdge* edge = restless[i]->GetContactList(); edge; edge = edge->next)
      if (edge->contact->IsTouching()) stir(edge->other);
    for (const b2JointEdge* edge = restless[i]->GetJointList(); edge; edge = edge->next) stir(edge->other);
  }
  for (const BodyState* body : bodies)
    if (!isRestless[body->slot]) body->body->SetAwake(false);
}

void Solver::BreakOverloadedJoints() {
  overloaded.clear();
  for (size_t i = 0; i < breakable.size(); ++i) {
    Prefetch(Ahead(breakable, i, kFarAhead));
    if (const JointState* next = Ahead(breakable, i, kNearAhead)) {
      Prefetch(&next->component);
      Prefetch(next->joint, 4);
    }
    if (breakable[i]->IsOverloaded()) overloaded.push_back(breakable[i]);
  }
  // In the order of all joints, as they were once all looked at: what breaks first is torn off first.
  std::ranges::sort(overloaded, {}, &JointState::slot);
  for (JointState* joint : overloaded) joint->component.Break();
}

}  // namespace kavit
