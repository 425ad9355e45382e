/*
 * Stages the night camp, the woods, the monsters and their reveals, and saves a screenshot of
 * each. The fixture fixes the hour and offers helpers to place the player, switch the torch and
 * write a picture; the single test strings them together. State carries over from shot to shot, so
 * torch, player and monsters must be put back before the next subject.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/forest/forest_scene.h"
#include "content/forest/forest_world.h"
#include "content/forest/night_monsters.h"
#include "content/forest/plan.h"
#include "content/sound/catalogue.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/horror_ai.h"
#include "game/world/lighting_manager.h"
#include "kits/firstperson/first_person_controller.h"
#include "support/gameplay_scene.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember::forest {
namespace {

/// The whole gameplay scene at 1 in the morning, drawn into a hidden 1280x720
/// window, for a player who owns the torch. Skips without GL.
class NightPictures : public test::PictureFixture {
 protected:
  void SetUp() override {
    PictureFixture::SetUp();
    // A skip in the base SetUp only leaves that function, so without this return the scene would
    // be built with no window.
    if (IsSkipped()) return;
    t->Get<UiRenderer>();
    test::BuildGamePlay(t, [](Prefs& prefs) { prefs.SetInt("FlashLight", 1); });
    // Pausing keeps the hour at 1 however long the shots take. IsNight is a separate flag and is
    // set alongside it.
    hub().DaySystem->PauseDayCycle();
    hub().DaySystem->TimeOfDay = 1;
    hub().IsNight = true;
  }
  GameManager& hub() { return *GameManager::Instance; }
  kits::FirstPersonController& walker() { return *t->FindObjectOfType<kits::FirstPersonController>(); }
  glm::vec3 Ground(glm::vec2 xz) { return {xz.x, DefaultPlan().GroundHeight(xz.x, xz.y), xz.y}; }
  void Stand(glm::vec2 at, glm::vec3 look) {
    walker().Owner().transform.SetPosition(Ground(at) + glm::vec3(0, 0.1f, 0));
    t.Frames(2);
    walker().LookAtPosition(look);
    // The view gets 0.8 s to settle after the turn, and everything else in the scene moves on for
    // that time too.
    t.Advance(0.8f, 0.1f);
  }
  void Torch(bool on) {
    Object* lamp = hub().pf->HandWithFlashLight->FindChild("Pivot/Lamp");
    if (!hub().pf->HandWithFlashLight->ActiveSelf()) {
      hub().EquipLight();
      t.Advance(1.2f, 0.1f);
    }
    // TurnOnLight works as a toggle, so it is called only when the lamp differs from the wanted
    // state. The comparison comes after equipping, once the torch is out.
    if (lamp->ActiveSelf() != on) hub().TurnOnLight();
  }
  void Save(const std::string& name) {
    const std::filesystem::path folder = test::PicturesFolder();
    // A failed assertion returns from Save alone: the test is marked failed, but the remaining
    // pictures are still taken.
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot((folder / (name + ".png")).string()));
  }
};

// Run by hand with --gtest_also_run_disabled_tests --gtest_filter=*NightPictures*,
// into EMBER_PICTURES or here.
TEST_F(NightPictures, DISABLED_SavesTheCampTheWoodsTheMonstersAndTheReveals) {
  const Landmarks& l = DefaultPlan().landmarks;
  // The angle is in degrees from the z axis towards x, so 90 would give x 1, z 0.
  const glm::vec2 gate = glm::vec2(std::sin(glm::radians(l.gateAngle)), std::cos(glm::radians(l.gateAngle)));
  const glm::vec2 woods = DefaultPlan().paths[1].points[2];
  const glm::vec2 further = DefaultPlan().paths[1].points[4];

  Stand(gate * -4.0f, l.campCenter + glm::vec3(gate.x * 12, 1.2f, gate.y * 12));
  Save("night_camp");
  Stand(gate * (l.fenceRadius + 2), Ground(gate * 30.0f) + glm::vec3(0, 1.5f, 0));
  Save("night_edge");
  Stand(woods, Ground(further) + glm::vec3(0, 1.5f, 0));
  Save("night_woods_dark");
  Torch(true);
  t.Advance(0.5f, 0.1f);
  Save("night_woods_torch");

  // Walking under a colony: the bats burst out of the branches.
  Object* bats = t->Find("Bats");
  ASSERT_NE(bats, nullptr);
  const glm::vec3 colony = bats->Children()[1]->transform.Position();
  walker().Owner().transform.SetPosition(colony + glm::vec3(0, 0.1f, 0));
  t.Frames(3);
  // Steps back about 7.6 m and looks 7 m up, while Stand's own 0.8 s lets the bats get into the
  // air.
  Stand(glm::vec2(colony.x, colony.z) - glm::vec2(7, 3), colony + glm::vec3(0, 7, 0));
  Save("night_bats");

  // A monster 7 m up the path, in the beam's edge, and again in the dark.
  for (const char* name : {kDeerMonster, kOwlMonster}) {
    const glm::vec2 dir = glm::normalize(further - woods);
    Object& monster = t->Instantiate(name);
    // This is only the starting point: the monster's AI stays enabled here, so it is free to move
    // while Stand advances the scene.
    monster.transform.SetPosition(Ground(woods + dir * 9.0f));
    monster.transform.LookAt(Ground(woods));
    Torch(false);
    Stand(woods, Ground(woods + dir * 9.0f) + glm::vec3(0, 1.4f, 0));
    Save(std::string("night_") + name + "_dark");
    Torch(true);
    t.Advance(0.3f, 0.1f);
    Save(std::string("night_") + name + "_torch");
    t->Destroy(monster);
    t.Frames(2);
  }

  // Each gait from the side, in the torch's light, the monster held in place.
  Torch(true);
  for (const char* name : {kDeerMonster, kOwlMonster}) {
    Object& monster = t->Instantiate(name);
    const glm::vec2 dir = glm::normalize(further - woods);
    // A quarter turn from the path's direction: for x 0, z 1 it gives x 1, z 0, so the monster
    // shows its profile.
    const glm::vec2 side(dir.y, -dir.x);
    monster.transform.SetPosition(Ground(woods + dir * 5.0f));
    monster.transform.LookAt(Ground(woods + dir * 5.0f + side * 3.0f));
    // With the AI off, the animator's flags set below are not competing with its decisions.
    monster.GetComponent<HorrorAI>()->SetEnabled(false);
    auto* animator = monster.GetComponent<Animator>();
    Stand(woods, Ground(woods + dir * 5.0f) + glm::vec3(0, 1.3f, 0));
    for (const char* gait : {"Walk", "Run", "Attack", "Flee"}) {
      // All gaits are cleared first, so no flag from the previous picture blends into this one.
      // Flee then needs Run set as well.
      for (const char* other : {"Idle", "Walk", "Run", "Attack", "Flee"}) animator->SetBool(other, false);
      animator->SetBool(gait, true);
      if (std::string(gait) == "Flee") animator->SetBool("Run", true);
      t.Advance(std::string(gait) == "Attack" ? 0.75f : 0.6f, 0.05f);
      Save(std::string("gait_") + name + "_" + gait);
    }
    t->Destroy(monster);
    t.Frames(2);
  }

  for (Ref<Object> scene : {Ref<Object>(&hub().Monster1Scene->Owner()), Ref<Object>(&hub().Monster2Scene->Owner())}) {
    hub().TurnPlayer(false);
    scene->SetActive(true);
    float at = 0;
    for (float shot : {1.0f, 3.2f, 6.8f}) {
      // Shot times count from the scene's start, so the steps are 1.0, 2.2 and 3.6 s. The file
      // name carries tenths of a second, such as 32 for 3.2.
      t.Advance(shot - at, 0.05f);
      at = shot;
      Save(scene->Name() + "_" + std::to_string(static_cast<int>(shot * 10)));
    }
    scene->SetActive(false);
    hub().TurnPlayer(true);
  }
  // A reveal by day is still a night at the edge of the woods.
  hub().DaySystem->TimeOfDay = 13;
  t.Frames(2);
  hub().TurnPlayer(false);
  hub().Monster1Scene->Owner().SetActive(true);
  t.Advance(3.2f, 0.05f);
  Save("Monster1Scene_by_day");
}

}  // namespace
}  // namespace ember::forest
