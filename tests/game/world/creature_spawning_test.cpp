#include "game/world/creature_spawning.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "support/nav_ground.h"
#include "support/quiet_hub.h"
#include "support/test_world.h"

namespace {

using ember::Object;
using ember::Ref;

/// A spawner at the origin of flat ground, drawing from bare templates.
struct SpawnerFixture : ::testing::Test {
  ember::test::TestWorld t;
  ember::test::QuietHub q{t.world()};
  CreatureSpawning* spawner = nullptr;

  void SetUp() override {
    ember::test::BuildNavGround(t);
    for (const char* name : {"Rabbit", "Wolf", "Scrap", "DeerMonster", "OwlMonster"})
      t->templates.Add(name, [](Object&) {});
    spawner = &t->CreateObject("Spawner").AddComponent<CreatureSpawning>();
    spawner->Rabbits = {"Rabbit"};
    spawner->Wolves = {"Wolf"};
    spawner->Monster1 = "DeerMonster";
    spawner->Monster2 = "OwlMonster";
    t.Frames(1);
  }
  int Count(const std::string& part) const {
    int n = 0;
    for (const Ref<Object>& o : spawner->spawnedCreatures)
      if (o && o->Name().find(part) != std::string::npos) ++n;
    return n;
  }
  Object& First(const std::string& part) const {
    for (const Ref<Object>& o : spawner->spawnedCreatures)
      if (o && o->Name().find(part) != std::string::npos) return *o;
    throw std::runtime_error("none of " + part);
  }
  float Distance(const Object& o) const { return glm::length(o.transform.Position()); }
};

TEST_F(SpawnerFixture, LoopsFillToTheCapsInTheRingAndTheCleanupReplacesTheDeadAtOnce) {
  spawner->SpawnNormalCreatures();
  t.Advance(1.9f);
  EXPECT_EQ(spawner->spawnedCreatures.size(), 0u);  // the first step comes after one interval
  t.Advance(0.2f);
  EXPECT_EQ(Count("Rabbit"), 1);
  EXPECT_EQ(Count("Wolf"), 1);
  t.Advance(30);
  EXPECT_EQ(Count("Rabbit"), 5);
  EXPECT_EQ(Count("Wolf"), 3);
  EXPECT_EQ(spawner->CurrentRabbits, 5);
  EXPECT_EQ(spawner->CurrentWolves, 3);
  for (const Ref<Object>& o : spawner->spawnedCreatures) {
    EXPECT_GE(Distance(*o), spawner->minDistance - 2.01f);  // the mesh point is within 2 m of the candidate
    EXPECT_LE(Distance(*o), spawner->maxDistance);
  }

  // A rabbit that dies between two loop steps is back within two frames.
  t.Advance(0.5f);
  t->Destroy(First("Rabbit"));
  t.Frames(2);
  EXPECT_EQ(Count("Rabbit"), 5);
}

TEST_F(SpawnerFixture, CullsBeyondMaxDistanceOnlyAndRefillsInsideTheRing) {
  spawner->MaxRabbits = 1;
  spawner->MaxWolves = 0;
  spawner->SpawnNormalCreatures();
  t.Advance(2.1f);
  Object& rabbit = First("Rabbit");
  rabbit.transform.SetPosition({20, 0, 0});
  t.Frames(3);
  EXPECT_TRUE(Ref<Object>(rabbit));  // exactly at the cull distance it stays
  Ref<Object> far(rabbit);
  rabbit.transform.SetPosition({20.01f, 0, 0});
  t.Frames(2);
  EXPECT_FALSE(far);
  ASSERT_EQ(Count("Rabbit"), 1);
  EXPECT_LE(Distance(First("Rabbit")), 20);
}

TEST_F(SpawnerFixture, EveryDroppedEntryRefillsEachKindAndTheTutorialStopsCullAndRefill) {
  // Switched off when the level asks for the loops: rabbits and wolves then
  // come only through the cleanup, here when a scrap is picked up.
  spawner->Owner().SetActive(false);
  spawner->SpawnNormalCreatures();
  spawner->MetalScraps = {"Scrap"};
  spawner->MaxMatelscraps = 1;
  t.Advance(5);
  spawner->Owner().SetActive(true);
  t.Advance(2.1f);  // the scrap loop starts again with the object
  ASSERT_EQ(Count("Scrap"), 1);
  EXPECT_EQ(Count("Rabbit") + Count("Wolf"), 0);
  t->Destroy(First("Scrap"));
  t.Frames(2);
  EXPECT_EQ(Count("Scrap"), 1);
  EXPECT_EQ(Count("Rabbit"), 1);
  EXPECT_EQ(Count("Wolf"), 1);

  q.hub->IsTutorial = true;
  Ref<Object> wolf(First("Wolf"));
  wolf->transform.SetPosition({60, 0, 0});
  t->Destroy(First("Rabbit"));
  t->Destroy(First("Scrap"));
  t.Advance(2.1f);
  EXPECT_TRUE(wolf);  // nothing is culled
  EXPECT_EQ(Count("Rabbit"), 0);
  EXPECT_EQ(Count("Scrap"), 1);  // while the scrap loop still tops up
}

TEST_F(SpawnerFixture, NightMonstersComeWhenUnlockedUpToTheirCapAndStayUntilRemoved) {
  auto& prefs = t->Get<ember::Prefs>();
  spawner->SpawnMonster1();
  t.Frames(1);
  EXPECT_EQ(Count("DeerMonster"), 0);  // still locked
  prefs.SetInt("Monster1", 1);
  prefs.SetInt("Monster2", 1);
  for (int i = 0; i < 3; ++i) spawner->SpawnMonster1();
  spawner->SpawnMonster2();
  t.Frames(2);
  ASSERT_EQ(Count("DeerMonster"), 2);
  EXPECT_EQ(Count("OwlMonster"), 1);
  for (const Ref<Object>& o : spawner->spawnedCreatures) {
    // Placed 15 to 30 m out, beyond the animals' cull distance, and still there.
    EXPECT_GE(Distance(*o), 13);
    EXPECT_LE(Distance(*o), 30);
  }
  Ref<Object> straying(First("OwlMonster"));
  straying->transform.SetPosition({0, 0, spawner->monsterCullDistance + 0.5f});
  t.Frames(2);
  EXPECT_FALSE(straying);

  spawner->RemoveAllMonster1();
  EXPECT_EQ(spawner->CurrentMonster1, 0);
  t.Frames(1);
  EXPECT_EQ(Count("DeerMonster"), 0);
}

TEST_F(SpawnerFixture, WithNoMeshNearbyItWarnsAndUsesItsOwnPosition) {
  spawner->GetTransform().SetPosition({500, 0, 0});
  EXPECT_EQ(spawner->GetRandomPointOnNavMesh(), glm::vec3(500, 0, 0));
  EXPECT_TRUE(t.Logged("Failed to find valid NavMesh point, fallback to spawner pos"));
}

}  // namespace
