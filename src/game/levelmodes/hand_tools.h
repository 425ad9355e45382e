#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/rigidbody.h"

/// Puts a tool back at its resting place at rest, whether or not physics
/// moves it (a thrown tool is a live body).
inline void PlaceAt(ember::Object& tool, const glm::vec3& position, const glm::quat& rotation) {
  tool.transform.SetPositionAndRotation(position, rotation);
  if (auto* body = tool.GetComponent<ember::Rigidbody>()) {
    body->MovePosition(position);
    body->SetVelocity(glm::vec3(0));
    body->SetAngularVelocity(glm::vec3(0));
  }
}
