/*
 * Builds the player as a chain of objects, body, head and camera, and wires the components on them
 * to each other. Input, movement and interaction are created first because the hand builders take
 * them as arguments, and footsteps are added last. The finished PlayerRig is a set of Refs through
 * which the HUD and level builders reach these parts.
 */
#include "content/player/player_rig.h"

#include "content/player/free_hand.h"
#include "content/player/hand_items.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_mover.h"
#include "engine/render/camera.h"
#include "game/gameplay/inteeraction_manager.h"
#include "game/gameplay/interaction_rules.h"
#include "game/gameplay/player_data.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/footsteps.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/touch_controls.h"

namespace ember::player {
namespace {
constexpr float kEyeHeight = 1.62f;  // metres above the feet
}

PlayerRig BuildPlayerRig(World& world, const glm::vec3& spawn, float yaw) {
  PlayerRig rig;
  Object& root = world.CreateObject("Player");
  root.tag = "Player";
  root.layer = Layers::Player;
  root.transform.SetPosition(spawn);
  root.transform.SetEulerAngles({0, yaw, 0});
  root.AddComponent<CharacterMover>();
  // These references stay in use while more components are added to the same object, so components
  // must keep their address as the object grows.
  auto& controls = root.AddComponent<kits::TouchControls>();
  auto& controller = root.AddComponent<kits::FirstPersonController>();

  Object& head = world.CreateObject("Head", &root);
  head.transform.SetLocalPosition({0, kEyeHeight, 0});
  Object& eye = world.CreateObject("Main Camera", &head);
  eye.tag = "MainCamera";
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 62;
  camera.nearClip = 0.08f;
  camera.farClip = 130;  // just past the fog's end: nothing fully fogged is drawn
  eye.AddComponent<AudioListener>();

  controller.head = head;
  controller.controls = controls;
  controller.smoothLook = true;

  auto& interaction = root.AddComponent<kits::InteractionManager>();
  interaction.camera = camera;
  interaction.controls = controls;
  interaction.controller = controller;
  root.AddComponent<InteeractionManager>();
  root.AddComponent<InteractionRules>().manager = interaction;
  RegisterShotTrail(world);
  rig.hands = BuildHandItems(world, root, eye, camera);
  // Of the rig, only `hands` is set at this point; root, head, camera and the rest are filled in
  // below. Whatever runs in here has to take those from the separate arguments.
  BuildFreeHand(world, root, eye, controller, controls, interaction, rig);

  auto& steps = root.AddComponent<kits::Footsteps>();
  auto& feet = root.AddComponent<AudioSource>();
  // The steps are the listener's own, so they play flat, without position or distance.
  feet.spatialBlend = 0;
  feet.priority = 1;
  steps.walker = controller;
  steps.source = feet;
  // Loads FootstepGrass0 to FootstepGrass3; the loop bound has to match the clips that exist under
  // those names.
  for (int i = 0; i < 4; ++i)
    steps.clips.push_back(world.resources.Get<AudioClip>("FootstepGrass" + std::to_string(i)));

  rig.root = root;
  rig.head = head;
  rig.camera = camera;
  rig.controls = controls;
  rig.controller = controller;
  rig.interaction = interaction;
  return rig;
}

}  // namespace ember::player
