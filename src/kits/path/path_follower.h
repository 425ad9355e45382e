#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "kits/path/spline.h"

namespace ember::kits {

/// Moves its object along a spline at an even speed while enabled, facing
/// the way it goes, and keeping to the ground when a ground height is given.
class PathFollower : public Component {
 public:
  Spline path;
  float speed = 2.5f;  // m/s
  bool loop = false;
  bool faceTravel = true;
  float turnSpeed = 360;  // degrees per second
  /// Ground height under a point, for paths over uneven ground; none keeps the path's heights.
  std::function<float(float x, float z)> groundHeight;

  Event<> onArrived;  // raised once when a path that does not loop ends

  void Update() override;
  float Distance() const { return distance_; }
  void SetDistance(float metres) { distance_ = metres; }
  bool Arrived() const { return arrived_; }

 private:
  float distance_ = 0;
  bool arrived_ = false;
};

}  // namespace ember::kits
