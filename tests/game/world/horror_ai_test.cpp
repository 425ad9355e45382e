#include "game/world/horror_ai.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "game/gameplay/object_trigger.h"
#include "game/gameplay/player_data.h"
#include "support/audio_probe.h"
#include "support/physics_scene.h"
#include "support/quiet_hub.h"
#include "support/test_world.h"

namespace {

namespace Layers = ember::Layers;
using ember::Object;

/// Flat ground, a player and one monster 20 m from them along z, noticing at 12 m.
struct HorrorFixture : ::testing::Test {
  ember::test::TestWorld world;
  ember::test::QuietHub q{world.world()};
  Object* player = nullptr;
  HorrorAI* monster = nullptr;
  ember::Animator* animator = nullptr;
  ember::Ref<Object> body;  // empty once the monster is gone
  bool damageIsIn = false;

  void SetUp() override {
    ember::test::AddBox(world.world(), "Ground", {0, -0.5f, 0}, {200, 1, 200}, Layers::Ground);
    player = &world->CreateObject("Player");
    player->tag = "Player";
    player->layer = Layers::Player;
    player->AddComponent<ember::SphereCollider>().radius = 0.4f;
    q.hub->pf = player->AddComponent<playerData>();
    GameManager::Instance = *q.hub;
    // The hub's damage entry may not take health in this build; the bite tests then skip.
    q.hub->SetPlayerDamage(1);
    damageIsIn = q.hub->CurrentHealth < q.hub->TotalHealth;
    q.hub->CurrentHealth = q.hub->TotalHealth;
    world.Frames(1);
  }

  HorrorAI& Spawn(glm::vec3 at, HorrorAI::AIType type = HorrorAI::AIType::Deer) {
    Object& o = world->CreateObject("Monster");
    o.layer = Layers::Creature;
    o.transform.SetPosition(at);
    auto& capsule = o.AddComponent<ember::CapsuleCollider>();
    capsule.height = 2.6f;
    capsule.radius = 0.4f;
    capsule.center = {0, 1.3f, 0};
    auto controller = std::make_shared<ember::AnimatorController>();
    for (const char* name : {"Idle", "Walk", "Run", "Attack", "Flee"}) controller->AddBool(name);
    controller->AddState("Idle", nullptr);
    animator = &o.AddComponent<ember::Animator>();
    animator->controller = controller;
    auto& voice = o.AddComponent<ember::AudioSource>();
    voice.clip = ember::test::SineClip(4);
    voice.loop = false;
    voice.playOnAwake = false;
    auto& ai = o.AddComponent<HorrorAI>();
    ai.aiType = type;
    ai.detectionRange = 12;
    ai.animator = *animator;
    ai.ad = voice;
    monster = &ai;
    body = o;
    world.Frames(1);
    return ai;
  }
  glm::vec3 At() const { return monster->Owner().transform.Position(); }
  float Health() const { return q.hub->CurrentHealth; }
  bool Gone() const { return !body; }
};

// Far: it waits. Within the range: it walks. Within half the range: it runs. Each straight at the player.
TEST_F(HorrorFixture, StalksAtWalkSpeedAndChasesAtRunSpeedOnlyOnceItNoticesThePlayer) {
  struct Case {
    float distance;
    const char* animation;
    float speed;
  } cases[] = {{20, "Idle", 0}, {10, "Walk", 2}, {5, "Run", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    HorrorAI& ai = Spawn({0, 0, c.distance});
    const glm::vec3 before = At();
    world.Advance(0.5f);
    EXPECT_TRUE(animator->GetBool(c.animation));
    EXPECT_NEAR(before.z - At().z, c.speed * 0.5f, 0.1f);
    EXPECT_NEAR(At().x, 0, 1e-3f);
    if (c.speed > 0) {
      EXPECT_LT(ai.Owner().transform.Forward().z, -0.99f) << "faces the player";
    }
    world->Destroy(ai.Owner());
    world.Frames(1);
  }
}

// The approach sound plays on through the approach instead of starting over each frame.
TEST_F(HorrorFixture, TheApproachSoundRunsOnWhileItStalksAndStopsWhenItLosesThePlayer) {
  auto& audio = world->Get<ember::AudioSystem>();
  ASSERT_EQ(audio.Open(ember::AudioOutput::Loopback), ember::AudioOutput::Loopback);
  HorrorAI& ai = Spawn({0, 0, 10});
  for (int frame = 0; frame < 25; ++frame) {
    world.Frames(1);
    audio.Mix(ember::AudioSystem::kSampleRate / 50);
  }
  EXPECT_TRUE(ai.ad->IsPlaying());
  EXPECT_GT(ai.ad->Time(), 0.4f);
  player->transform.SetPosition({0, 0, 60});
  world.Frames(2);
  EXPECT_FALSE(ai.ad->IsPlaying());
}

TEST_F(HorrorFixture, ABiteWindsUpForASecondAndLandsOnlyOnAPlayerStillWithinReach) {
  if (!damageIsIn) GTEST_SKIP() << "the hub's player damage is not in this build";
  Spawn({0, 0, 1.5f});
  world.Advance(0.5f);
  EXPECT_TRUE(animator->GetBool("Attack"));
  EXPECT_EQ(Health(), 100) << "no damage before the wind-up ends";
  player->transform.SetPosition({0, At().y, -0.5f});  // exactly at the reach of 2 m
  world.Advance(0.6f);
  EXPECT_EQ(Health(), 90);
  EXPECT_TRUE(monster->isOnCooldown);
  const glm::vec3 resting = At();
  world.Advance(1.8f);
  EXPECT_LT(glm::distance(At(), resting), 1e-3f) << "it stands still through the 2 s rest";
  EXPECT_EQ(Health(), 90) << "one bite per wind-up";

  // A player who steps back out of reach during the wind-up takes nothing, and it still rests.
  world.Advance(0.4f);
  ASSERT_TRUE(monster->isOnCooldown) << "a second bite has begun";
  player->transform.SetPosition({0, 0, -4});
  world.Advance(1.0f);
  EXPECT_EQ(Health(), 90);
  EXPECT_TRUE(monster->isOnCooldown);
}

TEST_F(HorrorFixture, TheCampFreezesItThenSendsItOffForGoodUnlessThePlayerWalksOutAtNight) {
  HorrorAI& ai = Spawn({0, 0, 5});
  world.Advance(0.3f);
  ai.GoBack();
  const glm::vec3 frozen = At();
  world.Advance(3);
  ai.GoBack();  // the camp asks again at every step; the retreat keeps its clock
  world.Advance(2.9f);
  EXPECT_LT(glm::distance(At(), frozen), 1e-3f);
  world.Advance(3);
  EXPECT_GT(At().z, frozen.z + 10) << "runs away from the player at run speed";
  EXPECT_TRUE(animator->GetBool("Flee"));
  world.Advance(3.3f);
  EXPECT_TRUE(Gone()) << "gone 12 s after the camp sent it back";

  // Out of the camp in the dark during the retreat: it comes back for the player.
  HorrorAI& second = Spawn({0, 0, 5});
  second.GoBack();
  world.Advance(7);
  q.hub->IsNight = true;
  q.hub->IsSafe = false;
  world.Advance(0.2f);
  EXPECT_FALSE(second.isReturning);
  world.Advance(8);
  EXPECT_FALSE(Gone());
  EXPECT_LT(glm::distance(At(), player->transform.Position()), 2.5f);
}

TEST_F(HorrorFixture, TheTorchStunsItThenItFleesAtTwiceItsRunSpeedAndVanishes) {
  q.hub->IsNight = true;  // the player is outside the camp: fleeing the light wins anyway
  HorrorAI& ai = Spawn({0, 0, 5});
  world.Advance(0.3f);
  // The torch's beam: a trigger zone with the light role swept onto the monster.
  Object& beam = ember::test::AddBox(world.world(), "Beam", {0, 1, 30}, {1, 1, 1}, 0, true).Owner();
  beam.AddComponent<ObjectTrigger>().LightTrigger = true;
  world.Frames(2);
  beam.transform.SetPosition(At() + glm::vec3(0, 1, 0));
  world.Frames(2);
  ASSERT_FALSE(ai.CanMove) << "the beam did not reach the monster";
  beam.transform.SetPosition({100, 1, 0});
  const glm::vec3 stunned = At();
  world.Advance(5.8f);
  EXPECT_LT(glm::distance(At(), stunned), 1e-3f);
  EXPECT_TRUE(animator->GetBool("Idle"));
  world.Advance(1.2f);  // 1 s of flight
  EXPECT_NEAR(At().z - stunned.z, 8, 1.2f);
  // Lit again while it flees: the stun starts over.
  ai.TouchedWithLight();
  const glm::vec3 again = At();
  world.Advance(5.8f);
  EXPECT_LT(glm::distance(At(), again), 1e-3f);
  EXPECT_FALSE(Gone());
  world.Advance(6.4f);
  EXPECT_TRUE(Gone()) << "gone 6 s after the stun ends";
}

// It sinks onto lower ground at 5 m/s, is lifted at once out of it, and its own body never
// stands in for the ground under it.
TEST_F(HorrorFixture, ItKeepsToTheGroundUnderItsOwnBody) {
  HorrorAI& ai = Spawn({0, 0.45f, 40});
  const float start = At().y;
  world.Advance(0.04f);
  EXPECT_NEAR(start - At().y, 0.2f, 0.01f) << "0.04 s at 5 m/s";
  world.Advance(0.1f);
  EXPECT_NEAR(At().y, 0.05f, 1e-3f);
  ai.Owner().transform.SetPosition({0, -0.4f, 40});
  world.Frames(1);
  EXPECT_NEAR(At().y, 0.05f, 1e-3f);
  // No ground at all under it: only kept out of the ground plane.
  ai.Owner().transform.SetPosition({150, -2, 40});
  world.Frames(1);
  EXPECT_EQ(At().y, 0);
}

}  // namespace
