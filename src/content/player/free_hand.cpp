#include "content/player/free_hand.h"

#include "content/player/hand_models.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/touch_controls.h"

namespace ember::player {

void BuildFreeHand(World& world, Object& body, Object& eye, kits::FirstPersonController& controller,
                   kits::TouchControls& controls, kits::InteractionManager& interaction, PlayerRig& rig) {
  // Low and to the right, as one carries a thing to look where one goes; examined
  // objects come up to the middle of the view, a forearm away.
  Object& hold = world.CreateObject("HoldPoint", &eye);
  hold.layer = Layers::Hand;
  hold.transform.SetLocalPosition({0.19f, -0.15f, 0.5f});
  hold.transform.SetLocalEulerAngles({0, -18, 0});
  Object& examine = world.CreateObject("ExaminePoint", &eye);
  examine.layer = Layers::Hand;
  examine.transform.SetLocalPosition({0, -0.02f, 0.42f});

  // The fist that grips the carried object; the hand puts it beside what it holds.
  Object& fist = world.CreateObject("HoldingHand", &hold);
  fist.layer = Layers::Hand;
  fist.transform.SetLocalEulerAngles({-12, 0, 0});
  auto& r = fist.AddComponent<MeshRenderer>();
  r.mesh = std::make_shared<Mesh>(HandModel(), "HoldingHand");
  r.material = std::make_shared<Material>();
  r.material->name = "HandHeld";
  r.material->castShadows = false;
  r.overlay = true;
  r.castShadows = false;
  r.receiveShadows = false;
  fist.SetActive(false);

  auto& hand = body.AddComponent<kits::Hand>();
  hand.holdPoint = hold;
  hand.examinePoint = examine;
  hand.handModel = fist;
  hand.controller = controller;
  hand.controls = controls;
  auto& inventory = body.AddComponent<kits::Inventory>();
  inventory.hand = hand;
  interaction.hand = hand;
  interaction.inventory = inventory;
  rig.hand = hand;
  rig.inventory = inventory;
}

}  // namespace ember::player
