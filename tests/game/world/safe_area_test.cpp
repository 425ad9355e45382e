/*
 * Moves a tagged player and monsters in and out of a trigger sphere by setting their positions.
 * Whether the player is safe is read from the hub's IsSafe flag, and a monster's turning back from
 * a line in the world's log. A few frames run after each move, before the result is read, so that
 * the trigger can notice who is inside.
 */
#include "game/world/safe_area_check.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/world/horror_ai.h"
#include "support/quiet_hub.h"
#include "support/test_world.h"

namespace {

using ember::Object;

struct SafeAreaFixture : ::testing::Test {
  ember::test::TestWorld world;
  ember::test::QuietHub q{world.world()};
  Object* area = nullptr;
  Object* player = nullptr;

  void SetUp() override {
    area = &world->CreateObject("SafeArea");
    auto& sphere = area->AddComponent<ember::SphereCollider>();
    sphere.radius = 1;
    sphere.isTrigger = true;
    // Radius 1 at scale 8 reaches 8 units, so x = 5 is inside while the starting places at x = 20
    // and x = 30 are outside.
    area->transform.SetLocalScale(glm::vec3(8));
    area->AddComponent<SafeAreaCheck>();
    player = &world->CreateObject("Player");
    player->tag = "Player";
    player->transform.SetPosition({20, 0, 0});
    player->AddComponent<ember::SphereCollider>().radius = 0.4f;
    world.Frames(2);
  }
  Object& Monster(HorrorAI::AIType type) {
    Object& o = world->CreateObject("Monster");
    o.transform.SetPosition({30, 0, 0});
    o.AddComponent<ember::SphereCollider>().radius = 0.5f;
    o.AddComponent<HorrorAI>().aiType = type;
    return o;
  }
};

TEST_F(SafeAreaFixture, PlayerIsSafeWhileInsideAndNotAfterLeavingOrWhenTheFireDies) {
  EXPECT_FALSE(q.hub->IsSafe);
  player->transform.SetPosition({5, 0, 0});
  world.Frames(1);
  world.Frames(2);
  EXPECT_TRUE(q.hub->IsSafe);
  player->transform.SetPosition({20, 0, 0});
  world.Frames(2);
  EXPECT_FALSE(q.hub->IsSafe);
  player->transform.SetPosition({5, 0, 0});
  world.Frames(3);
  ASSERT_TRUE(q.hub->IsSafe);
  // The player stays where they are and the trigger shrinks to nothing, so the flag has to clear
  // without a step outside.
  area->transform.SetLocalScale(glm::vec3(0));  // the fire went out
  world.Frames(3);
  EXPECT_FALSE(q.hub->IsSafe);
}

// Only deer monsters turn back, and only while the player is safe.
TEST_F(SafeAreaFixture, DeerMonstersTurnBackFromASafeCamp) {
  Object& deer = Monster(HorrorAI::AIType::Deer);
  Object& wolf = Monster(HorrorAI::AIType::Wolf);
  world.Frames(2);
  deer.transform.SetPosition({-5, 0, 0});
  world.Frames(2);
  EXPECT_FALSE(world.Logged("horror ai go back"));  // the player is out in the woods
  // The deer was moved in beforehand, so here it is the player's arrival that has to turn it back.
  player->transform.SetPosition({0, 0, 3});
  world.Frames(3);
  EXPECT_TRUE(world.Logged("horror ai go back"));
  deer.transform.SetPosition({30, 0, 0});
  world.Frames(3);
  // The log still holds the deer's line, so only lines added from here on count against the wolf.
  const size_t before = world.Lines().size();
  wolf.transform.SetPosition({-5, 0, 0});
  world.Frames(3);
  for (size_t i = before; i < world.Lines().size(); ++i)
    EXPECT_EQ(world.Lines()[i].find("horror ai go back"), std::string::npos);
}

// The deer's collider may sit on a part below it, and monsters come and go:
// the camp still knows a deer by any of its parts, and asks no gone one.
TEST_F(SafeAreaFixture, ADeerTurnsBackByAColliderOnOneOfItsParts) {
  world->Destroy(Monster(HorrorAI::AIType::Deer));
  world.Frames(1);
  Object& deer = world->CreateObject("Monster");
  deer.transform.SetPosition({30, 0, 0});
  deer.AddComponent<HorrorAI>().aiType = HorrorAI::AIType::Deer;
  Object& body = world->CreateObject("Body", &deer);
  body.AddComponent<ember::SphereCollider>().radius = 0.5f;
  player->transform.SetPosition({0, 0, 3});
  world.Frames(3);
  deer.transform.SetPosition({-5, 0, 0});
  world.Frames(3);
  EXPECT_TRUE(world.Logged("horror ai go back"));
}

}  // namespace
