/*
 * Takes the hub through crafting, ammunition refills by rewarded ads, and the grinder. The usual
 * path is OpenCrafting, then UiUpdate to select a recipe by its index, then CraftItem, which
 * spends stock and writes the result to Prefs. Time-driven effects are checked by advancing the
 * world to just before and just after each is due. Saved metal is given together with a matching
 * bag, because loading sets the metal count from the bag.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gameplay/gun_stats.h"
#include "game/gameplay/player_data.h"
#include "support/hub_scene.h"

namespace ember {
namespace {

/// Twelve recipe buttons (children: cover, mark), a metal kind, and the gun table.
test::HubScene::Options Table(std::function<void(Prefs&)> prefs = {}) {
  return {.prefs =
              [prefs](Prefs& p) {
                p.SetInt("FirstPlay", 1);
                if (prefs) prefs(p);
              },
          .setup =
              [](GameManager& hub) {
                World& w = hub.GetWorld();
                hub.itemsCanBePicked.push_back({1, "Scrap", "Metal"});
                // A button's position is its recipe number, the same one passed to UiUpdate, so
                // the order must not change.
                for (int i = 0; i < 12; ++i) {
                  Object& b = w.CreateObject("Recipe" + std::to_string(i));
                  // The child order matters: the cover is Child(0) and the mark Child(1). Both
                  // start hidden so that a test can see them appear.
                  for (const char* child : {"Cover", "Mark"}) w.CreateObject(child, &b).SetActive(false);
                  hub.ItemsButtons.push_back(b.AddComponent<Button>());
                }
                for (int i = 0; i < 5; ++i) {
                  GunStats row;
                  // Each gun has its own keys, such as "Ammo2" and "AmmoAds2" for row 2, so one
                  // gun's rounds and ad count cannot mix with another's.
                  row.AmmoPreff = "Ammo" + std::to_string(i);
                  row.AmmoAd_Count = "AmmoAds" + std::to_string(i);
                  // Rounds given by one craft or one finished refill; the expected 10 and 20 below
                  // come from it.
                  row.AmmowOnPurchase = 10;
                  hub.Gunstats.push_back(row);
                }
              }};
}

// The recipe must be from 0 to 11, as the index is not checked.
bool Mark(GameManager& hub, int recipe) {
  return hub.ItemsButtons[static_cast<size_t>(recipe)]->Owner().Child(1)->ActiveSelf();
}

TEST(Crafting, StockExactlyTheCostCraftsTheAxeAndBringsTheNight) {
  test::TestWorld t;
  test::HubScene scene(t, Table([](Prefs& p) {
                         // One wood and two metal are the axe's whole price, so this checks that
                         // stock equal to the cost is enough and ends at zero.
                         p.SetInt("Woods", 1);
                         p.SetInt("Iron", 2);
                         p.SetString("BagStacks", "1:2");
                       }));
  GameManager& hub = scene.hub();
  hub.CraftingTutorial = true;
  // The log starts in hand, so spending the last one has to lower it and make room for the axe.
  hub.pf->HandLog->SetActive(true);
  hub.pf->AllItemsInHands = {hub.pf->HandLog, hub.pf->HandWithBag, hub.pf->axe};
  // Switched off first, so finding it active later proves that crafting turned it on.
  hub.Spawner->Owner().SetActive(false);
  hub.OpenCrafting();
  hub.UiUpdate(4);
  EXPECT_EQ(hub.WoodCount->text, "1X");
  EXPECT_EQ(hub.MetalCount->text, "2X");
  hub.CraftItem();
  EXPECT_EQ(scene.prefs().GetInt("Axe1"), 1);
  EXPECT_EQ(scene.prefs().GetInt("Axe"), 1);
  EXPECT_EQ(scene.prefs().GetInt("Woods"), 0);
  EXPECT_EQ(scene.prefs().GetInt("Iron"), 0);
  EXPECT_EQ(scene.Bag(), "");
  EXPECT_FALSE(hub.LogToggleBtn->ActiveSelf());
  EXPECT_TRUE(hub.Spawner->Owner().ActiveSelf());
  EXPECT_FALSE(hub.CraftingPanal->ActiveSelf());
  EXPECT_FALSE(hub.ItemsButtons[4]->interactable);
  EXPECT_TRUE(Mark(hub, 4));
  // By day: the notice, night forced 3 s later, the tutorial over, the monster 3.5 s after.
  EXPECT_TRUE(hub.NightError->ActiveSelf());
  // The clock stops on either side of each event: 2.9 and 3.1 s around the night at 3 s, then 6.4
  // and 6.7 s around the monster at 3 + 3.5 = 6.5 s.
  t.Advance(2.9f, 0.1f);
  // The new axe was raised in place of the spent logs, and stays in hand.
  EXPECT_TRUE(hub.pf->axe->ActiveSelf());
  EXPECT_FALSE(hub.pf->HandLog->ActiveSelf());
  EXPECT_EQ(scene.prefs().GetInt("CraftingTableTutorial"), 0);
  t.Advance(0.2f, 0.1f);
  EXPECT_EQ(scene.prefs().GetInt("CraftingTableTutorial"), 1);
  EXPECT_FALSE(hub.CraftingTutorial);
  t.Advance(3.3f, 0.1f);
  EXPECT_EQ(scene.prefs().GetInt("Monster1"), 0);
  t.Advance(0.3f, 0.1f);
  EXPECT_EQ(scene.prefs().GetInt("Monster1"), 1);
  // Once crafted, the table locks it each time it opens.
  hub.ItemsButtons[4]->interactable = true;
  hub.OpenCrafting();
  EXPECT_FALSE(hub.ItemsButtons[4]->interactable);
  EXPECT_TRUE(hub.ItemsButtons[4]->Owner().Child(0)->ActiveSelf());
}

TEST(Crafting, TooLittleStockTakesNothingAndSaysWhatIsNeeded) {
  // The refusal is the same in both runs; what differs is the objective shown afterwards and
  // whether the arrow points the way.
  for (bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "tutorial" : "later");
    test::TestWorld t;
    test::HubScene scene(t, Table([](Prefs& p) { p.SetInt("Woods", 3); }));
    GameManager& hub = scene.hub();
    hub.CraftingTutorial = tutorial;
    hub.OpenCrafting();
    hub.UiUpdate(2);  // the bed: 20 wood, 5 metal
    hub.CraftItem();
    const std::string need = "You need 20 Wood And 5 Metal in crafting table To Craft It";
    // The notice names the full price, not the shortfall: 20 wood even though 3 are in stock.
    EXPECT_EQ(hub.NotCraftError->GetComponentInChildren<Text>()->text, need);
    EXPECT_TRUE(hub.NotCraftError->ActiveSelf());
    EXPECT_FALSE(hub.CraftingPanal->ActiveSelf());
    EXPECT_EQ(scene.prefs().GetInt("Woods"), 3);
    EXPECT_EQ(scene.prefs().GetInt("Bed"), 0);
    t.Advance(4, 0.05f);
    // During the tutorial the objective goes back to the axe, whichever recipe was refused.
    EXPECT_EQ(scene.Objective(), tutorial ? "COLLECT 1 WOOD AND 2 IRON TO CRAFT GOOD AXE" : need);
    EXPECT_EQ(hub.levelManager->arrows[3]->ActiveSelf(), tutorial);
  }
}

TEST(Crafting, TheGunIsSelectedInFullAndBulletsAddEachTime) {
  test::TestWorld t;
  test::HubScene scene(t, Table([](Prefs& p) {
                         p.SetInt("Woods", 30);
                         p.SetInt("Iron", 30);
                         p.SetString("BagStacks", "1:30");
                         // Starts on another gun: a key never stored reads 0, so without this the
                         // check for gun 0 would pass even if nothing were written.
                         p.SetInt("Gun", 3);
                       }));
  GameManager& hub = scene.hub();
  hub.OpenCrafting();
  hub.UiUpdate(0);
  hub.CraftItem();
  EXPECT_EQ(scene.prefs().GetInt("Gun0"), 1);
  EXPECT_EQ(scene.prefs().GetInt("Gun"), 0);
  EXPECT_EQ(scene.prefs().GetInt("HaveGun"), 1);
  EXPECT_EQ(hub.CurrentGunInHand, 0);
  // The gun comes with its first ten rounds; the bullets recipe below adds ten more to the same
  // key.
  EXPECT_EQ(scene.prefs().GetInt("Ammo0"), 10);
  // The gun costs 12 wood and 10 metal: 30 - 12 = 18 and 30 - 10 = 20.
  EXPECT_EQ(scene.prefs().GetInt("Woods"), 18);
  EXPECT_EQ(scene.prefs().GetInt("Iron"), 20);
  hub.OpenCrafting();
  hub.UiUpdate(1);
  hub.CraftItem();
  EXPECT_EQ(scene.prefs().GetInt("Ammo0"), 20);
  EXPECT_FALSE(Mark(hub, 1)) << "bullets are never marked crafted";
}

TEST(Crafting, ARefillTakesItsRunOfAdsThenStartsAgain) {
  test::TestWorld t;
  test::HubScene scene(t, Table());
  GameManager& hub = scene.hub();
  // Sets how many ads make one refill, the 3 in "0/3".
  hub.Gunstats[2].TotalAmmoRewardedAds = 3;
  hub.UiUpdate(6);  // gun 2's refill
  EXPECT_TRUE(hub.CraftButtonWithAd->ActiveSelf());
  EXPECT_FALSE(hub.CraftButton->ActiveSelf());
  EXPECT_EQ(hub.CraftRewardedADCount->text, "0/3");
  std::vector<std::string> progress;
  for (int view = 0; view < 3; ++view) {
    // Both flags are raised before each reward, so the loop does not rely on them surviving the
    // previous one.
    hub.CraftingAd = true;
    hub.rewardedBtnClicked = true;
    hub.GiveRewardAfterAd(true);
    progress.push_back(hub.CraftRewardedADCount->text);
  }
  // The third view completes the run: it gives the ten rounds and clears the stored count, so the
  // label goes from 2/3 to 0/3 and never shows 3/3.
  EXPECT_EQ(progress, (std::vector<std::string>{"1/3", "2/3", "0/3"}));
  EXPECT_EQ(scene.prefs().GetInt("Ammo2"), 10);
  EXPECT_EQ(scene.prefs().GetInt("AmmoAds2"), 0);
}

TEST(Grinder, TakesOneLogOrOnePieceFromTheHand) {
  test::TestWorld t;
  test::HubScene scene(t, Table([](Prefs& p) {
                         p.SetInt("Woods", 1);
                         p.SetInt("Iron", 1);
                         p.SetString("BagStacks", "1:1");
                       }));
  GameManager& hub = scene.hub();
  Object& grinder = t->CreateObject("Grinder");
  // The hub's own log count is set by hand along with the log in hand; the grinder takes wood when
  // the log is the item held.
  hub.TotalLogsInInventory = 1;
  hub.pf->HandLog->SetActive(true);
  hub.CutItem(grinder);
  EXPECT_EQ(scene.prefs().GetInt("Woods"), 0);
  // Ground wood moves from the carried stock to the crafting stock, in Prefs and in the hub's own
  // counter alike.
  EXPECT_EQ(scene.prefs().GetInt("CraftingWood"), 1);
  EXPECT_EQ(hub.WoodInCrafting, 1);
  EXPECT_FALSE(hub.LogToggleBtn->ActiveSelf());
  // Woods never goes below 0, even with a stale log count.
  hub.TotalLogsInInventory = 1;
  hub.CutItem(grinder);
  EXPECT_EQ(scene.prefs().GetInt("Woods"), 0);

  // Swaps the log for the bag, so the same call now takes a piece of metal.
  hub.pf->HandLog->SetActive(false);
  hub.pf->HandWithBag->SetActive(true);
  hub.CutItem(grinder);
  EXPECT_EQ(scene.Bag(), "");
  EXPECT_EQ(scene.prefs().GetInt("Iron"), 0) << "a ground piece leaves the carried metal";
  EXPECT_EQ(scene.prefs().GetInt("CraftingMetal"), 1);
  EXPECT_EQ(hub.IronInCrafting, 1);

  hub.pf->HandWithBag->SetActive(false);
  // Hidden first, so seeing it afterwards proves that grinding with empty hands brought it up.
  hub.EquipSomething->SetActive(false);
  hub.CutItem(grinder);
  EXPECT_TRUE(hub.EquipSomething->ActiveSelf());
}

}  // namespace
}  // namespace ember
