#pragma once
#include <glm/glm.hpp>

#include <memory>

#include "engine/core/world.h"

namespace ember {

class Collider;
class Object;

/// Owns the simulation of one world: its colliders, bodies, triggers and
/// contacts. Got through `world.Get<PhysicsWorld>()`; colliders and rigid
/// bodies register themselves, so game code rarely needs more than Gravity.
class PhysicsWorld : public System {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  /// Runs after the components' FixedUpdate: moved colliders follow their
  /// transforms, the bodies step, then contacts and triggers are told.
  void FixedStep(float dt) override;

  glm::vec3 Gravity() const;
  /// Bodies in the simulation now, for the checks that nothing piles up.
  int BodyCount() const;
  void SetGravity(const glm::vec3& gravity);

  // For colliders and rigid bodies; not for game code.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  /// A rigid body came or went: the colliders of its object change kind.
  void RigidbodyChanged(Object& object);
  /// Brings every collider up to date with its transform; queries call it.
  void SyncTransforms();

  struct Impl;  // the Bullet side, opaque outside the physics folder
  Impl& GetImpl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace ember
