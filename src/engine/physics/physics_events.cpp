// Contact and trigger bookkeeping: which pairs touch after a step, and the
// enter, stay and exit calls that follow from it.
#include <functional>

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

bool Registered(const Ref<Collider>& collider) {
  Collider* c = collider.Get();
  return c && c->body && c->IsActiveAndEnabled();
}

/// Tells the live components of `side` about `other`. A callback may switch
/// either side off; the rest of the calls are then dropped.
void Tell(World& world, const Ref<Collider>& side, const Ref<Collider>& other,
          const std::function<void(Component&)>& call) {
  if (!Registered(side) || !Registered(other)) return;
  std::vector<Ref<Component>> components;
  for (auto& c : side->Owner().Components()) components.emplace_back(c.get());
  // A body hears what its child colliders touch, as one thing.
  if (Rigidbody* body = side->AttachedRigidbody(); body && &body->Owner() != &side->Owner())
    for (auto& c : body->Owner().Components()) components.emplace_back(c.get());
  for (auto& ref : components) {
    if (!Registered(side) || !Registered(other)) return;
    if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) world.Call(*c, [&] { call(*c); });
  }
}

std::vector<Event> Diff(std::map<PhysicsWorld::Impl::PairKey, PhysicsWorld::Impl::Pair>& old,
                        std::map<PhysicsWorld::Impl::PairKey, PhysicsWorld::Impl::Pair>&& now, bool withStay) {
  std::vector<Event> events;
  for (auto& [key, pair] : now) {
    const bool known = old.count(key) != 0;
    if (known && !withStay) continue;
    events.push_back({known ? Phase::Stay : Phase::Enter, Ref<Collider>(pair.a->collider),
                      Ref<Collider>(pair.b->collider), pair.toA, pair.toB});
  }
  for (auto& [key, pair] : old)
    if (!now.count(key))
      events.push_back(
          {Phase::Exit, Ref<Collider>(pair.a->collider), Ref<Collider>(pair.b->collider), pair.toA, pair.toB});
  old = std::move(now);
  return events;
}

/// Everything a trigger's true shape touches.
struct TriggerContacts : btCollisionWorld::ContactResultCallback {
  explicit TriggerContacts(Collider::Body& self) : self(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Collider::Body* other = BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return other && other != &self;
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > kTouching) return 0;
    Collider::Body* other = BodyOf(a->getCollisionObject());
    if (other == &self) other = BodyOf(b->getCollisionObject());
    if (other && other != &self) touching.push_back(other);
    return 0;
  }
  Collider::Body& self;
  std::vector<Collider::Body*> touching;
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
  for (Event& e : Diff(contactPairs, std::move(now), false)) {
    const bool enter = e.phase == Phase::Enter;
    Tell(world, e.a, e.b, [&](Component& c) { enter ? c.OnCollisionEnter(e.toA) : c.OnCollisionExit(e.toA); });
    Tell(world, e.b, e.a, [&](Component& c) { enter ? c.OnCollisionEnter(e.toB) : c.OnCollisionExit(e.toB); });
  }
}

void PhysicsWorld::Impl::UpdateTriggers() {
  std::map<PairKey, Pair> now;
  for (auto& body : bodies) {
    if (!body->IsTrigger() || !body->inWorld) continue;
    TriggerContacts contacts(*body);
    dynamics.contactTest(body->object.get(), contacts);
    for (Collider::Body* other : contacts.touching) {
      if (!other->inWorld) continue;
      Collider::Body* a = body.get();
      Collider::Body* b = other;
      if (a->id > b->id) std::swap(a, b);
      now.emplace(KeyOf(*a, *b), Pair{a, b, {}, {}});
    }
  }
  for (Event& e : Diff(triggerPairs, std::move(now), true)) {
    auto call = [&](const Ref<Collider>& other) {
      return [&e, other](Component& c) {
        if (e.phase == Phase::Enter) c.OnTriggerEnter(*other);
        if (e.phase == Phase::Stay) c.OnTriggerStay(*other);
        if (e.phase == Phase::Exit) c.OnTriggerExit(*other);
      };
    };
    Tell(world, e.a, e.b, call(e.b));
    Tell(world, e.b, e.a, call(e.a));
  }
}

}  // namespace ember
