#pragma once
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace ember {
class Camera;
namespace kits {
class FirstPersonController;
class Hand;
class InteractionManager;
class Inventory;
class TouchControls;
}  // namespace kits
}  // namespace ember
class GameManager;
class playerData;

namespace ember::player {

/// The player's body and eyes: a capsule that walks, a head that looks.
struct PlayerRig {
  Ref<Object> root;
  Ref<Object> head;
  Ref<Camera> camera;
  Ref<kits::TouchControls> controls;
  Ref<kits::FirstPersonController> controller;
  Ref<kits::InteractionManager> interaction;
  Ref<playerData> hands;  // what the player holds, in front of the camera
  Ref<kits::Hand> hand;   // the free hand: objects of the world picked up, examined, put back
  Ref<kits::Inventory> inventory;
};

/// Stands the player at `spawn` (on the ground) looking along `yaw` degrees.
PlayerRig BuildPlayerRig(World& world, const glm::vec3& spawn, float yaw);

/// The touch stick, the jump button and the aiming dot over the view.
void BuildPlayHud(World& world, const PlayerRig& rig);

/// The rig's part of the game HUD (attack, item bar, slot panels, bullet
/// counter, interaction label) and its gun table, bound to the hub.
void BuildRigHud(World& world, GameManager& hub, const PlayerRig& rig);

}  // namespace ember::player
