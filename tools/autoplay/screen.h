#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/icon.h"

namespace ember {
class Button;
}

namespace emberwood::autoplay {

/// What a player sees on the screen, as scripts look for it.
/// The shown object named `name`, searched from the roots; null when none is shown.
ember::Object* FindShown(ember::World& world, const std::string& name);
/// The shown, interactable button that carries `icon`; null when none.
ember::Button* FindIconButton(ember::World& world, ember::Icon icon);
/// Every button a finger could press now: shown, interactable, on the screen.
std::vector<ember::Button*> PressableButtons(ember::World& world);
/// The middle of an element as drawn, as shares of the screen (0..1).
glm::vec2 ShareOf(ember::World& world, const ember::Object& element);

}  // namespace emberwood::autoplay
