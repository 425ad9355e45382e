/*
 * Reads and changes the motion of the Bullet body behind an object. The velocity, force and torque
 * calls first look that body up through Driver; without one, reads give zero and writes do
 * nothing. OnEnable and OnDisable keep the physics world's list of owners in step and then report
 * the change to it. MovePosition goes through the transform instead of the body.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/physics_impl.h"

namespace ember {
namespace {

/// The Bullet body that moves this object, when it is simulated.
btRigidBody* Driver(const Rigidbody& rigidbody) {
  if (!rigidbody.IsActiveAndEnabled() || rigidbody.isKinematic) return nullptr;
  // The search runs on each call and no pointer is kept, so a rebuilt body is found again without
  // any bookkeeping here.
  for (Collider* c : rigidbody.Owner().GetComponents<Collider>())
    if (c->body && c->body->kind == BodyKind::Dynamic && c->body->object) return c->body->Rigid();
  return nullptr;
}

}  // namespace

glm::vec3 Rigidbody::Velocity() const {
  const btRigidBody* body = Driver(*this);
  return body ? ToGlm(body->getLinearVelocity()) : glm::vec3(0);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (btRigidBody* body = Driver(*this)) {
    body->setLinearVelocity(ToBt(velocity));
    // Bullet lets resting bodies sleep, and a sleeping one would not act on its new velocity until
    // woken.
    body->activate(true);
  }
}

glm::vec3 Rigidbody::AngularVelocity() const {
  const btRigidBody* body = Driver(*this);
  return body ? ToGlm(body->getAngularVelocity()) : glm::vec3(0);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  if (btRigidBody* body = Driver(*this)) {
    body->setAngularVelocity(ToBt(velocity));
    body->activate(true);
  }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  btRigidBody* body = Driver(*this);
  if (!body) return;
  body->activate(true);
  switch (mode) {
    case ForceMode::Force:
      body->applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides a force by the body's mass, so multiplying first cancels it: 10 on a mass
      // of 4 is applied as 40 and still accelerates at 10.
      body->applyCentralForce(ToBt(force * mass));
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(ToBt(force));
      break;
    case ForceMode::VelocityChange:
      body->setLinearVelocity(body->getLinearVelocity() + ToBt(force));
      break;
  }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  btRigidBody* body = Driver(*this);
  if (!body) return;
  body->activate(true);
  switch (mode) {
    case ForceMode::Force:
      body->applyTorque(ToBt(torque));
      break;
    case ForceMode::Acceleration:  // spread over the next step, whatever the inertia
      // Torque 10 with a step of 0.02 adds 0.2 radians a second at once.
      body->setAngularVelocity(body->getAngularVelocity() + ToBt(torque) * GetWorld().time.fixedDeltaTime);
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(ToBt(torque));
      break;
    case ForceMode::VelocityChange:
      body->setAngularVelocity(body->getAngularVelocity() + ToBt(torque));
      break;
  }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  // The transform leads; the next sync places the body there and keeps its velocity.
  GetTransform().SetPosition(position);
  if (auto* physics = GetWorld().FindSystem<PhysicsWorld>()) physics->SyncTransforms();
}

void Rigidbody::OnEnable() {
  PhysicsWorld& physics = GetWorld().Get<PhysicsWorld>();
  physics.GetImpl().rigidOwners.push_back(&Owner());
  // The list is updated before the call, here and in OnDisable, so it is already current while the
  // change is handled.
  physics.RigidbodyChanged(Owner());
}

void Rigidbody::OnDisable() {
  if (auto* physics = GetWorld().FindSystem<PhysicsWorld>()) {
    std::vector<const Object*>& owners = physics->GetImpl().rigidOwners;
    if (auto it = std::ranges::find(owners, &Owner()); it != owners.end()) owners.erase(it);
    physics->RigidbodyChanged(Owner());
  }
}

}  // namespace ember
