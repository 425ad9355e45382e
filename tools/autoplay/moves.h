#pragma once
#include <glm/glm.hpp>

#include <functional>

#include "engine/core/routine.h"

namespace ember {
class Object;
namespace kits {
class FirstPersonController;
}
}  // namespace ember

namespace emberwood::autoplay {

class Driver;

// What a player's thumbs do in the forest, shared by the scripts: the left
// thumb holds the stick, the right one drags the view. Positions are shares
// of the screen.
inline constexpr int kStickFinger = 1, kLookFinger = 2;
inline constexpr glm::vec2 kStickHome{0.18f, 0.72f};
inline constexpr glm::vec2 kLookHome{0.72f, 0.5f};

/// Degrees of heading from one point toward another, as the player's yaw counts them.
float YawTo(glm::vec3 from, glm::vec3 to);
float FlatDistance(glm::vec3 a, glm::vec3 b);
/// A point `radius` metres from the camp's fire on a bearing (degrees from +z towards +x).
glm::vec3 OnBearing(float degrees, float radius);

/// The child of `group` whose bearing from the camp's middle is nearest `degrees`.
ember::Object* NearestBearing(const ember::Object& group, float degrees);

/// Steers the view toward `target` and walks with the stick until within
/// `near` metres; turns on the spot when far off course, and stops when
/// something holds the player up.
ember::Routine WalkTo(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target, float near);
/// Turns the view onto `target` (heading only) without walking.
ember::Routine Face(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target);
/// Drags the view slowly down (or up when `step` is negative) until `done`
/// holds or the view has moved `steps` times; sets `reached`.
ember::Routine TiltUntil(Driver& d, std::function<bool()> done, int steps, float step, bool* reached);
/// Tilts the view down a little at a time until `button` shows, or gives up after `steps`.
ember::Routine LookDownUntil(Driver& d, const ember::Object& button, int steps);
/// Drags the view back up (or down) until it looks level.
ember::Routine LevelView(Driver& d, ember::kits::FirstPersonController* walker);
/// Waits while the opening cut-scene plays (the first play only).
ember::Routine WatchOpening(Driver& d);

}  // namespace emberwood::autoplay
