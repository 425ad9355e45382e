/*
 * Advances a distance by speed and frame time, places the object at that point of the spline and
 * turns it at a limited rate. At the end of an open run the distance is pinned to the length, and
 * later updates return at once.
 */
#include "kits/path/path_follower.h"

#include <cmath>

#include "engine/core/world.h"

namespace ember::kits {

void PathFollower::Update() {
  if (arrived_ || path.Points().empty()) return;
  const float dt = GetWorld().time.deltaTime;
  distance_ += speed * dt;
  const float length = path.Length();
  if (!loop && distance_ >= length) {
    distance_ = length;
    arrived_ = true;
  }
  glm::vec3 p = path.PointAt(distance_);
  if (groundHeight) p.y = groundHeight(p.x, p.z);
  GetTransform().SetPosition(p);
  if (faceTravel) {
    const glm::vec3 d = path.DirectionAt(distance_);
    const float want = glm::degrees(std::atan2(d.x, d.z));
    float have = GetTransform().EulerAngles().y;
    // The remainder picks the shorter way round: from 350 to 10 degrees, -340 becomes +20.
    float delta = std::remainder(want - have, 360.0f);
    const float step = turnSpeed * dt;
    have += glm::clamp(delta, -step, step);
    GetTransform().SetEulerAngles({0, have, 0});
  }
  // Raised last, so listeners find the object already at its final position.
  if (arrived_) onArrived.Invoke();
}

}  // namespace ember::kits
