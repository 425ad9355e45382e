/*
 * Saves pictures of the forest animals in two ways. The first test places a rabbit, a chicken and
 * a wolf in a built scene and plays chosen animation states on them directly. The second starts a
 * whole game session, lets it run undrawn while animals appear, then moves a few in front of the
 * player and draws one frame. Both skip when no window can be opened.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/forest/animals.h"
#include "content/forest/forest_world.h"
#include "content/forest/plan.h"
#include "content/forest/sky.h"
#include "content/session.h"
#include "content/sound/catalogue.h"
#include "engine/animation/animator.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/world/ai.h"
#include "support/picture_window.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace ember::forest {
namespace {

/// The three animals side by side outside the gate, at rest, in motion and fallen.
TEST(AnimalPictures, DISABLED_SavesPoses) {
  std::string why;
  std::unique_ptr<Window> window = test::OpenHiddenWindow({1280, 720}, why);
  if (!window) GTEST_SKIP() << why;
  test::TestWorld t;
  t->Get<Renderer>().SetWindow(window.get());
  RegisterSounds(t->resources);
  BuildForestScene(t.world());
  RegisterAnimals(t.world());
  SetSkyTime(t.world(), SkyTime::Afternoon);
  const ForestPlan& plan = DefaultPlan();
  // The angle is measured from +z towards +x, so 0 would give the direction (0, 0, 1); the 20
  // degrees move the row to one side of the gate.
  const float a = glm::radians(plan.landmarks.gateAngle + 20);
  const glm::vec3 out(std::sin(a), 0, std::cos(a));
  const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), out));
  const glm::vec3 centre = out * 15.0f;
  auto ground = [&](glm::vec3 p) { return glm::vec3(p.x, plan.GroundHeight(p.x, p.z), p.z); };
  Animator* animators[3];
  const char* kinds[] = {"Rabbit", "Chicken", "Wolf"};
  for (int i = 0; i < 3; ++i) {
    Object& o = t->Instantiate(kinds[i]);
    // The offsets along the row are -1.3, 0 and 1.3, each set on the ground at its own spot.
    o.transform.SetPosition(ground(centre + side * (1.3f * (i - 1))));
    // Turns the animal along the row and then 30 degrees further: with `side` at +x, atan2 gives
    // 90 and the yaw is 120.
    o.transform.SetEulerAngles({0, glm::degrees(std::atan2(side.x, side.z)) + 30, 0});
    animators[i] = o.GetComponent<Animator>();
  }
  Object* camera = t->FindWithTag("MainCamera");
  // The row is 15 units from the origin and the camera 3.2 nearer, at 11.8, looking outwards.
  camera->transform.SetPosition(ground(centre - out * 3.2f) + glm::vec3(0, 1.2f, 0));
  camera->transform.LookAt(ground(centre) + glm::vec3(0, 0.35f, 0));
  const std::filesystem::path folder = test::PicturesFolder();
  struct Pose {
    const char* file;
    // In the order of `kinds`, since both are read with the same index; "Hop" goes to the rabbit.
    const char* states[3];
    // How far to run into the states before the picture, so that a movement is caught part way:
    // 0.45 is nine steps of 0.05.
    float seconds;
  };
  const Pose poses[] = {{"animals_idle.png", {"Idle", "Idle", "Idle"}, 0.9f},
                        {"animals_moving.png", {"Hop", "Run", "Run"}, 0.15f},
                        {"animals_bite.png", {"Hit", "Walk", "Attack"}, 0.45f},
                        {"animals_fallen.png", {"Death", "Death", "Death"}, 1.2f}};
  for (const Pose& p : poses) {
    for (int i = 0; i < 3; ++i) animators[i]->Play(p.states[i]);
    t.Advance(p.seconds, 0.05f);
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot((folder / p.file).string()));
  }
  t->Get<Renderer>().SetWindow(nullptr);
}

/// A returning player's forest once the spawner has filled it, drawn with the
/// HUD: the animals by the player, each with its bar, and one wolf close.
TEST(AnimalPictures, DISABLED_SavesTheFilledForest) {
  std::unique_ptr<Window> window;
  try {
    WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    window = content::OpenGameWindow(options);
  } catch (const WindowError& error) {
    GTEST_SKIP() << error.what();
  }
  // Declared before the world, so it is destroyed after the world that was given its path.
  test::TempFolder data;
  World world{WorldOptions{5, std::make_shared<ManualWallClock>()}};
  content::StartSession(world, *window, {"forest", data.Path(), AudioOutput::Silent});
  // Stored before the scene is loaded, so that "GamePlay" is built with it in place.
  world.Get<Prefs>().SetInt("FirstPlay", 1);
  world.LoadSceneNow(world.scenes.IndexOf("GamePlay"));
  world.drawFrames = false;
  // 750 frames of 1/30 second make 25 seconds of play, with drawing switched off as none of them
  // is saved.
  for (int i = 0; i < 30 * 25; ++i) world.Frame(1.0f / 30);
  const std::filesystem::path folder = test::PicturesFolder();
  Object* player = world.FindWithTag("Player");
  ASSERT_TRUE(player);
  const glm::vec3 eye = player->transform.Position();
  const glm::vec3 ahead = player->transform.Forward();
  const glm::vec3 side = glm::normalize(glm::cross(glm::vec3(0, 1, 0), ahead));
  int placed = 0;
  for (Ai* ai : world.FindObjectsOfType<Ai>()) {
    if (ai->aiType == AIType::Chicken || placed >= 3) continue;
    // The three places step away from left to right: 4 ahead and 1.5 to one side, 6.5 straight
    // ahead, then 9 ahead and 1.5 to the other side. With fewer animals found, the later places
    // stay empty.
    const glm::vec3 at = eye + ahead * (4.0f + 2.5f * placed) + side * (placed - 1.0f) * 1.5f;
    ai->GetTransform().SetPosition({at.x, DefaultPlan().GroundHeight(at.x, at.z), at.z});
    ++placed;
  }
  world.drawFrames = true;
  // One drawn frame is needed after the moves, or the screenshot would have no picture of the new
  // places.
  world.Frame(1.0f / 30);
  ASSERT_TRUE(world.Get<Renderer>().SaveScreenshot((folder / "animals_in_play.png").string()));
  content::EndSession(world);
}

}  // namespace
}  // namespace ember::forest
