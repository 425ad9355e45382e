/*
 * Plays through the survival part of the forest scene and saves a picture at each stage: injury
 * and hunger, apples, fishing, rescuing a child, life at the camp, death. It drives GameManager
 * directly and moves the player by hand, letting game time pass between steps so that animations
 * and timers catch up. The stages share one world and build on each other, so their order and
 * waits decide what each picture shows.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/forest/plan.h"
#include "content/modes.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/set_check.h"
#include "kits/firstperson/first_person_controller.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember {
namespace {

// Pictures of health, food and fishing in the shipped scene, to look at; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter=*SavesSurvival*, into EMBER_PICTURES or here.
TEST(SurvivalPictures, DISABLED_SavesSurvival) {
  const std::filesystem::path folder = test::PicturesFolder();
  test::TestWorld t;
  std::string why;
  std::unique_ptr<Window> window = test::OpenHiddenWindow({1280, 720}, why);
  if (!window) GTEST_SKIP() << why;
  test::PlayForestIn(t, *window);
  GameManager& hub = *GameManager::Instance;
  // Runs one more frame before the shot, so changes made just before the call are drawn. A failed
  // ASSERT in here leaves the lambda, not the test.
  auto save = [&](const char* what) {
    t.Frames(1);
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot((folder / (std::string("survival_") + what + ".png")).string()));
  };
  auto standAt = [&](const char* path) {
    Object* at = t->Find(path);
    ASSERT_NE(at, nullptr) << path;
    hub.SetPlayeerPositionandRotation(*at);
    t.Advance(0.5f, 0.05f);
  };

  t.Advance(2, 0.05f);
  hub.SetPlayerDamage(35);
  hub.DecreaseHunger(45);
  t.Frames(2);
  save("hurt");

  standAt("ENV (Clone)/AppleBushes/AppleBush 0");
  Object* bush = t->Find("ENV (Clone)/AppleBushes/AppleBush 0");
  // Steps back 1.6 along both x and z, about 2.26 m from the bush, to bring it into view.
  hub.Player->transform.SetPosition(bush->transform.Position() + glm::vec3(1.6f, 0, 1.6f));
  hub.FpeGamemenu->LookAtPosition(bush->transform.Position() + glm::vec3(0, 0.3f, 0));
  t.Advance(0.5f, 0.05f);
  save("apples");

  hub.EquipFishingRod();
  t.Advance(1.5f, 0.05f);
  standAt("ENV (Clone)/Lake/FishingSpot 0/PlayerStand");
  save("fishing_spot");
  hub.StartFishing();
  t.Advance(3, 0.05f);
  save("fishing_cast");
  // The waits add up: the bite is pictured about 6.5 s after StartFishing and the catch about 1.9
  // s after CatchFish. Changing the fishing timings means changing these.
  t.Advance(3.5f, 0.05f);
  save("fishing_bite");
  hub.CatchFish();
  t.Advance(1.6f, 0.05f);
  hub.FpeGamemenu->LookAtPosition(t->Find("ENV (Clone)/Lake/FishingSpot 0/FishLands")->transform.Position());
  t.Advance(0.3f, 0.05f);
  save("fishing_catch");
  t.Advance(1.5f, 0.05f);  // the spot and the HUD come back

  // The first child: its introduction, the child where it waits, the run home.
  ASSERT_EQ(hub.ChildSavingSets.size(), 3u);
  Object* set = hub.ChildSavingSets[0].Get();
  set->SetActive(true);
  t.Advance(1, 0.05f);
  save("child_intro_start");
  t.Advance(5.5f, 0.05f);
  save("child_intro_end");
  t.Advance(1, 0.05f);
  Object* child = set->FindChild("SavingChild");
  const glm::vec3 at = child->transform.Position();
  // Stands 2.2 m from the child on the side towards the world's origin. A child at x 30, z 40
  // gives the direction (-0.6, 0, -0.8) and puts the player at x 28.68, z 38.24. The child must
  // not stand at x 0, z 0, where there is no direction to normalize.
  hub.Player->transform.SetPosition(at + glm::normalize(glm::vec3(-at.x, 0, -at.z)) * 2.2f);
  hub.FpeGamemenu->LookAtPosition(at + glm::vec3(0, 0.8f, 0));
  t.Advance(0.5f, 0.05f);
  save("child_waiting");
  hub.Player->transform.SetPosition(at + glm::normalize(glm::vec3(-at.x, 0, -at.z)) * 0.9f - glm::vec3(0, 0.5f, 0));
  hub.FpeGamemenu->LookAtPosition(at + glm::vec3(0, 1.0f, 0));
  t.Advance(0.3f, 0.05f);
  save("child_face");
  set->GetComponent<SetCheck>()->SavedChild(*child);
  t.Advance(1.2f, 0.05f);
  save("child_running");

  // Home: the posters, and the children by the fire.
  for (int i = 1; i <= 3; ++i) {
    Object* other = hub.ChildSavingSets[i - 1].Get();
    // The first set has been through SavedChild above; the other two are marked by pref. The pref
    // is written before the set is switched off and on, so it is in place when the set becomes
    // active.
    if (i > 1) t->Get<Prefs>().SetInt("Set" + std::to_string(i), 1);
    other->SetActive(false);
    other->SetActive(true);
  }
  Object* board = t->Find("ENV (Clone)/Camp/NoticeBoard");
  const glm::vec3 b = board->transform.Position();
  hub.Player->transform.SetPosition(b - board->transform.Forward() * 2.0f);
  hub.FpeGamemenu->LookAtPosition(b + glm::vec3(0, 1.5f, 0));
  t.Advance(0.5f, 0.05f);
  save("posters");
  // The height comes from the plan's ground at the same x and z, plus 0.1 so the player does not
  // start inside the terrain.
  hub.Player->transform.SetPosition({5.5f, forest::DefaultPlan().GroundHeight(5.5f, 4.5f) + 0.1f, 4.5f});
  hub.FpeGamemenu->LookAtPosition({0, 0.6f, 0});
  t.Advance(12, 0.05f);
  save("children_at_camp");
  t.Advance(3, 0.05f);
  save("children_at_camp_later");

  hub.SetPlayerDamage(200);
  t.Advance(3, 0.05f);
  save("dead");
  // The window was created after the world and so is destroyed first; the renderer has to let go
  // of it before that.
  t->Get<Renderer>().SetWindow(nullptr);
}

}  // namespace
}  // namespace ember
