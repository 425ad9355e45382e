#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "tools/autoplay/driver.h"

namespace ember::kits {
class FirstPersonController;
}

/// What a thumb on the stick and a finger on the view do, shared by the scripts.
namespace emberwood::autoplay {

inline constexpr int kStick = 1, kLook = 2;
inline constexpr glm::vec2 kStickHome{0.18f, 0.72f};
inline constexpr glm::vec2 kLookHome{0.72f, 0.5f};

/// Degrees of yaw from one point toward another.
float YawTo(glm::vec3 from, glm::vec3 to);
/// Distance over the ground, ignoring height.
float Flat(glm::vec3 a, glm::vec3 b);
/// A point `radius` metres out from the camp's middle on a bearing in degrees.
glm::vec3 OnBearing(float degrees, float radius);
/// The child of `group` whose bearing from the camp's middle is nearest `degrees`.
ember::Object* NearestBearing(const ember::Object& group, float degrees);
/// Where an element is drawn, as shares of the screen.
glm::vec2 ShareOf(Driver& d, const ember::Object& element);

/// Steers the view toward `target` with the look finger and walks with the
/// stick until within `near` metres; turns on the spot when far off course.
ember::Routine WalkTo(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target, float near);
/// Turns the view onto `target` (yaw only) without walking.
ember::Routine Face(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target);
/// Brings the view back to about level, so that the next look down starts from there.
ember::Routine LevelView(Driver& d, ember::kits::FirstPersonController* walker);
/// Tilts the view down a little at a time until `button` shows, or gives up.
ember::Routine LookDownUntil(Driver& d, const ember::Object& button, int steps);

}  // namespace emberwood::autoplay
