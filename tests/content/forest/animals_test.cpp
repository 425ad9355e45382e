#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <functional>

#include "content/forest/forest_scene.h"
#include "content/forest/forest_world.h"
#include "content/forest/plan.h"
#include "content/sound/catalogue.h"
#include "engine/navigation/navigation.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/world/ai.h"
#include "game/world/creature_spawning.h"
#include "support/test_world.h"

namespace ember::forest {
namespace {

/// The whole gameplay scene, for a first play or a returning player.
class ForestAnimals : public ::testing::Test {
 protected:
  void Build(bool returning) {
    if (returning) t->Get<Prefs>().SetInt("FirstPlay", 1);
    RegisterSounds(t->resources);
    RegisterForestTemplates(t.world());
    t->BeginBuild();
    BuildGamePlayScene(t.world());
    t->EndBuild();
    t.Frames(3);
  }
  int Living(AIType kind) {
    int n = 0;
    for (Ai* ai : t->FindObjectsOfType<Ai>()) n += ai->aiType == kind && !ai->isDead;
    return n;
  }
  test::TestWorld t;
};

TEST_F(ForestAnimals, AFirstPlayHasTheHensAndKeepsTheSpawnerStillThroughTheTutorial) {
  Build(false);
  t.Advance(12, 0.1f);
  EXPECT_EQ(Living(AIType::Chicken), 4);
  EXPECT_EQ(Living(AIType::Rabbit) + Living(AIType::Wolf), 0);
  EXPECT_FALSE(GameManager::Instance->Spawner->Owner().ActiveSelf());
}

TEST_F(ForestAnimals, AReturningPlayerIsSoonAmongRabbitsAndWolvesOnDryGround) {
  Build(true);
  const ForestPlan& plan = DefaultPlan();
  const Navigation& nav = t->Get<Navigation>();
  const glm::vec3 lake = plan.landmarks.lakeCenter;
  int dryShore = 0;
  for (int i = 0; i < 8; ++i) {
    const float a = glm::two_pi<float>() * i / 8;
    const glm::vec3 out(std::sin(a), 0, std::cos(a));
    for (float share : {0.0f, 0.5f, 0.9f}) {
      if (i % 2 == 1 && share > 0.5f) continue;  // the corner jetties reach out over the water
      EXPECT_FALSE(nav.SamplePosition(lake + out * ((plan.ShoreRadius(a) - 1.5f) * share), 1.0f))
          << "mesh in the lake at bearing " << i << ", share " << share;
    }
    const glm::vec3 bank = lake + out * (plan.ShoreRadius(a) + 2.5f);
    dryShore += nav.SamplePosition({bank.x, plan.GroundHeight(bank.x, bank.z), bank.z}, 1.0f).has_value();
  }
  EXPECT_GE(dryShore, 6);  // the bank beyond the water is walked on, a stone or trunk aside
  EXPECT_TRUE(nav.SamplePosition(plan.landmarks.playerSpawn, 1.0f));
  // The loops start 5 s in and bring one of each every 2 s.
  t.Advance(20, 0.1f);
  CreatureSpawning& spawner = *GameManager::Instance->Spawner;
  EXPECT_EQ(Living(AIType::Rabbit), spawner.MaxRabbits);
  EXPECT_EQ(Living(AIType::Wolf), spawner.MaxWolves);
  EXPECT_EQ(spawner.CurrentMetalScraps, spawner.MaxMatelscraps);
  EXPECT_GT(spawner.MaxMatelscraps, 0);  // a first play's animals come only through the scraps' refill
  const glm::vec3 player = GameManager::Instance->Playerpos->transform.Position();
  EXPECT_LT(glm::distance(spawner.GetTransform().Position(), player), 0.01f);  // it walks with the player
}

}  // namespace
}  // namespace ember::forest
