#pragma once
#include <glm/glm.hpp>

#include "engine/core/routine.h"

namespace ember::kits {
class FirstPersonController;
}

namespace emberwood::autoplay {

class Driver;

// The two thumbs of first-person play: the floating stick on the left and
// the look finger on the right, as shares of the screen.
inline constexpr int kStick = 1, kLook = 2;
inline constexpr glm::vec2 kStickHome{0.18f, 0.72f};
inline constexpr glm::vec2 kLookHome{0.72f, 0.5f};

/// The compass bearing from one point to another, in degrees (0 along +z).
float YawTo(glm::vec3 from, glm::vec3 to);
/// Distance on the ground, heights left out.
float Flat(glm::vec3 a, glm::vec3 b);
/// A point `radius` metres from the origin on a bearing of `degrees`.
glm::vec3 OnBearing(float degrees, float radius);

/// Steers the view toward `target` with the look finger and walks with the
/// stick until within `near` metres; turns on the spot when far off course.
/// `reached` (when given) says whether it got there before giving up.
ember::Routine WalkTo(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target, float near,
                      bool* reached = nullptr);
/// Turns the view onto `target` (yaw only) without walking.
ember::Routine Face(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target);

}  // namespace emberwood::autoplay
