#pragma once
#include <glm/glm.hpp>

#include "engine/core/routine.h"

namespace ember {
class Object;
namespace kits {
class FirstPersonController;
}
}  // namespace ember

namespace emberwood::autoplay {

class Driver;

/// The fingers that walk and look: the stick on the left, the look drag on the right.
inline constexpr int kStick = 1, kLook = 2;
inline constexpr glm::vec2 kStickHome{0.18f, 0.72f};
inline constexpr glm::vec2 kLookHome{0.72f, 0.5f};

/// Degrees of yaw from one point toward another (0 along +z, 90 along +x).
float YawTo(glm::vec3 from, glm::vec3 to);
/// Distance across the ground, heights left out.
float Flat(glm::vec3 a, glm::vec3 b);
/// A point `radius` metres from the origin on a bearing of `degrees`.
glm::vec3 OnBearing(float degrees, float radius);
/// Where an element is drawn, as shares of the screen.
glm::vec2 ShareOf(Driver& d, const ember::Object& element);

/// Steers the view toward `target` with the look finger and walks with the
/// stick until within `near` metres; turns on the spot when far off course.
ember::Routine WalkTo(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target, float near);
/// Turns the view onto `target` (yaw only) without walking.
ember::Routine Face(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target);

}  // namespace emberwood::autoplay
