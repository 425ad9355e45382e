/*
 * Drives a first-person rig with injected touches and keys and checks how it walks, looks, jumps
 * and chooses what to use. Each test builds the same Rig: a player at the origin with the eye at
 * 1.6, and a crate straight ahead at eye height. TouchControls feeds both the controller, which
 * moves and turns the player, and the manager, which aims through the head's camera. Injected
 * input shows its effect once frames have run, so the checks come after Frames or Advance.
 */
#include "engine/input/input.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/touch_controls.h"
#include "support/test_world.h"

namespace ember::kits {
namespace {

/// A floor, a player rig on it and a crate 2 m ahead.
struct Rig {
  FirstPersonController* controller = nullptr;
  InteractionManager* interaction = nullptr;
  Interactable* crate = nullptr;
  TouchControls* controls = nullptr;
  Object* player = nullptr;

  explicit Rig(test::TestWorld& t) {
    t->Get<Input>().SetScreenSize({1000, 500});
    // Everything is wired up before EndBuild, since the controller and the manager are given their
    // head, camera and controls only after they have been added.
    t->BeginBuild();
    Object& floor = t->CreateObject("Floor");
    floor.layer = Layers::Ground;
    floor.AddComponent<BoxCollider>().size = {100, 1, 100};
    // The floor is 1 m thick and centred at -0.5, so its top lies at y = 0, the height the walk
    // and the jump are compared with.
    floor.transform.SetPosition({0, -0.5f, 0});

    player = &t->CreateObject("Player");
    player->layer = Layers::Player;
    player->AddComponent<CharacterMover>();
    auto& controls = player->AddComponent<TouchControls>();
    this->controls = &controls;
    controller = &player->AddComponent<FirstPersonController>();
    Object& head = t->CreateObject("Head", player);
    head.transform.SetLocalPosition({0, 1.6f, 0});
    auto& camera = head.AddComponent<Camera>();
    controller->head = head;
    controller->controls = controls;
    interaction = &player->AddComponent<InteractionManager>();
    interaction->camera = camera;
    interaction->controls = controls;

    Object& box = t->CreateObject("Crate");
    box.transform.SetPosition({0, 1.6f, 2});
    box.AddComponent<BoxCollider>().size = {0.6f, 0.6f, 0.6f};
    box.AddComponent<MeshRenderer>();
    crate = &box.AddComponent<Interactable>();
    t->EndBuild();
    t.Frames(2);
  }
};

TEST(FirstPerson, StickWalksAndASecondFingerLooksAtTheSameTime) {
  test::TestWorld t;
  Rig rig(t);
  // Starting at z = -10 keeps the one second walk clear of the crate at z = 2.
  rig.player->transform.SetPosition({0, 0, -10});
  t.Frames(1);
  Input& input = t->Get<Input>();
  input.InjectTouchDown(1, {200, 300});  // left: the stick
  input.InjectTouchDown(2, {700, 250});  // right: the look
  t.Frames(1);
  // Screen y grows downwards, so going from 300 to 200 pushes the stick forward.
  input.InjectTouchMove(1, {200, 200});  // push the stick fully forward
  t.Advance(1.0f);
  const glm::vec3 walked = rig.player->transform.Position();
  EXPECT_NEAR(walked.z, -10 + rig.controller->walkSpeed, 0.4f);
  EXPECT_NEAR(walked.x, 0, 0.05f);
  EXPECT_NEAR(walked.y, 0, 0.05f);  // stays on the floor

  input.InjectTouchMove(2, {800, 250});  // drag right: turn right
  t.Frames(1);
  // The drag is measured against the screen's height: 100 of 500 pixels turn the view by a fifth
  // of touchLookDegrees.
  EXPECT_NEAR(rig.controller->Yaw(), 100.0f / 500 * TouchControls{}.touchLookDegrees, 0.01f);
  input.InjectTouchUp(1, {200, 200});
  input.InjectTouchUp(2, {800, 250});
  t.Frames(2);
  const glm::vec3 still = rig.player->transform.Position();
  t.Advance(0.5f);
  EXPECT_NEAR(glm::distance(still, rig.player->transform.Position()), 0, 0.01f);
}

TEST(FirstPerson, AFingerThatLandsOnAButtonIsNotTheStick) {
  test::TestWorld t;
  Rig rig(t);
  t->BeginBuild();
  Object& hud = t->CreateObject("Hud");
  hud.AddComponent<Canvas>();
  hud.AddComponent<UiRect>();
  Object& jump = t->CreateObject("Jump", &hud);
  // The button sits at the lower left, where a finger would otherwise take the stick and the drag
  // below would walk the player.
  jump.AddComponent<UiRect>().Anchor({0, 1}, {100, -100}, {200, 200});
  jump.AddComponent<Image>();
  int clicks = 0;
  jump.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  t->EndBuild();
  t.Frames(1);
  Input& input = t->Get<Input>();
  const glm::vec2 onButton = jump.GetComponent<UiRect>()->DrawnRect().Center();
  input.InjectTouchDown(5, onButton);
  t.Frames(1);
  input.InjectTouchMove(5, onButton + glm::vec2(0, -40));
  t.Advance(0.5f);
  input.InjectTouchUp(5, onButton);
  t.Frames(2);
  EXPECT_FALSE(rig.controls->StickActive());
  EXPECT_NEAR(rig.player->transform.Position().z, 0, 0.01f);
  EXPECT_EQ(clicks, 1);
}

TEST(FirstPerson, FrozenIgnoresTheStickAndLookAtTurnsTheView) {
  test::TestWorld t;
  Rig rig(t);
  rig.controller->SetFrozen(true);
  t->Get<Input>().InjectKeyDown(Key::W);
  t.Advance(0.5f);
  EXPECT_NEAR(rig.player->transform.Position().z, 0, 0.01f);
  // The target is level with the eye and 10 m to the right, so pitch is 0 and yaw is 90: yaw grows
  // from +z towards +x. The controller is still frozen, which stops the player's own input but not
  // this call.
  rig.controller->LookAtPosition(rig.player->transform.Position() + glm::vec3(10, 1.6f, 0));
  EXPECT_NEAR(rig.controller->Yaw(), 90, 0.01f);
  EXPECT_NEAR(rig.controller->Pitch(), 0, 0.01f);
}

TEST(FirstPerson, JumpLeavesTheGroundAndLandsAgain) {
  test::TestWorld t;
  Rig rig(t);
  rig.controller->Jump();
  t.Advance(0.2f);
  EXPECT_GT(rig.player->transform.Position().y, 0.3f);
  t.Advance(1.5f);
  EXPECT_NEAR(rig.player->transform.Position().y, 0, 0.05f);
  EXPECT_TRUE(rig.controller->Grounded());
}

TEST(Interaction, AimedWithinRangeIsHighlightedAndUsable) {
  test::TestWorld t;
  Rig rig(t);
  int used = 0;
  // The sum grows only when the event hands over the crate's own object.
  rig.crate->onInteract.AddListener([&](Object& o) { used += o.Name() == "Crate"; });
  t.Frames(1);
  EXPECT_EQ(rig.interaction->Current(), rig.crate);
  EXPECT_TRUE(rig.crate->Owner().GetComponent<MeshRenderer>()->outline);
  t->Get<Input>().InjectKeyDown(Key::E);
  t.Frames(1);
  EXPECT_EQ(used, 1);

  // The crate's near face is 2 - 0.3 = 1.7 m from the eye, beyond a range of 1 and within the 3
  // set further down.
  rig.interaction->interactionRange = 1;  // the crate is 2 m away now out of reach
  t.Frames(1);
  EXPECT_EQ(rig.interaction->Current(), nullptr);
  EXPECT_FALSE(rig.crate->Owner().GetComponent<MeshRenderer>()->outline);
  EXPECT_EQ(rig.interaction->LastFrame().aimed, rig.crate);  // still seen, for the game's rules

  rig.interaction->interactionRange = 3;
  // The crate is in range again, so it is this rule alone that keeps it from becoming current.
  rig.interaction->allow = [](const InteractionManager::Frame&, Interactable&) { return false; };
  t.Frames(1);
  EXPECT_EQ(rig.interaction->Current(), nullptr);
}

}  // namespace
}  // namespace ember::kits
