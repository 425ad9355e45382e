#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/icon.h"

namespace ember::kits {
class FirstPersonController;
}

namespace emberwood::autoplay {

class Driver;

// What a player's thumbs do in the forest, shared by the scripts: the left
// thumb holds the stick, the right one drags the view. Positions are shares
// of the screen.
inline constexpr int kStickFinger = 1, kLookFinger = 2;
inline constexpr glm::vec2 kStickHome{0.18f, 0.72f};
inline constexpr glm::vec2 kLookHome{0.72f, 0.5f};

/// Where an element of the interface is drawn, as shares of the screen.
glm::vec2 ShareOf(Driver& d, const ember::Object& element);
/// Degrees of heading from one point toward another, as the player's yaw counts them.
float YawTo(glm::vec3 from, glm::vec3 to);
float FlatDistance(glm::vec3 a, glm::vec3 b);
/// A point `radius` metres from the camp's fire on a bearing (degrees from +z towards +x).
glm::vec3 OnBearing(float degrees, float radius);

/// Steers the view toward `target` and walks with the stick until within
/// `near` metres; turns on the spot when far off course, and stops when
/// something holds the player up.
ember::Routine WalkTo(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target, float near);
/// Turns the view onto `target` (heading only) without walking.
ember::Routine Face(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target);
/// Drags the view slowly down (or up when `step` is negative) until `done`
/// holds or the view has moved `steps` times; sets `reached`.
ember::Routine TiltUntil(Driver& d, std::function<bool()> done, int steps, float step, bool* reached);
/// Drags the view back up (or down) until it looks level.
ember::Routine LevelView(Driver& d, ember::kits::FirstPersonController* walker);
/// Waits while the opening cut-scene plays (the first play only).
ember::Routine WatchOpening(Driver& d);

// --- the interface by touch ---
/// The shown element of that name, anywhere in the world; null when none is shown.
ember::Object* FindShown(ember::World& world, const std::string& name);
/// The shown button that carries `icon`.
ember::Object* FindIcon(ember::World& world, ember::Icon icon);
/// Taps the middle of an element as drawn; `done` is false when it has no box.
ember::Routine TapObject(Driver& d, ember::Object* target, bool* done);
/// Taps the middle of a shown element, found by name; fails the script when
/// none shows within 5 s. Names come as plain pointers: no string temporary sits in a co_await.
ember::Routine TapOn(Driver& d, const char* label, bool* done);
/// Waits for a scene; fails the script when it does not come.
ember::Routine WaitScene(Driver& d, const char* sceneName, float seconds, bool* reached);
/// From the launch into the forest as a player goes: the main menu (past its
/// first-entry screen when it shows), play, the first level and its start.
/// `shot` names the picture of the menu.
ember::Routine PlayFromMenu(Driver& d, const char* shot, bool* reached);

}  // namespace emberwood::autoplay
