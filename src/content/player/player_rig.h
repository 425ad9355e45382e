#pragma once
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace ember {
class Camera;
namespace kits {
class FirstPersonController;
class InteractionManager;
class TouchControls;
}  // namespace kits
}  // namespace ember

namespace ember::player {

/// The player's body and eyes: a capsule that walks, a head that looks.
struct PlayerRig {
  Ref<Object> root;
  Ref<Object> head;
  Ref<Camera> camera;
  Ref<kits::TouchControls> controls;
  Ref<kits::FirstPersonController> controller;
  Ref<kits::InteractionManager> interaction;
};

/// Stands the player at `spawn` (on the ground) looking along `yaw` degrees.
PlayerRig BuildPlayerRig(World& world, const glm::vec3& spawn, float yaw);

/// The touch stick, the jump button and the aiming dot over the view.
void BuildPlayHud(World& world, const PlayerRig& rig);

}  // namespace ember::player
