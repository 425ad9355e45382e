#pragma once
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace ember::test {

/// A box collider on a fresh object; static unless the caller adds a body.
inline BoxCollider& AddBox(World& world, std::string name, const glm::vec3& position, const glm::vec3& size,
                           int layer = 0, bool trigger = false) {
  Object& object = world.CreateObject(std::move(name));
  object.layer = layer;
  object.transform.SetPosition(position);
  auto& box = object.AddComponent<BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

/// Writes down each contact and trigger call, as "Enter Other", "Exit Other".
class ContactLog : public Component {
 public:
  std::vector<std::string> calls;
  int stays = 0;
  void OnTriggerEnter(Collider& other) override { calls.push_back("Enter " + other.Owner().Name()); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { calls.push_back("Exit " + other.Owner().Name()); }
  void OnCollisionEnter(const Collision& c) override { calls.push_back("Hit " + c.collider->Owner().Name()); }
  void OnCollisionExit(const Collision& c) override { calls.push_back("Part " + c.collider->Owner().Name()); }
};

}  // namespace ember::test
