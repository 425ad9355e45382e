/*
 * Checks eating, cooking and fishing on a hub whose rig has meat and a rod in its hands.
 * HandsScene builds the objects during the hub's setup, hidden until a test raises a hand, and the
 * tests call the hub's actions directly. Meat lives in two stored keys, the count "Flesh" and the
 * flag "CookedMeat", which must agree with the hub's fields and the models shown. Fishing is a
 * timed sequence from entering a spot to casting, catching and the spot's return, so its checks
 * sit just before and after each step.
 */
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/gameplay/object_trigger.h"
#include "game/gameplay/player_data.h"
#include "support/hub_scene.h"

namespace ember {
namespace {

/// The hub scene with the meat and the rod in the rig's hands.
struct HandsScene {
  // Belongs to the test, which must declare it before this struct. The references below are bound
  // in the order of declaration, so hub, rig and player have to stay after scene.
  test::TestWorld& t;
  test::HubScene scene;
  GameManager& hub;
  playerData& rig;
  Object& player;

  explicit HandsScene(test::TestWorld& world, int flesh = 0)
      : t(world),
        scene(world, {.facade = false,
                      .prefs = [flesh](Prefs& p) { p.SetInt("Flesh", flesh); },
                      .setup = [](GameManager& hub) { Hands(hub); }}),
        hub(scene.hub()),
        rig(*hub.pf),
        player(*world->Find("Player")) {}

  // Static because it is handed to scene's constructor, when hub, rig and player are not yet
  // bound; it works on the hub it is given.
  static void Hands(GameManager& hub) {
    World& w = hub.GetWorld();
    auto& rig = *w.FindObjectOfType<playerData>();
    Object& body = rig.Owner();
    rig.HandWithFlesh = w.CreateObject("HandWithFlesh", &body);
    rig.RawFleshInHand = w.CreateObject("Raw", rig.HandWithFlesh.Get());
    rig.CookedFleshInHand = w.CreateObject("Cooked", rig.HandWithFlesh.Get());
    rig.HandWithFishRod = w.CreateObject("HandWithFishRod", &body);
    rig.RodHook = w.CreateObject("RodHook", rig.HandWithFishRod.Get());
    for (Ref<Object>* hand : {&rig.HandWithFlesh, &rig.HandWithFishRod}) {
      (*hand)->SetActive(false);
      // Lists the hand among the rig's items, next to its own field.
      rig.AllItemsInHands.push_back(*hand);
    }
    hub.FleshToggleBtn = w.CreateObject("FleshToggleBtn");
    hub.FleshCounter = w.CreateObject("FleshCounter").AddComponent<Text>();
    hub.PlayerUiCanvas = w.CreateObject("PlayerUiCanvas");
    for (Ref<Object>* button : {&hub.StartFishBtn, &hub.CatchFishBtn, &hub.FishroadError}) {
      *button = w.CreateObject("Button");
      (*button)->SetActive(false);
    }
    hub.FishObj = "Fish";
    // An empty template is enough: the tests look for the spawned copy by its name, "Fish
    // (Clone)", and its position.
    w.templates.Add("Fish", [](Object&) {});
  }
};

TEST(Food, WhatIsEatenFillsTheStomachByKind) {
  struct Case {
    const char* name;
    bool cooked;  // for the meat in hand
    float gain;
  };
  for (const Case& c : {Case{"Fish (Clone)", false, 30}, Case{"Apple", false, 15}}) {
    SCOPED_TRACE(c.name);
    test::TestWorld t;
    HandsScene s(t);
    // Starting from 40, even the largest gain of 50 ends at 90, below a full stomach of 100, so no
    // upper limit can hide a wrong gain.
    s.hub.CurrentHunger = 40;
    Object& food = t->CreateObject(c.name);
    s.hub.Eat(food);
    // The eaten object is looked for a frame later, once its removal has taken effect.
    t.Frames(1);
    EXPECT_EQ(s.hub.CurrentHunger, 40 + c.gain);
    EXPECT_EQ(t->Find(c.name), nullptr) << "eaten food is gone";
  }
  for (const Case& c : {Case{"raw meat", false, 30}, Case{"cooked meat", true, 50}}) {
    SCOPED_TRACE(c.name);
    test::TestWorld t;
    // Two pieces, so that one is left after eating and the hand still has something to show.
    HandsScene s(t, 2);
    s.hub.CurrentHunger = 40;
    // Must come before cooking, which does nothing while the meat is not in hand.
    s.rig.HandWithFlesh->SetActive(true);
    if (c.cooked) s.hub.TryCookMeat();
    s.hub.EatFleshInHand();
    EXPECT_EQ(s.hub.CurrentHunger, 40 + c.gain);
    EXPECT_EQ(s.hub.TotalFleshInInventory, 1);
    EXPECT_EQ(s.scene.prefs().GetInt("Flesh"), 1);
    EXPECT_EQ(s.hub.FleshCounter->text, "1");
    // The cooked mark goes with the piece that was eaten, so the next one has to be cooked again.
    EXPECT_EQ(s.scene.prefs().GetInt("CookedMeat"), 0);
    EXPECT_TRUE(s.rig.RawFleshInHand->ActiveSelf()) << "the next piece in hand is raw";
    EXPECT_FALSE(s.rig.CookedFleshInHand->ActiveSelf());
  }
}

TEST(Food, CookingNeedsRawMeatInHandAndHappensOnce) {
  test::TestWorld t;
  HandsScene s(t, 1);
  Prefs& store = s.scene.prefs();
  s.hub.TryCookMeat();
  EXPECT_EQ(store.GetInt("CookedMeat"), 0) << "meat in the bag does not cook";
  s.rig.HandWithFlesh->SetActive(true);
  s.hub.TryCookMeat();
  EXPECT_EQ(store.GetInt("CookedMeat"), 1);
  EXPECT_TRUE(s.rig.CookedFleshInHand->ActiveSelf());
  EXPECT_FALSE(s.rig.RawFleshInHand->ActiveSelf());
  s.rig.CookedFleshInHand->SetActive(false);  // a second cook would show it again
  s.hub.TryCookMeat();
  EXPECT_FALSE(s.rig.CookedFleshInHand->ActiveSelf());

  // The last piece eaten takes the meat button away and lowers the hand.
  s.hub.EatFleshInHand();
  EXPECT_EQ(s.hub.TotalFleshInInventory, 0);
  EXPECT_FALSE(s.hub.FleshToggleBtn->ActiveSelf());
  // Lowering takes time, so the hand is checked a second later, while the count and the button
  // changed at once.
  t.Advance(1);
  EXPECT_FALSE(s.rig.HandWithFlesh->ActiveSelf());
  const float hunger = s.hub.CurrentHunger;
  s.hub.EatFleshInHand();
  EXPECT_EQ(s.hub.CurrentHunger, hunger) << "nothing to eat";
}

TEST(Fishing, ASpotWithTheRodCastsWaitsAndLandsAFish) {
  test::TestWorld t;
  HandsScene s(t);
  GameManager& hub = s.hub;
  Object& zone = t->CreateObject("FishingSpot");
  auto& spot = zone.AddComponent<ObjectTrigger>();
  spot.IsFishing = true;
  spot.FishingPos = t->CreateObject("HookPos");
  // The hook's target, the fish's landing place and the hook's home are different points, so each
  // move can be told apart.
  spot.FishingPos->transform.SetPosition({0, 0, 12});
  spot.FishDropPos = t->CreateObject("DropPos");
  spot.FishDropPos->transform.SetPosition({1, 0, 2});
  spot.FishLookAtPos = t->CreateObject("LookPos");
  s.player.tag = "Player";
  auto& body = s.player.AddComponent<BoxCollider>();
  t.Frames(1);

  // Without the rod in hand the spot only says so.
  spot.OnTriggerEnter(body);
  EXPECT_TRUE(hub.FishroadError->ActiveSelf());
  EXPECT_FALSE(hub.CurrentFishingSpot);
  // With no current spot the call must start nothing; 8 s is longer than the 6 s a real cast needs
  // to offer the catch.
  hub.StartFishing();
  t.Advance(8);
  EXPECT_FALSE(hub.CatchFishBtn->ActiveSelf());

  s.rig.HandWithFishRod->SetActive(true);
  // The trigger is called directly, so the test does not depend on physics contacts.
  spot.OnTriggerEnter(body);
  EXPECT_TRUE(hub.StartFishBtn->ActiveSelf());
  EXPECT_EQ(hub.CurrentFishingSpot.Get(), &zone);
  // Noted before the cast, to check later that the hook returns to the same place.
  const glm::vec3 hookHome = s.rig.RodHook->transform.Position();
  hub.StartFishing();
  EXPECT_FALSE(hub.StartFishBtn->ActiveSelf());
  EXPECT_FALSE(zone.ActiveSelf());
  EXPECT_FALSE(hub.PlayerUiCanvas->ActiveSelf());
  t.Advance(2.1f);
  EXPECT_NEAR(glm::distance(s.rig.RodHook->transform.Position(), glm::vec3(0, 0, 12)), 0, 1e-3f)
      << "the hook is out on the water";
  // 2.1 s and 3.8 s make 5.9 s, just short of the catch; the next 0.2 s reaches 6.1 s.
  t.Advance(3.8f);
  EXPECT_FALSE(hub.CatchFishBtn->ActiveSelf());
  t.Advance(0.2f);
  EXPECT_TRUE(hub.CatchFishBtn->ActiveSelf()) << "6 s after the cast";

  hub.CatchFish();
  EXPECT_FALSE(hub.CatchFishBtn->ActiveSelf());
  t.Advance(1.05f);
  Object* fish = t->Find("Fish (Clone)");
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->transform.Position(), glm::vec3(1, 0, 2));
  // 1.65 s after the catch the hook is home but the spot is still off; it is back when checked at
  // 2.65 s.
  t.Advance(0.6f);
  EXPECT_NEAR(glm::distance(s.rig.RodHook->transform.Position(), hookHome), 0, 1e-3f);
  EXPECT_FALSE(zone.ActiveSelf());
  t.Advance(1);
  EXPECT_TRUE(zone.ActiveSelf()) << "the spot and the HUD come back for the next cast";
  EXPECT_TRUE(hub.PlayerUiCanvas->ActiveSelf());

  // Leaving clears the current spot and takes away the cast button that its return may have
  // offered.
  spot.OnTriggerExit(body);
  EXPECT_FALSE(hub.CurrentFishingSpot);
  EXPECT_FALSE(hub.StartFishBtn->ActiveSelf());
}

}  // namespace
}  // namespace ember
