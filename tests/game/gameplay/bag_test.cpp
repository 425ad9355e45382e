/*
 * Exercises the hub's bag and log stock: loading a save, picking, removing, dropping and feeding
 * the fire. Each case builds a HubScene from Catalogue, whose callback writes the saved values the
 * hub will load, then acts on the hub and compares the bag with Prefs. Stacks are written as
 * kind:count, and the order list holds one kind for each piece. "Iron" should equal the pieces in
 * all stacks, a rule that loading restores.
 */
#include "engine/ui/text.h"
#include "support/hub_scene.h"

namespace ember {
namespace {

/// A scene whose catalogue knows kinds 1 to 4 (kind 9 is unknown), made from the template "Metal".
test::HubScene::Options Catalogue(std::function<void(Prefs&)> prefs = {}) {
  return {.prefs =
              [prefs](Prefs& p) {
                p.SetInt("FirstPlay", 1);
                // Runs after the default, so a case can override it. The test matters because
                // calling an empty std::function throws.
                if (prefs) prefs(p);
              },
          .setup =
              [](GameManager& hub) {
                for (int idx : {1, 2, 3, 4})
                  hub.itemsCanBePicked.push_back({idx, "Kind" + std::to_string(idx), "Metal"});
              }};
}

// The world owns the piece; a successful pick destroys it, so the reference must not be used
// afterwards.
Object& Piece(test::TestWorld& t) { return t->CreateObject("Piece"); }

TEST(Bag, SavedBagSkipsWhatItCannotReadAndLoadsTheRest) {
  test::TestWorld t;
  t->templates.Add("Metal", [](Object&) {});
  test::HubScene scene(t, Catalogue([](Prefs& p) {
                         // Only 3:2 and 4:1 survive. The rest are blank, of unknown kind 9, not
                         // numbers, without a count, or with a field too many.
                         p.SetString("BagStacks", "3:2,,9:1,x:2,4:abc,2,1:1:1,4:1");
                         p.SetString("BagOrder", "3,a,,3,9,");
                       }));
  EXPECT_EQ(scene.Bag(), "3:2,4:1");
  // The order list drops only what is not a number, so 9 stays here although its stack was
  // refused.
  EXPECT_EQ(scene.hub().PickupOrder, (std::vector<int>{3, 3, 9}));
  // Counts stacks, not pieces: two stacks hold three pieces.
  EXPECT_EQ(scene.hub().TotalItemsInBag, 2);
  EXPECT_TRUE(scene.hub().BagEquipBtn->ActiveSelf());
}

TEST(Bag, PickingStacksAKindAndSavesTheWholeBag) {
  test::TestWorld t;
  test::HubScene scene(t, Catalogue());
  GameManager& hub = scene.hub();
  Object* pieces[] = {&Piece(t), &Piece(t), &Piece(t), &Piece(t)};
  for (int i = 0; i < 3; ++i) hub.PutInBag({3, "Kind3", 1}, *pieces[i]);
  hub.PutInBag({9, "Unknown", 1}, *pieces[3]);  // no such kind: nothing happens
  // Lets the picked pieces leave the world before the search by name below.
  t.Frames(1);
  EXPECT_EQ(scene.Bag(), "3:3");
  EXPECT_EQ(scene.prefs().GetString("BagStacks"), "3:3");
  EXPECT_EQ(scene.prefs().GetString("BagOrder"), "3,3,3");
  EXPECT_EQ(scene.prefs().GetInt("Iron"), 3);
  EXPECT_EQ(hub.ItemsInBagCounter->text, "1");
  EXPECT_EQ(t->Find("Piece"), pieces[3]) << "the picked pieces are gone, the unknown one stays";
}

TEST(Bag, RemovingTakesFromTheLastEntriesAndRefusesMoreThanCarried) {
  test::TestWorld t;
  test::HubScene scene(t, Catalogue([](Prefs& p) {
                         p.SetString("BagStacks", "1:2,2:2");
                         p.SetInt("Iron", 4);
                       }));
  GameManager& hub = scene.hub();
  // Works from the back: kind 2 gives both its pieces and disappears, then kind 1 gives one. Iron
  // falls from 4 to 1.
  hub.RemoveItemsFromBag(3);
  EXPECT_EQ(scene.Bag(), "1:1");
  EXPECT_EQ(scene.prefs().GetInt("Iron"), 1);
  // All or nothing: with one piece left, a request for two takes none.
  hub.RemoveItemsFromBag(2);
  EXPECT_EQ(scene.Bag(), "1:1");
  EXPECT_TRUE(t.Logged("Cannot remove 2 items"));
  hub.RemoveItemsFromBag(1);
  EXPECT_EQ(scene.Bag(), "");
  EXPECT_FALSE(hub.BagEquipBtn->ActiveSelf());
  EXPECT_FALSE(hub.DropItemButton->ActiveSelf());
}

TEST(Bag, DroppingLeavesACopyAndNeverTakesIronBelowZero) {
  test::TestWorld t;
  int copies = 0;
  // The template's builder runs once for each dropped copy, so it serves as the counter.
  t->templates.Add("Metal", [&](Object&) { ++copies; });
  test::HubScene scene(t, Catalogue([](Prefs& p) { p.SetString("BagStacks", "1:1,2:2"); }));
  GameManager& hub = scene.hub();
  // Set after the scene is built, because loading would bring Iron back to the bag's three pieces.
  scene.prefs().SetInt("Iron", 0);  // behind the bag, as only a broken save could be
  hub.DropItem();
  EXPECT_EQ(scene.Bag(), "1:1,2:1");
  hub.DropItem();
  EXPECT_EQ(scene.Bag(), "1:1");
  EXPECT_EQ(copies, 2);
  EXPECT_EQ(scene.prefs().GetInt("Iron"), 0);
  // The first of these empties the bag; the second finds nothing and only logs.
  hub.DropItem();
  hub.DropItem();
  EXPECT_TRUE(t.Logged("Bag is empty!"));
  EXPECT_EQ(scene.prefs().GetString("BagStacks"), "");
}

TEST(Bag, ASaveWhoseMetalDisagreesWithItsBagLoadsWhatTheBagHolds) {
  test::TestWorld t;
  test::HubScene scene(t, Catalogue([](Prefs& p) {
                         // Keeps 1:2 and the final 2:1, so Iron becomes 2 + 1 = 3 instead of 40. A
                         // refused stack of kind 2 does not block a later good one.
                         p.SetString("BagStacks", "1:2,2:-3,2:0,3:999999999,x:1,2:1");
                         p.SetInt("Iron", 40);
                       }));
  EXPECT_EQ(scene.Bag(), "1:2,2:1") << "stacks of no pieces or of more than play gathers are skipped";
  EXPECT_EQ(scene.prefs().GetInt("Iron"), 3);
  EXPECT_TRUE(t.Logged("differs from what its bag holds"));
}

TEST(Bag, LogsCountIntoTheStockAndTheFire) {
  test::TestWorld t;
  test::HubScene scene(t, Catalogue());
  GameManager& hub = scene.hub();
  hub.IsTutorial = true;
  for (int i = 0; i < 3; ++i) hub.PickLog(Piece(t));
  EXPECT_EQ(scene.prefs().GetInt("Woods"), 3);
  EXPECT_EQ(hub.WoodInCrafting, 3);
  EXPECT_TRUE(hub.LogToggleBtn->ActiveSelf());
  EXPECT_TRUE(hub.levelManager->arrows[1]->ActiveSelf()) << "the tutorial points at the fire";
  t.Advance(2, 0.05f);
  EXPECT_EQ(scene.Objective(), "Put the Logs into the Fire");
  // One more than was picked: the fourth finds no log and the stock stays at 0.
  for (int i = 0; i < 4; ++i) hub.PutlogInFire();
  EXPECT_EQ(scene.prefs().GetInt("Woods"), 0);
  EXPECT_EQ(hub.TotalLogsInInventory, 0);
  EXPECT_FALSE(hub.LogToggleBtn->ActiveSelf());
}

}  // namespace
}  // namespace ember
