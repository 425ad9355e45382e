/*
 * Keeps a Bullet simulation and the engine's transforms in step, in both directions. Register
 * gives a collider a body, and Rebuild picks its kind and makes its shape and Bullet object. A
 * change to a watched transform queues the body through Moved; SyncTransforms drains that queue,
 * using Place for a plain move and Rebuild for a new scale. FixedStep syncs, steps, writes the
 * dynamic poses back and syncs again before it updates contacts and triggers. Ids rise in order of
 * registration and fix the order in which bodies are synced and stepped bodies are walked.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/physics/character_mover.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"

namespace ember {
namespace {

// The tolerance keeps rounding in the scale from forcing a rebuild: 1 and 1.000001 count as the
// same, 1 and 1.001 do not.
bool SameScale(const glm::vec3& a, const glm::vec3& b) {
  return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-5f)));
}

/// Only the first solid, convex collider on a body's own object moves by
/// physics; the others ride along with the object as kinematic shapes.
BodyKind KindOf(Collider& collider) {
  // Tested first because a mover without a rigid body would otherwise come out as Static.
  if (dynamic_cast<CharacterMover*>(&collider)) return BodyKind::Kinematic;
  Rigidbody* rigidbody = collider.AttachedRigidbody();
  if (!rigidbody) return BodyKind::Static;
  if (rigidbody->isKinematic || &rigidbody->Owner() != &collider.Owner()) return BodyKind::Kinematic;
  // With a concave mesh, a box and a sphere on the object, in that order, the mesh is passed over,
  // the box becomes Dynamic, and the mesh and the sphere become Kinematic. A trigger is skipped in
  // this loop too, so it cannot be the one that physics moves.
  for (Collider* c : collider.Owner().GetComponents<Collider>()) {
    if (!c->IsActiveAndEnabled() || c->isTrigger || dynamic_cast<TerrainCollider*>(c)) continue;
    if (auto* mesh = dynamic_cast<MeshCollider*>(c); mesh && !mesh->convex) continue;
    return c == &collider ? BodyKind::Dynamic : BodyKind::Kinematic;
  }
  return BodyKind::Kinematic;
}

/// Puts `body` into or takes it out of a list kept in id order.
void KeepListed(std::vector<Collider::Body*>& list, Collider::Body& body, bool listed) {
  // The search relies on the list being sorted by id, and inserting at the place it finds keeps it
  // so. Asking for the state the list already has changes nothing, so Rebuild can call this every
  // time.
  const auto at = std::lower_bound(list.begin(), list.end(), body.id,
                                   [](const Collider::Body* b, uint64_t id) { return b->id < id; });
  const bool there = at != list.end() && *at == &body;
  if (listed && !there) list.insert(at, &body);
  if (!listed && there) list.erase(at);
}

}  // namespace

// However often a transform changes between two syncs, its body is queued once; SyncTransforms
// clears the flag.
void Collider::Body::Moved() {
  if (queued) return;
  queued = true;
  moved->push_back(this);
}

// Keeping the low five bits holds the shift below 32, beyond which it would be undefined. Layer 35
// thus shares the bit of layer 3, which is 8.
uint32_t Collider::Body::LayerBit() const { return 1u << (collider->Owner().layer & 31); }

PhysicsWorld::Impl::Impl(World& w) : world(w) {
  dynamics.setGravity(btVector3(0, -9.81f, 0));
  dynamics.setForceUpdateAllAabbs(false);  // Place() updates what it moves
}

PhysicsWorld::Impl::~Impl() {
  for (auto& body : bodies) {
    RemoveFromWorld(*body);
    // The body's bare collider and transform pointers may outlive what they point to, so they are
    // followed only while the reference still finds the collider.
    if (Collider* c = body->ref.Get()) {
      c->body = nullptr;
      body->transform->RemoveWatcher(*body);
    }
  }
}

btTransform PhysicsWorld::Impl::ObjectPose(const Collider::Body& body) const {
  const Transform& t = body.collider->GetTransform();
  const glm::quat rotation = t.Rotation();
  // A mover's offset is turned but not scaled, while the others go through the full transform.
  // SyncTransforms matches this by not rebuilding a mover when its scale changes.
  if (body.kind == BodyKind::Kinematic && dynamic_cast<CharacterMover*>(body.collider))
    return ToBt(t.Position() + rotation * body.offset, rotation);
  return ToBt(t.TransformPoint(body.offset), rotation);
}

void PhysicsWorld::Impl::AddToWorld(Collider::Body& body) {
  // A body without a shape has no object and stays out, so Rebuild and its callers need not check
  // for either case.
  if (body.inWorld || !body.object) return;
  // Layers are checked by the queries and the trigger pass, which look past these
  // filters; the filters only keep still things from testing one another each step.
  const bool still = body.kind != BodyKind::Dynamic;
  const int group = still ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
  const int mask =
      still ? btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter : btBroadphaseProxy::AllFilter;
  // Bullet keeps rigid bodies in a list of their own, so an object must enter and leave through
  // the matching pair of calls.
  if (btRigidBody* rigid = body.Rigid())
    dynamics.addRigidBody(rigid, group, mask);
  else
    dynamics.addCollisionObject(body.object.get(), group, mask);
  body.inWorld = true;
}

void PhysicsWorld::Impl::RemoveFromWorld(Collider::Body& body) {
  if (!body.inWorld) return;
  if (btRigidBody* rigid = body.Rigid())
    dynamics.removeRigidBody(rigid);
  else
    dynamics.removeCollisionObject(body.object.get());
  body.inWorld = false;
}

// The stored pairs hold bare Body pointers, so this has to run before a body is freed.
void PhysicsWorld::Impl::Forget(Collider::Body& body) {
  for (auto* pairs : {&triggerPairs, &contactPairs})
    std::erase_if(*pairs, [&](const auto& entry) { return entry.second.a == &body || entry.second.b == &body; });
  std::erase_if(triggerTests,
                [&](const auto& entry) { return entry.first.first == body.id || entry.first.second == body.id; });
}

void PhysicsWorld::Impl::Rebuild(Collider::Body& body) {
  // The Bullet object holds a bare pointer to the shape, so it must leave the world and be
  // destroyed before BuildShape replaces that shape.
  RemoveFromWorld(body);
  body.object.reset();
  // Counted even when the pose stays the same, because a new shape can touch other things from the
  // same place.
  ++body.moves;
  body.kind = KindOf(*body.collider);
  KeepListed(dynamic, body, body.kind == BodyKind::Dynamic);
  body.collapsed = !BuildShape(body, body.collider->GetTransform().LossyScale());
  body.version = body.collider->GetTransform().Version();
  // Without an object the body is out of the world, but it keeps its id, its watcher and its place
  // in the lists, so a later change of scale can bring it back.
  if (body.collapsed) return;
  Collider& c = *body.collider;
  if (body.kind == BodyKind::Static) {
    body.object = std::make_unique<btCollisionObject>();
    body.object->setCollisionShape(body.shape.get());
    body.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Asleep, so that a step's bounding-box pass skips it: Place() updates it when it moves.
    body.object->setActivationState(ISLAND_SLEEPING);
  } else {
    Rigidbody* rigidbody = c.AttachedRigidbody();
    // Bullet takes a mass of 0 to mean immovable. A dynamic body therefore gets at least 0.001,
    // even if its Rigidbody says 0, and a kinematic one gets exactly 0.
    const float mass = body.kind == BodyKind::Dynamic ? std::max(rigidbody->mass, 1e-3f) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) body.shape->calculateLocalInertia(mass, inertia);
    auto rigid = std::make_unique<btRigidBody>(mass, nullptr, body.shape.get(), inertia);
    if (body.kind == BodyKind::Kinematic) {
      rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      rigid->setActivationState(DISABLE_DEACTIVATION);
    }
    body.object = std::move(rigid);
  }
  // Bullet still finds the overlaps of such an object but does not push anything apart because of
  // them.
  if (c.isTrigger)
    body.object->setCollisionFlags(body.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  body.object->setFriction(c.friction);
  body.object->setRestitution(c.bounciness);
  body.object->setUserPointer(&body);
  const btTransform pose = ObjectPose(body);
  body.object->setWorldTransform(pose);
  // The rebuild has already been counted above; recording the pose keeps the next CountMove from
  // counting it a second time.
  body.countedPose = pose;
  if (btRigidBody* rigid = body.Rigid()) rigid->setInterpolationWorldTransform(pose);
  AddToWorld(body);
}

void PhysicsWorld::Impl::CountMove(Collider::Body& body) {
  // Bit for bit: a pose that compares equal but differs in a sign of zero is a move.
  const btTransform& pose = body.object->getWorldTransform();
  if (std::memcmp(&pose, &body.countedPose, sizeof pose) == 0) return;  // NOLINT(bugprone-suspicious-memory-comparison)
  body.countedPose = pose;
  ++body.moves;
}

// Moves the existing object to its transform's pose. The shape is kept, so a changed scale needs
// Rebuild instead.
void PhysicsWorld::Impl::Place(Collider::Body& body) {
  body.version = body.collider->GetTransform().Version();
  if (!body.object) {
    // There is no object whose pose could be compared, so the move is counted as it comes.
    ++body.moves;
    return;
  }
  const btTransform pose = ObjectPose(body);
  body.object->setWorldTransform(pose);
  CountMove(body);
  if (btRigidBody* rigid = body.Rigid()) {
    rigid->setInterpolationWorldTransform(pose);
    // A sleeping body that is moved by hand would otherwise hang where it was put.
    rigid->activate(true);
  }
  // Rays and sweeps find candidates by their bounding boxes, so a stale box would hide the object
  // at its new place.
  if (body.inWorld) dynamics.updateSingleAabb(body.object.get());
}

void PhysicsWorld::Impl::WriteBack() {
  for (Collider::Body* body : dynamic) {
    if (!body->inWorld) continue;
    CountMove(*body);  // the step may have nudged it, even as it fell asleep
    // A sleeping body has nothing new to write, and writing anyway would mark its transform as
    // changed in every step.
    if (!body->object->isActive()) continue;
    Transform& t = body->collider->GetTransform();
    const btTransform& pose = body->object->getWorldTransform();
    const glm::quat rotation = ToGlm(pose.getRotation());
    // Undoes ObjectPose: with offset (0, 1, 0), scale 2, no rotation and the body's centre at
    // height 5, the transform goes to height 3.
    t.SetPositionAndRotation(ToGlm(pose.getOrigin()) - rotation * (body->offset * body->scale), rotation);
    // Writing the transform can queue this body again. With the new version recorded, the next
    // sync passes over it and handles only what rides along.
    body->version = t.Version();
  }
}

// --- the system --------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : System(world), impl_(std::make_unique<Impl>(world)) {}
PhysicsWorld::~PhysicsWorld() = default;

int PhysicsWorld::BodyCount() const { return impl_->dynamics.getNumCollisionObjects(); }

glm::vec3 PhysicsWorld::Gravity() const { return ToGlm(impl_->dynamics.getGravity()); }
void PhysicsWorld::SetGravity(const glm::vec3& gravity) { impl_->dynamics.setGravity(ToBt(gravity)); }

void PhysicsWorld::Register(Collider& collider) {
  if (collider.body) return;
  auto body = std::make_unique<Collider::Body>();
  body->collider = &collider;
  body->transform = &collider.GetTransform();
  body->ref = Ref<Collider>(collider);
  body->id = impl_->nextId++;
  body->moved = &impl_->moved;
  body->transform->AddWatcher(*body);
  collider.body = body.get();
  // A new id is higher than all before it, so appending leaves this list in id order.
  if (collider.isTrigger) impl_->triggers.push_back(body.get());
  impl_->bodies.push_back(std::move(body));
  impl_->Rebuild(*collider.body);
  // A solid collider joining a moving body may take over from a rider.
  if (collider.AttachedRigidbody() && !collider.isTrigger)
    for (Collider* other : collider.Owner().GetComponents<Collider>())
      if (other != &collider && other->body) impl_->Rebuild(*other->body);
}

void PhysicsWorld::Unregister(Collider& collider) {
  Collider::Body* body = collider.body;
  if (!body) return;
  // Read now, because the body is gone by the time the answer is needed.
  const bool wasDynamic = body->kind == BodyKind::Dynamic;
  impl_->Forget(*body);
  impl_->RemoveFromWorld(*body);
  // The watcher and the lists hold bare pointers to the body, so all of them must let go before
  // the erase from bodies frees it.
  body->transform->RemoveWatcher(*body);
  std::erase(impl_->triggers, body);
  std::erase(impl_->dynamic, body);
  if (body->queued) std::erase(impl_->moved, body);
  collider.body = nullptr;
  std::erase_if(impl_->bodies, [&](const auto& b) { return b.get() == body; });
  // Another collider on the object may now become the dynamic one. This runs after collider.body
  // is cleared, so the leaving collider is not rebuilt.
  if (wasDynamic) RigidbodyChanged(collider.Owner());
}

void PhysicsWorld::RigidbodyChanged(Object& object) {
  for (Collider* c : object.GetComponentsInChildren<Collider>(true))
    if (c->body) impl_->Rebuild(*c->body);
}

void PhysicsWorld::SyncTransforms() {
  // Every query syncs first; most find that nothing has moved since the last.
  if (impl_->moved.empty()) return;
  std::vector<Collider::Body*>& batch = impl_->syncing;
  // Swapping leaves an empty queue for new moves, and both vectors keep their storage from one
  // sync to the next.
  batch.swap(impl_->moved);
  std::sort(batch.begin(), batch.end(), [](const Collider::Body* a, const Collider::Body* b) { return a->id < b->id; });
  for (Collider::Body* body : batch) {
    body->queued = false;
    const Transform& t = *body->transform;
    // Rebuild, Place and WriteBack record the version they used, so a body that one of them has
    // already brought up to date is skipped.
    if (t.Version() == body->version) continue;
    if (!dynamic_cast<CharacterMover*>(body->collider) && !SameScale(t.LossyScale(), body->scale))
      impl_->Rebuild(*body);
    else
      impl_->Place(*body);
  }
  batch.clear();
}

namespace {
/// Drag is velocity lost per second: a coasting body keeps e^-drag of its speed
/// a second. Bullet's damping is the share lost in a second.
btScalar DampingOf(float drag) { return 1 - std::exp(-std::max(0.0f, drag)); }
}  // namespace

void PhysicsWorld::FixedStep(float dt) {
  SyncTransforms();
  for (Collider::Body* body : impl_->dynamic) {
    if (!body->object) continue;
    const Rigidbody* rigidbody = body->collider->AttachedRigidbody();
    btRigidBody* rigid = body->Rigid();
    // Settings are read again in each step, so a change to the Rigidbody needs no rebuild. A drag
    // of 1 gives a damping of 1 - e^-1, about 0.632: a coasting body keeps 0.368 of its speed
    // after a second and about 0.98 after a step of 0.02 seconds.
    rigid->setDamping(DampingOf(rigidbody->drag), DampingOf(rigidbody->angularDrag));
    rigid->setAngularFactor(rigidbody->freezeRotation ? 0.0f : 1.0f);
    // Set after the body joined the world, because Bullet gives a body the world's gravity when it
    // is added.
    rigid->setGravity(rigidbody->useGravity ? impl_->dynamics.getGravity() : btVector3(0, 0, 0));
  }
  // With zero substeps Bullet advances once by exactly dt, instead of saving up time and cutting
  // it into steps of its own.
  impl_->dynamics.stepSimulation(dt, 0, dt);
  impl_->WriteBack();
  SyncTransforms();  // what rides on a moved body is where triggers will look
  impl_->UpdateContacts();
  impl_->UpdateTriggers();
}

}  // namespace ember
