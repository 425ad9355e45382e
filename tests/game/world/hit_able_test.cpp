/*
 * Fells a tree with direct GetHit calls and follows it through the fall, the drops, the stump and
 * the regrowth. The fixture builds the tree and its drop templates, Chop spaces out the hits, and
 * Drops finds what was spawned. The hub's tutorial flags change what falls, so tests set them
 * before chopping. Waits add up from the last blow, because the drops and the regrowth are both
 * timed after it.
 */
#include "game/world/hit_able.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "kits/firstperson/interactable.h"
#include "support/quiet_hub.h"
#include "support/test_world.h"

namespace {

using ember::Object;

/// One tree as the camp builds it (collider, "Trunk", "Stump", "DropPoint"),
/// a player 5 m to its west, and log, apple and iron templates.
struct TreeFixture : ::testing::Test {
  ember::test::TestWorld world;
  ember::test::QuietHub q{world.world()};
  HitAble* tree = nullptr;
  Object* trunk = nullptr;
  Object* stump = nullptr;
  Object* drop = nullptr;

  void SetUp() override {
    // Each template carries an Interactable so that the tests can read the highlight on the
    // spawned copies.
    for (const char* name : {"Log", "Apple", "Iron"})
      world->templates.Add(name, [](Object& root) { root.AddComponent<ember::kits::Interactable>(); });
    Object& player = world->CreateObject("Player");
    player.tag = "Player";
    player.transform.SetPosition({-5, 0, 0});
    Object& o = world->CreateObject("Tree");
    o.tag = "Enemy";
    o.AddComponent<ember::CapsuleCollider>();
    trunk = &world->CreateObject("Trunk", &o);
    trunk->AddComponent<ember::MeshRenderer>();
    stump = &world->CreateObject("Stump", &o);
    drop = &world->CreateObject("DropPoint", &o);
    drop->transform.SetPosition({0, 0.5f, -1});
    tree = &o.AddComponent<HitAble>();
    tree->MainObj = trunk;
    tree->WoodStampAfterBreaking = stump;
    tree->SpawnPos = drop;
    tree->LogsToSpawn = "Log";
    tree->ApplesToSpawn = "Apple";
    tree->IronForSpawn = "Iron";
    // Zero rules iron out and 1 makes it certain, so no test depends on a lucky draw.
    tree->IronChance = 0;
  }
  std::vector<Object*> Drops(const std::string& name) {
    std::vector<Object*> found;
    // Only root objects are searched, so a drop parented to something else would not be counted.
    for (Object* root : world->Roots())
      if (root->Name() == name + " (Clone)") found.push_back(root);
    return found;
  }
  void Chop(int hits) {
    for (int i = 0; i < hits; ++i) {
      tree->GetHit();
      // Gives the collider time to come back on before the next hit.
      world.Advance(0.4f, 0.1f);
    }
  }
};

TEST_F(TreeFixture, ThreeHitsTipItAwayFromThePlayerDropLogsAndApplesThenItGrowsBack) {
  world.Frames(1);
  EXPECT_FALSE(stump->ActiveSelf());
  tree->GetHit();
  world.Frames(1);
  EXPECT_FALSE(tree->objCollider->Enabled());  // a second swing now cannot land
  world.Advance(0.4f, 0.1f);
  EXPECT_TRUE(tree->objCollider->Enabled());
  // With the hit above this makes three, the number that fells the tree here.
  Chop(2);
  EXPECT_TRUE(tree->isFalling);
  EXPECT_FALSE(tree->objCollider->Enabled());
  world.Advance(2.3f, 0.1f);
  // Turned to face away from the player in the west and pitched forward 22
  // degrees: the crown falls over to the east, away from the axe.
  EXPECT_NEAR(trunk->transform.Up().x, std::sin(glm::radians(22.0f)), 0.02f);
  EXPECT_NEAR(trunk->transform.Up().z, 0, 0.05f);
  ASSERT_EQ(Drops("Log").size(), 3u);
  EXPECT_EQ(Drops("Apple").size(), 2u);
  EXPECT_TRUE(Drops("Iron").empty());
  std::vector<float> heights;
  for (Object* log : Drops("Log")) {
    const glm::vec3 p = log->transform.Position();
    EXPECT_NEAR(p.x, 0, 0.31f);
    EXPECT_NEAR(p.z, -1, 0.31f);
    // Takes off the drop point's height of 0.5, leaving the height within the pile.
    heights.push_back(p.y - 0.5f);
    EXPECT_FALSE(log->GetComponent<ember::kits::Interactable>()->Highlighted());
  }
  // Logs are stacked 0.3 apart with up to about 0.1 of scatter: the third lies near 0.7, between
  // 0.59 and 0.81. This relies on Drops returning them in the order they were spawned.
  for (size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(heights[i], 0.3f * i + 0.1f, 0.11f);
  EXPECT_FALSE(tree->meshRenderer->Enabled());
  EXPECT_TRUE(stump->ActiveSelf());
  tree->GetHit();  // felled: nothing changes
  // Reaches 7.5 s after the last blow (0.4 + 2.3 + 4.8) with the tree still down; the next 0.3 s
  // must bring it back.
  world.Advance(4.8f, 0.1f);
  EXPECT_EQ(tree->currentHits, 3);
  EXPECT_EQ(Drops("Log").size(), 3u);
  world.Advance(0.3f, 0.1f);
  EXPECT_EQ(tree->currentHits, 0);
  EXPECT_TRUE(tree->meshRenderer->Enabled());
  EXPECT_TRUE(tree->objCollider->Enabled());
  EXPECT_FALSE(stump->ActiveSelf());
  EXPECT_NEAR(trunk->transform.Up().y, 1, 1e-4f);
}

TEST_F(TreeFixture, CraftingTutorialAlwaysDropsThreeHighlightedLogsAndNoApples) {
  q.hub->CraftingTutorial = true;
  q.level->arrows[3]->SetActive(true);
  // More hits than logs, so a log count that followed the hits would show up as five.
  tree->HitsToKill = 5;
  world.Frames(1);
  Chop(5);
  world.Advance(2.6f, 0.1f);
  ASSERT_EQ(Drops("Log").size(), 3u);
  for (Object* log : Drops("Log")) EXPECT_TRUE(log->GetComponent<ember::kits::Interactable>()->Highlighted());
  EXPECT_TRUE(Drops("Apple").empty());
  EXPECT_FALSE(q.level->arrows[3]->ActiveSelf());
}

TEST_F(TreeFixture, FirstPlayHighlightsLogsAndNeverDropsIron) {
  q.hub->IsTutorial = true;
  tree->IronChance = 1;
  world.Frames(1);
  Chop(3);
  world.Advance(2.6f, 0.1f);
  for (Object* log : Drops("Log")) EXPECT_TRUE(log->GetComponent<ember::kits::Interactable>()->Highlighted());
  EXPECT_TRUE(Drops("Iron").empty());
  q.hub->IsTutorial = false;
  // Brings the wait to 8 s after the last blow, past the regrowth; a tree still felled would
  // ignore the next three hits.
  world.Advance(5, 0.1f);
  Chop(3);
  world.Advance(2.6f, 0.1f);
  // The first felling left no iron, so this single piece comes from the second.
  EXPECT_EQ(Drops("Iron").size(), 1u);
}

TEST_F(TreeFixture, ATreeThatNeedsNoHitsIgnoresThemAll) {
  // The count starts at 0 and so already equals the limit; hits must neither raise it nor start a
  // fall.
  tree->HitsToKill = 0;
  world.Frames(1);
  Chop(3);
  // Long enough for logs to have dropped if a fall had begun.
  world.Advance(3, 0.1f);
  EXPECT_EQ(tree->currentHits, 0);
  EXPECT_FALSE(tree->isFalling);
  EXPECT_TRUE(Drops("Log").empty());
}

}  // namespace
