/*
 * Passes trigger and collision callbacks on to one event, each behind its own switch; a trigger
 * never reaches the Collided hook.
 */
#include "kits/path/path_contact.h"

namespace ember::kits {

void PathContact::OnTriggerEnter(Collider& other) {
  if (onTrigger) onContact.Invoke(other);
}

void PathContact::OnCollisionEnter(const Collision& collision) {
  if (!onCollision || !collision.collider) return;
  onContact.Invoke(*collision.collider);
  Collided(*collision.collider);
}

}  // namespace ember::kits
