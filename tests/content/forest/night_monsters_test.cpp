#include "content/forest/night_monsters.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "content/forest/forest_scene.h"
#include "content/forest/forest_world.h"
#include "content/forest/plan.h"
#include "content/sound/catalogue.h"
#include "engine/animation/timeline.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/horror_ai.h"
#include "kits/firstperson/first_person_controller.h"
#include "support/gameplay_scene.h"
#include "support/test_world.h"

namespace ember::forest {
namespace {

/// The whole gameplay scene at night for a player who owns the torch, standing
/// on the north-west path well outside the camp.
class NightMonsters : public ::testing::Test {
 protected:
  void SetUp() override {
    test::BuildGamePlay(t, [](Prefs& prefs) { prefs.SetInt("FlashLight", 1); });
    hub().IsNight = true;
    const glm::vec2 out = DefaultPlan().paths[1].points[3];
    walker().Owner().transform.SetPosition({out.x, DefaultPlan().GroundHeight(out.x, out.y) + 0.1f, out.y});
    t.Frames(3);
  }
  GameManager& hub() { return *GameManager::Instance; }
  kits::FirstPersonController& walker() { return *t->FindObjectOfType<kits::FirstPersonController>(); }
  glm::vec3 PlayerAt() { return walker().Owner().transform.Position(); }
  /// A monster as the spawner places one: from its template, on the ground `distance` m off.
  Object& Place(const char* name, float distance) {
    Object& o = t->Instantiate(name);
    const glm::vec3 at = PlayerAt() + glm::vec3(distance, 0, 0);
    o.transform.SetPosition({at.x, DefaultPlan().GroundHeight(at.x, at.z) + 0.5f, at.z});
    return o;
  }
  test::TestWorld t;
};

// Placed at the far side of the spawner's ring, each monster notices the player at once,
// comes over the real ground (its ray stands it on the terrain, not on its own body) and
// ends within biting reach.
TEST_F(NightMonsters, EachMonsterComesForThePlayerFromWhereTheSpawnerPutsIt) {
  for (auto [name, type] :
       {std::pair{kDeerMonster, HorrorAI::AIType::Deer}, std::pair{kOwlMonster, HorrorAI::AIType::Wolf}}) {
    SCOPED_TRACE(name);
    Object& monster = Place(name, 29);
    Ref<Object> alive = monster;
    HorrorAI& ai = *monster.GetComponent<HorrorAI>();
    EXPECT_EQ(ai.aiType, type);
    EXPECT_GE(ai.detectionRange, 30.0f) << "must cover the spawner's 15 to 30 m ring";
    float closest = 1e9f;
    for (int step = 0; step < 200 && alive; ++step) {
      t.Advance(0.1f, 0.05f);
      closest = glm::min(closest, glm::distance(monster.transform.Position(), PlayerAt()));
    }
    ASSERT_TRUE(alive);
    EXPECT_LT(closest, ai.attackRange + 0.5f);
    const glm::vec3 at = monster.transform.Position();
    EXPECT_NEAR(at.y, DefaultPlan().GroundHeight(at.x, at.z), 0.3f) << "walks on the ground";
    t->Destroy(monster);
    t.Frames(2);
  }
}

// The torch's beam is the one thing that drives the owl-like monster off.
TEST_F(NightMonsters, TheLitTorchStunsAMonsterInItsBeamAndItFleesAndVanishes) {
  hub().EquipLight();
  t.Advance(1.5f);
  Object* lamp = hub().pf->HandWithFlashLight->FindChild("Pivot/Lamp");
  ASSERT_NE(lamp, nullptr);
  if (!lamp->ActiveSelf()) hub().TurnOnLight();
  Object& monster = Place(kOwlMonster, 12);
  Ref<Object> alive = monster;
  HorrorAI& ai = *monster.GetComponent<HorrorAI>();
  walker().LookAtPosition(monster.transform.Position() + glm::vec3(0, 1.2f, 0));
  t.Advance(0.3f);
  EXPECT_FALSE(ai.CanMove) << "the beam did not stun it";
  t.Advance(7);
  ASSERT_TRUE(alive);
  EXPECT_TRUE(ai.isReturning);
  EXPECT_GT(glm::distance(monster.transform.Position(), PlayerAt()), 12.0f);
  t.Advance(6);
  EXPECT_FALSE(alive);
}

// Each reveal plays when the hub shows it: its own camera takes the view while
// the player is switched off, and it lasts the length the hub waits for.
TEST_F(NightMonsters, EachRevealPlaysWithItsOwnCameraWhenShown) {
  for (Ref<Object> scene : {Ref<Object>(&hub().Monster1Scene->Owner()), Ref<Object>(&hub().Monster2Scene->Owner())}) {
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->ActiveSelf());
    auto* timeline = scene->GetComponent<Timeline>();
    ASSERT_NE(timeline, nullptr);
    EXPECT_GT(timeline->Duration(), 5.0f);
    hub().TurnPlayer(false);
    scene->SetActive(true);
    t.Frames(2);
    EXPECT_TRUE(timeline->IsPlaying());
    EXPECT_EQ(Camera::Main(t.world()), scene->FindChild("Camera")->GetComponent<Camera>());
    Object& head = *scene->FindChild("Monster/Body");
    const glm::vec3 crouched = head.transform.LocalPosition();
    t.Advance(timeline->Duration());
    EXPECT_GT(head.transform.LocalPosition().y, crouched.y + 0.3f) << "it rises out of its crouch";
    scene->SetActive(false);
    hub().TurnPlayer(true);
    t.Frames(2);
  }
}

}  // namespace
}  // namespace ember::forest
