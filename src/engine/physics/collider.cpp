/*
 * Registers a collider with the physics world while it is enabled, and answers from its `body` and
 * the objects above it.
 */
#include "engine/physics/collider.h"

#include "engine/core/world.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"

namespace ember {

Rigidbody* Collider::AttachedRigidbody() const {
  // Starts at the collider's own object, so the nearest body wins; a switched-off one is passed
  // over and the climb goes on.
  for (const Object* o = &Owner(); o; o = o->Parent())
    if (Rigidbody* rigidbody = o->GetComponent<Rigidbody>(); rigidbody && rigidbody->IsActiveAndEnabled())
      return rigidbody;
  return nullptr;
}

Bounds Collider::WorldBounds() const {
  if (!body || !body->inWorld) return {};
  btVector3 min, max;
  body->object->getCollisionShape()->getAabb(body->object->getWorldTransform(), min, max);
  return {ToGlm(min), ToGlm(max)};
}

void Collider::OnEnable() { GetWorld().Get<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
  // Looked up with FindSystem, since there may be no physics world left to unregister from.
  if (auto* physics = GetWorld().FindSystem<PhysicsWorld>()) physics->Unregister(*this);
}

void Collider::OnDestroy() {
  if (auto* physics = GetWorld().FindSystem<PhysicsWorld>()) physics->Unregister(*this);
}

}  // namespace ember
