#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ember::kits {

/// Raises an event when something touches a follower: entering its trigger
/// when `onTrigger` is set, colliding with it when `onCollision` is set. The
/// game derives from it for contact rules of its own.
class PathContact : public Component {
 public:
  bool onTrigger = true;
  bool onCollision = false;
  Event<Collider&> onContact;

  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  /// Runs after the event on a collision; the game's rules go here.
  virtual void Collided(Collider&) {}
};

}  // namespace ember::kits
