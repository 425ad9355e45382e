/*
 * Walks a returning player through the first chores at the camp: reaching the trees, felling one,
 * feeding the fire and crafting a bed. Each test calls Build itself, because the prefs that
 * describe the player's progress have to be in place before the scene is made. After that the
 * tests act through the hub's own button handlers and read the results from the scene objects and
 * the prefs.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "content/forest/forest_scene.h"
#include "content/forest/forest_world.h"
#include "content/sound/catalogue.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/camp_fire.h"
#include "game/world/hit_able.h"
#include "kits/firstperson/first_person_controller.h"
#include "support/gameplay_scene.h"
#include "support/test_world.h"

namespace ember::forest {
namespace {

/// The whole gameplay scene for a returning player who owns the first axe.
class FirstDay : public ::testing::Test {
 protected:
  void Build(const std::function<void(Prefs&)>& before = {}) {
    Prefs& prefs = t->Get<Prefs>();
    prefs.SetInt("FirstPlay", 1);
    prefs.SetInt("Axe0", 1);
    // Runs after the defaults, so a test can add to them or override them, and before the scene is
    // built from them.
    if (before) before(prefs);
    test::BuildCampScene(t);
  }
  GameManager& hub() { return *GameManager::Instance; }
  kits::FirstPersonController& walker() { return *t->FindObjectOfType<kits::FirstPersonController>(); }
  Object& Tree(int index) { return *hub().Env->FindChild("Camp/ChoppableTrees")->Children()[index]; }
  int Clones(const std::string& name) {
    int count = 0;
    // Only root objects are counted, so a clone parented under something else would be missed.
    for (Object* root : t->Roots()) count += root->Name() == name + " (Clone)";
    return count;
  }
  test::TestWorld t;
};

TEST_F(FirstDay, TheFenceStandsBetweenTheCampAndItsTrees) {
  // Walking straight from the spawn at a tree ends at the fence, out of the axe's reach.
  Build();
  Object& body = walker().Owner();
  auto& mover = *body.GetComponent<CharacterMover>();
  const glm::vec3 tree = Tree(0).transform.Position();
  // At 0.04 m a frame, 400 frames allow 16 m of walking, and the small downward part keeps the
  // body on the ground. Height is dropped from the direction before normalizing, so the pace stays
  // the same on slopes.
  for (int i = 0; i < 400; ++i) {
    glm::vec3 to = tree - body.transform.Position();
    to.y = 0;
    mover.Move(glm::normalize(to) * 0.04f + glm::vec3(0, -0.05f, 0));
    t.Frames(1);
  }
  glm::vec3 to = tree - body.transform.Position();
  to.y = 0;
  EXPECT_GT(glm::length(to), 2.0f);
  // The ray starts half a metre up, above the feet, and names what stopped the walk: a piece whose
  // parent is the fence.
  auto wall = Physics::Raycast(t.world(), body.transform.Position() + glm::vec3(0, 0.5f, 0), glm::normalize(to), 3);
  ASSERT_TRUE(wall.has_value());
  EXPECT_EQ(wall->collider->Owner().Parent()->Name(), "Fence");
}

TEST_F(FirstDay, ThreeSwingsAtArmsLengthFellACampTreeAndDropItsLogs) {
  Build();
  Object& tree = Tree(0);
  HitAble& hit = *tree.GetComponent<HitAble>();
  const glm::vec3 at = tree.transform.Position();
  // Outside the fence, an arm's length from the trunk, looking at it.
  const glm::vec3 out = glm::normalize(glm::vec3(at.x, 0, at.z));
  // The camp lies around the origin, so the tree's own direction points outward. A tree at x 3, z
  // 4 gives 0.6 and 0.8, and puts the player at x 3.72, z 4.96.
  walker().Owner().transform.SetPosition(at + out * 1.2f + glm::vec3(0, 0.1f, 0));
  t.Frames(3);
  walker().LookAtPosition(at + glm::vec3(0, 1.4f, 0));
  hub().EquipAxeToggle();
  t.Advance(1.1f);
  ASSERT_TRUE(hub().pf->axe->ActiveSelf());
  for (int swing = 1; swing <= 3; ++swing) {
    hub().AttackButtonClick();
    // Each swing gets 1.2 s to land before the next click, so hits and clicks stay equal.
    t.Advance(1.2f);
    EXPECT_EQ(hit.currentHits, swing);
  }
  EXPECT_EQ(Clones("LogPickup"), 0) << "the logs drop once the tree is down";
  t.Advance(2.0f);
  EXPECT_EQ(Clones("LogPickup"), 3);
  EXPECT_TRUE(tree.FindChild("Stump")->ActiveSelf());
  EXPECT_FALSE(tree.GetComponent<Collider>()->Enabled());
}

TEST_F(FirstDay, LogsFeedTheCampfireUpALevel) {
  Build([](Prefs& p) { p.SetInt("Woods", 6); });
  CampFire& fire = *hub().CampFire;
  ASSERT_EQ(fire.currentLevel, 1);
  const float before = fire.CurrentProgression;
  hub().PutlogInFire();
  EXPECT_FLOAT_EQ(fire.CurrentProgression, before + 20);
  EXPECT_EQ(fire.logsInFire, 1);
  EXPECT_TRUE(fire.FireParticle->ActiveSelf());
  while (fire.currentLevel == 1 && hub().TotalLogsInInventory > 0) hub().PutlogInFire();
  // The loop ends on a new level or an empty bag, so this also proves that the six logs are
  // enough.
  EXPECT_EQ(fire.currentLevel, 2);
  EXPECT_EQ(t->Get<Prefs>().GetInt("Woods"), hub().TotalLogsInInventory);
}

TEST_F(FirstDay, TheBedShowsAtTheCampOnceCraftedAndAgainOnTheNextVisit) {
  Build([](Prefs& p) {
    p.SetInt("Woods", 20);
    p.SetInt("Iron", 5);
    p.SetString("BagStacks", "1:5");
  });
  Object& bed = *hub().CampFire->Bed;
  EXPECT_FALSE(bed.ActiveSelf());
  hub().OpenCrafting();
  hub().UiUpdate(2);
  hub().CraftItem();
  EXPECT_TRUE(bed.ActiveSelf());
  // This saved value is what the next test starts from to stand in for a later visit.
  EXPECT_EQ(t->Get<Prefs>().GetInt("Bed"), 1);
}

TEST_F(FirstDay, ACraftedBedIsStandingWhenTheCampLoads) {
  Build([](Prefs& p) { p.SetInt("Bed", 1); });
  EXPECT_TRUE(hub().CampFire->Bed->ActiveSelf());
  EXPECT_FALSE(hub().CampFire->traps->ActiveSelf());
  EXPECT_FALSE(hub().CampFire->FenceArea->ActiveSelf());
}

}  // namespace
}  // namespace ember::forest
