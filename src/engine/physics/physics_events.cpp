// Contact and trigger bookkeeping: which pairs touch after a step, and the
// enter, stay and exit calls that follow from it.
#include <algorithm>

#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"

namespace ember {
namespace {

constexpr float kTouching = 1e-3f;  // metres of gap still counted as touching

enum class Phase { Enter, Stay, Exit };

struct Event {
  Phase phase;
  Ref<Collider> a, b;
  Collision toA, toB;
};

PhysicsWorld::Impl::PairKey KeyOf(const Collider::Body& a, const Collider::Body& b) {
  return a.id < b.id ? std::pair(a.id, b.id) : std::pair(b.id, a.id);
}

bool Registered(const Collider* c) { return c && c->body && c->IsActiveAndEnabled(); }
bool Registered(const Ref<Collider>& collider) { return Registered(collider.Get()); }

/// Whether some switched-on rigidbody sits on an object above `object`.
bool BodyAbove(const PhysicsWorld::Impl& physics, const Object& object) {
  if (physics.rigidOwners.empty()) return false;
  for (const Object* o = object.Parent(); o; o = o->Parent())
    if (std::ranges::find(physics.rigidOwners, o) != physics.rigidOwners.end()) return true;
  return false;
}

/// Tells the live components of `side` about `other`, but for those whose
/// type does nothing in `step`. A callback may switch either side off; the
/// rest of the calls are then dropped.
template <class Call>
void Tell(PhysicsWorld::Impl& physics, const Ref<Collider>& side, const Ref<Collider>& other, const Call& call,
          Component::Step step) {
  Collider* self = side.Get();
  if (!Registered(self) || !Registered(other)) return;
  // The list is borrowed from the world and handed back, so that telling
  // allocates nothing; a call that tells again gets a list of its own.
  std::vector<Ref<Component>> components = std::move(physics.listeners);
  components.clear();
  auto listen = [&](const Object& o) {
    for (auto& c : o.Components())
      if (!c->Idle(step)) components.emplace_back(c.get());
  };
  const Object& owner = self->Owner();
  listen(owner);
  // A body hears what its child colliders touch, as one thing. Only a collider below
  // the object of a switched-on body can have one above it.
  if (BodyAbove(physics, owner))
    if (Rigidbody* body = self->AttachedRigidbody(); body && &body->Owner() != &owner) listen(body->Owner());
  for (auto& ref : components) {
    if (!Registered(side) || !Registered(other)) break;
    if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) physics.world.Call(*c, [&] { call(*c); });
  }
  components.clear();
  physics.listeners = std::move(components);
}

std::vector<Event> Diff(std::map<PhysicsWorld::Impl::PairKey, PhysicsWorld::Impl::Pair>& old,
                        std::map<PhysicsWorld::Impl::PairKey, PhysicsWorld::Impl::Pair>&& now) {
  std::vector<Event> events;
  for (auto& [key, pair] : now)
    if (!old.count(key))
      events.push_back(
          {Phase::Enter, Ref<Collider>(pair.a->collider), Ref<Collider>(pair.b->collider), pair.toA, pair.toB});
  for (auto& [key, pair] : old)
    if (!now.count(key))
      events.push_back(
          {Phase::Exit, Ref<Collider>(pair.a->collider), Ref<Collider>(pair.b->collider), pair.toA, pair.toB});
  old = std::move(now);
  return events;
}

/// Whether a trigger's true shape touches one other body's.
struct TouchTest : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (point.getDistance() <= kTouching) touching = true;
    return 0;
  }
  bool touching = false;
};

/// The bodies whose bounding boxes overlap a trigger's.
struct BoxOverlaps : btBroadphaseAabbCallback {
  BoxOverlaps(const Collider::Body& self, std::vector<Collider::Body*>& found) : self(self), found(found) {
    found.clear();
  }
  bool process(const btBroadphaseProxy* proxy) override {
    Collider::Body* other = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (other && other != &self) found.push_back(other);
    return true;
  }
  const Collider::Body& self;
  std::vector<Collider::Body*>& found;
};

}  // namespace

void PhysicsWorld::Impl::UpdateContacts() {
  std::map<PairKey, Pair> now;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    Collider::Body* a = BodyOf(manifold->getBody0());
    Collider::Body* b = BodyOf(manifold->getBody1());
    if (!a || !b || a->IsTrigger() || b->IsTrigger()) continue;
    if (a->kind != BodyKind::Dynamic && b->kind != BodyKind::Dynamic) continue;  // kinematic on static
    int deepest = -1;
    for (int p = 0; p < manifold->getNumContacts(); ++p)
      if (manifold->getContactPoint(p).getDistance() <= kTouching &&
          (deepest < 0 ||
           manifold->getContactPoint(p).getDistance() < manifold->getContactPoint(deepest).getDistance()))
        deepest = p;
    if (deepest < 0) continue;
    const btManifoldPoint& point = manifold->getContactPoint(deepest);
    auto velocity = [](const Collider::Body* body) {
      const btRigidBody* rigid = body->Rigid();
      return rigid ? ToGlm(rigid->getLinearVelocity()) : glm::vec3(0);
    };
    Pair pair{a, b, {}, {}};
    pair.toA = {b->collider, ToGlm(point.getPositionWorldOnA()), ToGlm(point.m_normalWorldOnB),
                velocity(b) - velocity(a)};
    pair.toB = {a->collider, ToGlm(point.getPositionWorldOnB()), -ToGlm(point.m_normalWorldOnB),
                velocity(a) - velocity(b)};
    if (a->id > b->id) std::swap(pair.a, pair.b), std::swap(pair.toA, pair.toB);
    now.emplace(KeyOf(*a, *b), pair);
  }
  for (Event& e : Diff(contactPairs, std::move(now))) {
    const bool enter = e.phase == Phase::Enter;
    constexpr auto kAny = Component::Step{};
    Tell(
        *this, e.a, e.b, [&](Component& c) { enter ? c.OnCollisionEnter(e.toA) : c.OnCollisionExit(e.toA); }, kAny);
    Tell(
        *this, e.b, e.a, [&](Component& c) { enter ? c.OnCollisionEnter(e.toB) : c.OnCollisionExit(e.toB); }, kAny);
  }
}

void PhysicsWorld::Impl::UpdateTriggers() {
  // The pairs are marked where they stand rather than gathered anew, so that
  // a pair that stays touching costs no allocation from step to step.
  const uint64_t step = ++triggerStep;
  for (Collider::Body* body : triggers) {
    if (!body->IsTrigger() || !body->inWorld) continue;
    btCollisionObject* self = body->object.get();
    btVector3 min, max;
    self->getCollisionShape()->getAabb(self->getWorldTransform(), min, max);
    BoxOverlaps overlaps(*body, boxOverlaps);
    dynamics.getBroadphase()->aabbTest(min, max, overlaps);
    for (Collider::Body* other : overlaps.found) {
      if (!other->inWorld) continue;
      auto [test, fresh] = triggerTests.try_emplace({body->id, other->id});
      ShapeTest& cached = test->second;
      if (fresh || cached.triggerMoves != body->moves || cached.otherMoves != other->moves) {
        TouchTest touch;
        dynamics.contactPairTest(self, other->object.get(), touch);
        cached = {body->moves, other->moves, step, touch.touching};
      }
      cached.step = step;
      if (!cached.touching) continue;
      Collider::Body* a = body;
      Collider::Body* b = other;
      if (a->id > b->id) std::swap(a, b);
      triggerPairs.try_emplace(KeyOf(*a, *b), Pair{a, b, {}, {}, step, step}).first->second.seen = step;
    }
  }
  // A pair whose boxes parted must be tested anew when they meet again.
  std::erase_if(triggerTests, [step](const auto& entry) { return entry.second.step != step; });
  // In key order: first who met or still touch, then who parted.
  std::vector<Event> events;
  events.reserve(triggerPairs.size());
  const auto note = [&events](Phase phase, const Pair& pair) {
    events.push_back({phase, Ref<Collider>(pair.a->collider), Ref<Collider>(pair.b->collider), {}, {}});
  };
  for (const auto& [key, pair] : triggerPairs)
    if (pair.seen == step) note(pair.since == step ? Phase::Enter : Phase::Stay, pair);
  for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
    if (it->second.seen == step) {
      ++it;
      continue;
    }
    note(Phase::Exit, it->second);
    it = triggerPairs.erase(it);
  }
  for (Event& e : events) {
    auto call = [&](const Ref<Collider>& other) {
      return [&e, other](Component& c) {
        if (e.phase == Phase::Enter) c.OnTriggerEnter(*other);
        if (e.phase == Phase::Stay) c.OnTriggerStay(*other);
        if (e.phase == Phase::Exit) c.OnTriggerExit(*other);
      };
    };
    const auto step = e.phase == Phase::Stay ? Component::kTriggerStayStep : Component::Step{};
    Tell(*this, e.a, e.b, call(e.b), step);
    Tell(*this, e.b, e.a, call(e.a), step);
  }
}

}  // namespace ember
