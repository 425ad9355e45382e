#include "game/world/ai.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "game/gameplay/player_data.h"
#include "support/nav_ground.h"
#include "support/quiet_hub.h"
#include "support/test_world.h"

namespace {

using ember::Object;
using ember::Ref;

/// Flat ground with a mesh, a hub whose rig holds an axe, the player at the
/// origin, and a "Meat" loot template.
struct AnimalFixture : ::testing::Test {
  ember::test::TestWorld t;
  ember::test::QuietHub q{t.world()};
  Object* player = nullptr;
  Object* axe = nullptr;

  void SetUp() override {
    ember::test::BuildNavGround(t);
    t->templates.Add("Meat", [](Object&) {});
    player = &t->CreateObject("Player");
    auto& rig = player->AddComponent<playerData>();
    rig.SetEnabled(false);
    axe = &t->CreateObject("Axe", player);
    axe->SetActive(false);
    rig.axe = *axe;
    q.hub->pf = rig;
    t.Frames(1);
  }
  Ai& Spawn(AIType kind, glm::vec3 at, bool manualAgro = false) {
    Object& o = t->CreateObject("Animal");
    o.transform.SetPosition(at);
    o.AddComponent<ember::BoxCollider>();
    o.AddComponent<ember::NavAgent>().speed = 3.5f;
    auto& ai = o.AddComponent<Ai>();
    ai.aiType = kind;
    ai.IsManualAgro = manualAgro;
    ai.ObjToSpawn = {"", "Meat"};
    Object& bar = t->CreateObject("Fill", &o);
    ai.healthBarFill = bar.AddComponent<ember::Image>();
    t.Frames(1);
    return ai;
  }
  int Loot() {
    int n = 0;
    for (Object* root : t->Roots())
      if (root->Name() == "Meat (Clone)") ++n;
    return n;
  }
};

TEST_F(AnimalFixture, HitsWearHealthDownToDeathThenLootAndRemovalAfterTheKindsDelay) {
  struct Case {
    AIType kind;
    bool manualAgro;
    float removal;  // seconds from death to loot
  };
  for (const Case c : {Case{AIType::Rabbit, false, 1}, Case{AIType::Chicken, false, 1}, Case{AIType::Wolf, false, 3},
                       Case{AIType::Wolf, true, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Ai& ai = Spawn(c.kind, {5, 0, 5}, c.manualAgro);
    Ref<Object> body(ai.Owner());
    const int before = Loot();
    ai.SetDamage(60);
    EXPECT_EQ(ai.currentHealth, 40);
    EXPECT_FLOAT_EQ(ai.healthBarFill->fillAmount, 0.4f);
    EXPECT_FALSE(ai.isDead);
    ai.SetDamage(60);
    EXPECT_TRUE(ai.isDead);
    EXPECT_FLOAT_EQ(ai.healthBarFill->fillAmount, 0);  // below zero the bar is just empty
    EXPECT_FALSE(ai.GetComponent<ember::Collider>()->Enabled());
    ai.SetDamage(60);  // a hit on the dead changes nothing
    EXPECT_EQ(ai.currentHealth, -20);
    t.Advance(c.removal - 0.1f);
    EXPECT_EQ(Loot(), before);
    t.Advance(0.2f);
    EXPECT_EQ(Loot(), before + 1);  // the empty entry is skipped
    EXPECT_FALSE(body);
  }
}

TEST_F(AnimalFixture, ABetterAxeDoublesTheBlowOnlyWhileItIsInHand) {
  t->Get<ember::Prefs>().SetInt("Axe", 1);
  Ai& rabbit = Spawn(AIType::Rabbit, {5, 0, 0});
  rabbit.SetDamage(30);
  EXPECT_EQ(rabbit.currentHealth, 70);
  axe->SetActive(true);
  rabbit.SetDamage(30);
  EXPECT_EQ(rabbit.currentHealth, 10);
}

TEST_F(AnimalFixture, ARabbitHopsOnAnArcAndStaysAgitatedUntilTenSecondsAfterItsLastHit) {
  Ai& rabbit = Spawn(AIType::Rabbit, {5, 0, 5});
  const glm::vec3 start = rabbit.GetTransform().Position();
  float highest = start.y;
  for (int i = 0; i < 30; ++i) {
    t.Frames(1);
    highest = std::max(highest, rabbit.GetTransform().Position().y);
  }
  const glm::vec3 end = rabbit.GetTransform().Position();
  // sin(pi t) metres over the line; the mesh point it aims at may lie a cell above the ground.
  EXPECT_NEAR(highest - (start.y + end.y) / 2, 1, 0.15f);
  EXPECT_GT(glm::distance(end, start), 0.01f);
  EXPECT_LE(glm::distance(end, start), 2 * rabbit.jumpDistance);  // a point of the mesh near one within reach

  rabbit.SetDamage(10);
  t.Advance(8);
  rabbit.SetDamage(10);
  t.Advance(4);  // 12 s after the first hit, 4 s after the second
  EXPECT_EQ(rabbit.currentCooldown, rabbit.agitatedCooldown);
  t.Advance(9);
  EXPECT_EQ(rabbit.currentCooldown, rabbit.jumpCooldown);
}

TEST_F(AnimalFixture, AHenFleesOnceForItsThreeDashesAndASecondHitDoesNotRestartIt) {
  Ai& hen = Spawn(AIType::Chicken, {5, 0, 5});
  hen.SetDamage(10);
  EXPECT_TRUE(hen.isRunningAway);
  EXPECT_EQ(hen.agent->speed, hen.runSpeed);
  t.Advance(5);
  hen.SetDamage(10);
  t.Advance(4.1f);  // three dashes end within 9 s of the first hit
  EXPECT_FALSE(hen.isRunningAway);
  EXPECT_EQ(hen.agent->speed, hen.normalSpeed);
}

TEST_F(AnimalFixture, AWolfChasesWithinDetectionBitesAtArmsLengthAndRestsBeforeTheNext) {
  Ai& wolf = Spawn(AIType::Wolf, {0, 0, 10});
  t.Frames(2);
  EXPECT_TRUE(wolf.agent->HasPath());
  EXPECT_EQ(wolf.agent->stoppingDistance, wolf.attackRange);
  EXPECT_NEAR(glm::distance(wolf.agent->Destination(), player->transform.Position()), 0, 0.5f);
  for (int i = 0; i < 300 && !wolf.isAttacking; ++i) t.Frames(1, 1 / 30.0f);
  ASSERT_TRUE(wolf.isAttacking);
  EXPECT_LE(glm::distance(wolf.GetTransform().Position(), player->transform.Position()), wolf.attackRange + 0.01f);
  // The wind-up ends with the player gone: no second bite until the rest is over.
  player->transform.SetPosition({0, 0, -30});
  t.Advance(5.3f);
  EXPECT_TRUE(wolf.isAttacking);
  t.Advance(0.4f);
  EXPECT_FALSE(wolf.isAttacking);
}

TEST_F(AnimalFixture, AWolfOfManualAggressionOnlyWandersUntilItIsStruck) {
  Ai& wolf = Spawn(AIType::Wolf, {0, 0, 6}, true);
  t.Advance(8);
  EXPECT_FALSE(wolf.isAttacking);
  EXPECT_GT(glm::distance(wolf.agent->Destination(), player->transform.Position()), 0.5f);
  wolf.SetDamage(10);
  EXPECT_TRUE(wolf.Provoked());
  t.Advance(4);
  EXPECT_TRUE(wolf.isAttacking || glm::distance(wolf.agent->Destination(), player->transform.Position()) < 0.5f);
}

}  // namespace
