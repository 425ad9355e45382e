#pragma once
#include <limits>

#include "engine/core/component.h"

namespace ember {

/// Walks its object over the navigation mesh towards a destination, steering
/// around obstacles and other agents; writes the object's position each frame
/// and turns it to face where it goes.
class NavAgent : public Component {
 public:
  float speed = 3.5f;          // m/s
  float acceleration = 8;      // m/s²
  float angularSpeed = 120;    // degrees a second
  float stoppingDistance = 0;  // metres short of the destination where it stops
  float radius = 0.5f;
  float height = 2;
  bool updateRotation = true;
  /// Halts on the spot, keeping the path for when it is cleared.
  bool isStopped = false;

  /// False when the point has no mesh near it (or the agent none under it).
  bool SetDestination(const glm::vec3& target);
  glm::vec3 Destination() const { return destination_; }
  bool HasPath() const { return hasPath_; }
  /// Metres left along the path; 0 without one.
  float RemainingDistance() const { return remaining_; }
  glm::vec3 Velocity() const { return velocity_; }
  /// On the mesh and placed in the crowd.
  bool OnNavMesh() const;
  /// Moves there at once, dropping the path; false when it is off the mesh.
  bool Warp(const glm::vec3& position);
  void ResetPath();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;
  int crowdIndex_ = -1;
  glm::vec3 destination_{0};
  glm::vec3 velocity_{0};
  float remaining_ = 0;
  bool hasPath_ = false;
  bool arrived_ = false;
  bool stoppedApplied_ = false;
  uint64_t placedVersion_ = 0;                               // transform version we last wrote
  glm::vec3 placedFrom_{std::numeric_limits<float>::max()};  // the crowd's position we last wrote it from
};

}  // namespace ember
