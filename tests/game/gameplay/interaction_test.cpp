/*
 * Checks how things around the player respond: trigger zones that move doors, stir bats or show a
 * hint, an outline that pulses, and the rules for using, holding and storing objects. The door and
 * bat tests put a Zone in a bare world and set its visitor down inside or outside it. The hint and
 * the rules need a RigScene, which brings a first-person rig and the hub whose flags and buttons
 * they consult. Contacts, the object in view and the label are renewed as frames run, so a change
 * is followed by frames before it is checked.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gameplay/interaction_rules.h"
#include "game/gameplay/object_trigger.h"
#include "game/gameplay/outline_animation.h"
#include "game/gameplay/player_ui.h"
#include "game/gameplay/put_in_inventory_eveent.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/put_back_place.h"
#include "support/rig_scene.h"

namespace ember::test {
namespace {

// One state without a clip is enough, because the tests read the Open and Close parameters and
// never a pose.
std::shared_ptr<AnimatorController> DoorController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Open").AddBool("Close");
  c->AddState("Shut", nullptr);
  return c;
}

/// A trigger zone at x = 0 and a visitor tagged `tag` waiting beside it.
struct Zone {
  // Held by reference, so the world has to outlive the zone.
  TestWorld& t;
  ObjectTrigger* zone = nullptr;
  Animator* door = nullptr;
  Object* visitor = nullptr;

  Zone(TestWorld& world, const char* tag) : t(world) {
    // Everything is put together inside one build block, so the door's controller and the zone's
    // anim are set by the time it ends.
    t->BeginBuild();
    Object& z = t->CreateObject("Zone");
    auto& box = z.AddComponent<BoxCollider>();
    box.isTrigger = true;
    // The zone reaches from -1 to 1 on each axis. The visitor's half-metre box at x = 5 begins at
    // 4.75, so the two are apart until Walk(0).
    box.size = glm::vec3(2);
    door = &z.AddComponent<Animator>();
    door->controller = DoorController();
    zone = &z.AddComponent<ObjectTrigger>();
    zone->anim = *door;
    visitor = &t->CreateObject("Visitor");
    visitor->tag = tag;
    visitor->transform.SetPosition({5, 0, 0});
    visitor->AddComponent<BoxCollider>().size = glm::vec3(0.5f);
    t->EndBuild();
    t.Frames(2);
  }
  // Sets the visitor down at x without crossing the space between, then runs one frame so that the
  // contact can register.
  void Walk(float x) {
    visitor->transform.SetPosition({x, 0, 0});
    t.Frames(1);
  }
};

TEST(ObjectTrigger, ADoorOpensWhileSomeoneStaysAndClosesWhenTheyLeave) {
  for (const char* who : {"Player", "Ai"}) {
    SCOPED_TRACE(who);
    TestWorld t;
    Zone z(t, who);
    z.zone->IsDoor = true;
    z.Walk(0);
    EXPECT_FALSE(z.door->GetBool("Open"));  // entering alone opens nothing
    // Open is raised by staying in the zone, which is noticed in the frames after the one of
    // entry.
    t.Frames(2);
    EXPECT_TRUE(z.door->GetBool("Open"));
    z.Walk(5);
    t.Frames(1);
    EXPECT_FALSE(z.door->GetBool("Open"));
  }
}

TEST(ObjectTrigger, AFenceGateFollowsThePlayerAndIgnoresOthers) {
  for (const char* who : {"Player", "Untagged"}) {
    SCOPED_TRACE(who);
    TestWorld t;
    Zone z(t, who);
    z.zone->isFenceDoor = true;
    z.Walk(0);
    t.Frames(1);
    const bool player = std::string(who) == "Player";
    // A fence gate uses both flags. With the player inside, Open is up and Close is down; leaving
    // swaps them. For an untagged visitor both stay down throughout.
    EXPECT_EQ(z.door->GetBool("Open"), player);
    EXPECT_EQ(z.door->GetBool("Close"), false);
    z.Walk(5);
    t.Frames(1);
    EXPECT_FALSE(z.door->GetBool("Open"));
    EXPECT_EQ(z.door->GetBool("Close"), player);
  }
}

TEST(ObjectTrigger, BatsFlyOnceAndSettleAfterThreeSeconds) {
  TestWorld t;
  Zone z(t, "Player");
  z.zone->IsBat = true;
  Object& bats = t->CreateObject("Bats");
  auto& flock = bats.AddComponent<ParticleSystem>();
  // Silent at the start, so that any emission seen later was started by the zone.
  flock.playOnAwake = false;
  z.zone->batparticle = flock;
  t.Frames(1);
  z.Walk(0);
  t.Frames(1);
  EXPECT_TRUE(flock.IsEmitting());
  // The zone switches off its own collider when it fires, so walking in again cannot set it off a
  // second time.
  EXPECT_FALSE(z.zone->GetComponent<BoxCollider>()->Enabled());
  // The bats still fly about 2.8 s after they were stirred; the 0.3 s that follow carry the clock
  // past three seconds.
  t.Advance(2.8f);
  EXPECT_TRUE(flock.IsEmitting());
  t.Advance(0.3f);
  EXPECT_FALSE(flock.IsEmitting());
}

TEST(ObjectTrigger, TheAxeHintShowsOnlyDuringATutorialWithTheAxeAway) {
  struct Case {
    bool tutorial, crafting, axeInHand, hint;
  };
  // The fields are tutorial, crafting, axe in hand and the expected hint. Either tutorial flag is
  // enough to show the hint, and an axe already in hand cancels it.
  const Case cases[] = {
      {true, false, false, true}, {false, true, false, true}, {false, false, false, false}, {true, false, true, false}};
  for (const Case& c : cases) {
    RigScene s;
    s.hub->IsTutorial = c.tutorial;
    s.hub->CraftingTutorial = c.crafting;
    if (c.axeInHand) s.hands().axe->SetActive(true);
    // Children are counted from zero, so this is the third one, which serves as the hint. The
    // asserts end the test early if it is missing or already showing.
    Object* third = s.hub->AxeToggleBtn->Child(2);
    ASSERT_NE(third, nullptr);
    ASSERT_FALSE(third->ActiveSelf());
    Zone z(s.t, "Player");
    z.zone->IsHandAxeTrigger = true;
    z.Walk(0);
    EXPECT_EQ(third->ActiveSelf(), c.hint);
    // The zone's object goes inactive once it has shown the hint. When the conditions are not met
    // it stays active, so a later visit can still bring the hint up.
    EXPECT_EQ(z.zone->Owner().ActiveSelf(), !c.hint);
  }
}

TEST(OutlineAnimation, PulsesFromOneToFiveAndBackInEightSeconds) {
  TestWorld t;
  Object& o = t->CreateObject("Table");
  auto& outline = o.AddComponent<MeshRenderer>();
  o.AddComponent<OutlineAnimation>();
  t.Frames(1);
  // Samples at 2, 4, 6 and 8 s of a cycle that begins at 1: halfway up, at the top, halfway down
  // and back at the start. The width changes by one unit a second on average, so a 0.05 s step is
  // worth about 0.05, well within the tolerance.
  const float widths[] = {3, 5, 3, 1};
  for (float expected : widths) {
    t.Advance(2, 0.05f);
    EXPECT_NEAR(outline.outlineWidth, expected, 0.1f);
  }
}

TEST(InteractionRules, WithTheMagnifierNothingCanBeUsedAndTheLabelSaysWhy) {
  RigScene s;
  Object& crate = s.t->CreateObject("Crate");
  // At eye height and straight ahead, so the rig has the crate in view without turning.
  crate.transform.SetPosition({0, 1.62f, 1.8f});
  crate.AddComponent<BoxCollider>().size = glm::vec3(0.6f);
  crate.AddComponent<kits::Interactable>();
  s.t.Frames(3);
  EXPECT_NE(s.rig.interaction->Current(), nullptr);
  EXPECT_TRUE(s.hub->InteractButton->ActiveSelf());
  int used = 0;
  crate.GetComponent<kits::Interactable>()->onInteract.AddListener([&used](Object&) { ++used; });
  // The click goes to the button and not to the crate, so the count also shows that the button
  // acts on whatever is in view.
  s.hub->InteractButton->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(used, 1);

  s.hub->HaveScanner = true;
  s.t.Advance(0.6f);
  EXPECT_EQ(s.rig.interaction->Current(), nullptr);
  EXPECT_FALSE(s.hub->InteractButton->ActiveSelf());
  const Text& label = *s.hub->Pu->IntereactionLable;
  EXPECT_EQ(label.text, "You Need Hand to Interact with the Object");
  EXPECT_EQ(label.color, Color(1, 0, 0, 1));
  // The label appears by growing, so the right text alone would not prove that it can be seen.
  EXPECT_GT(label.Owner().transform.LocalScale().x, 0.5f);

  // Lowering the flag is enough: the crate becomes usable again although neither it nor the player
  // has moved.
  s.hub->HaveScanner = false;
  s.t.Advance(0.6f);
  EXPECT_NE(s.rig.interaction->Current(), nullptr);
  EXPECT_EQ(label.text, "");
}

TEST(InteractionRules, WhatIsHeldBlocksUseAndShowsItsPutBackButtonAndStoringRunsItsEvent) {
  RigScene s;
  s.t->BeginBuild();
  Object& button = s.t->CreateObject("PutBackBtn");
  button.SetActive(false);
  s.hub->PutBackBtn = button;
  Object& crate = s.t->CreateObject("Crate");
  crate.transform.SetPosition({0, 1.62f, 1.8f});
  crate.AddComponent<BoxCollider>().size = glm::vec3(0.6f);
  crate.AddComponent<kits::Interactable>();
  Object& shelf = s.t->CreateObject("Shelf");
  // Off to the right of the line to the crate, so the shelf comes into view only when the player
  // turns towards it.
  shelf.transform.SetPosition({1.5f, 1.62f, 1.5f});
  auto& zone = shelf.AddComponent<BoxCollider>();
  zone.size = glm::vec3(0.4f);
  zone.isTrigger = true;
  auto& place = shelf.AddComponent<kits::PutBackPlace>();
  auto item = [&](const char* name) -> kits::InventoryItem& {
    Object& o = s.t->CreateObject(name);
    // Low and to the left, out of the line of sight. The test hands these items to the hand
    // directly.
    o.transform.SetPosition({-1, 0.1f, 0.5f});
    o.AddComponent<BoxCollider>().size = glm::vec3(0.2f);
    return o.AddComponent<kits::InventoryItem>();
  };
  kits::InventoryItem& jar = item("Jar");
  jar.putBackPlace = place;
  kits::InventoryItem& note = item("Note");
  int stored = 0;
  note.Owner().AddComponent<PutInInventoryEveent>().PutInInventoryEvent.AddListener([&stored] { ++stored; });
  s.t->EndBuild();
  s.t.Frames(2);
  s.hub->interactionmanageer = s.rig.interaction;  // as a level's start hands it over
  kits::Hand& hand = *s.rig.hand;

  ASSERT_TRUE(hand.PickUp(jar));
  s.t.Advance(0.6f);
  EXPECT_EQ(s.rig.interaction->Current(), nullptr);
  const Text& label = *s.hub->Pu->IntereactionLable;
  EXPECT_EQ(label.text, "You Need To Empty Your Hand To Interact with this Object");
  EXPECT_EQ(label.color, Color(1, 0, 0, 1));
  // Hidden although the jar has a put-back place: the player still faces the crate, and the button
  // waits until that place is in view.
  EXPECT_FALSE(button.ActiveSelf());

  s.rig.controller->LookAtPosition(shelf.transform.Position());
  s.t.Frames(2);
  EXPECT_TRUE(button.ActiveSelf());
  EXPECT_EQ(label.text, "") << "a put-back place is no interactable";
  s.hub->PutbackObj();
  // The button goes at once, while the jar is still on its way to the shelf.
  EXPECT_FALSE(button.ActiveSelf());
  EXPECT_TRUE(s.t.Logged("WE  PUT IT NOW"));
  EXPECT_TRUE(hand.Docking());
  s.t.Advance(place.dockTime + 0.2f);
  EXPECT_TRUE(jar.Docked());
  EXPECT_FALSE(button.ActiveSelf()) << "an empty hand has nothing to put back";

  ASSERT_TRUE(hand.PickUp(note));
  // Storing runs through the rules component, which fires the item's own event once and reports
  // success by its return value.
  ASSERT_TRUE(s.rig.root->GetComponent<InteractionRules>()->PutInInventoryClick());
  EXPECT_EQ(stored, 1);
  EXPECT_TRUE(s.rig.inventory->Contains(note));
}

}  // namespace
}  // namespace ember::test
