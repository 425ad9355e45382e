/*
 * Loads the seven checkpoint levels in turn, draws them into one hidden window and saves pictures
 * for a person to look at; the assertions cover just the setup and the saving. Each level gets a
 * fresh world on the shared window and is chosen through the stored "CurrentLevel". The first
 * shots are taken before any camera is added, then a second camera is moved from view to view.
 * Level index 0 saves the whole list of views, later levels a selection.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/checkpoint/outbreak_plan.h"
#include "content/modes.h"
#include "content/stage/stage.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_renderer.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember {
namespace {

/// A top-level object by name, shown or not.
Object* Root(World& world, std::string_view name) {
  for (Object* o : world.Roots())
    if (o->Name() == name) return o;
  return nullptr;
}

using checkpoint::OnGround;

/// A view to save: a name, where the eye is and what it looks at (x, z; heights above the ground).
struct View {
  const char* name;
  glm::vec2 eye;
  float eyeHeight;
  glm::vec2 at;
  float atHeight;
};

// Pictures of the checkpoint levels, to look at; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter=*CheckpointPictures*, into EMBER_PICTURES or here.
TEST(CheckpointPictures, DISABLED_SavesEveryLevel) {
  const std::filesystem::path folder = test::PicturesFolder();
  std::string why;
  std::unique_ptr<Window> window = test::OpenHiddenWindow({1280, 720}, why);
  if (!window) GTEST_SKIP() << why;
  const View views[] = {
      {"checkpoint", {-22, -40}, 4, {-31, -33}, 1},       {"queue", {-28, -31}, 1.7f, {-40, -34.5f}, 1.2f},
      {"bunker", {-26, -40}, 3, {-31, -50}, 1},           {"hospital", {4, -10}, 3, {0, 3}, 0.6f},
      {"town", {16, -31}, 2.2f, {45, -34}, 1.5f},         {"depot", {66, -38}, 3, {78, -24}, 2},
      {"from_post", {-30, -29.7f}, 1.62f, {-30, -36}, 1}, {"zombies", {-8, -31}, 2.5f, {8, -34}, 1},
  };
  for (int level = 0; level < 7; ++level) {
    test::TestWorld t;
    // The worlds get a plain pointer; the window is owned outside the loop, so it outlives each of
    // them.
    t->Get<Renderer>().SetWindow(window.get());
    t->Get<UiRenderer>();
    t->Get<Input>().SetScreenSize(window->DrawableSize());
    // This has to be stored before the scene is loaded, because building "GamePlay" picks the
    // level from it.
    t->Get<Prefs>().SetInt("CurrentLevel", level);
    ASSERT_TRUE(content::InstallMode(t.world(), "checkpoint"));
    t->LoadSceneNow(t->scenes.IndexOf("GamePlay"));
    t.Frames(3, 0.05f);
    if (Object* zombies = Root(t.world(), "Zombies")) zombies->SetActive(true);
    t.Advance(1.5f, 0.05f);
    // Runs one frame first so that the picture shows the latest changes. The assertion returns
    // from this lambda alone, so after a failed save the remaining views are still tried.
    auto save = [&](const std::string& what) {
      t.Frames(1);
      ASSERT_TRUE(
          t->Get<Renderer>().SaveScreenshot((folder / fmt::format("checkpoint{}_{}.png", level + 1, what)).string()));
    };
    save("player");
    if (level == 0) {  // the opening, as the town empties
      t.Advance(30, 0.05f);
      save("opening");
    }
    // Added after the player shots, which need the view without this camera.
    Object& director = t->CreateObject("Director");
    auto& lens = director.AddComponent<Camera>();
    lens.depth = 30;
    lens.farClip = 160;
    for (const View& v : views) {
      const std::string name = v.name;
      // Index 5, for example, fails the queue, zombies and town tests and saves just "hospital",
      // as checkpoint6_hospital.png, while index 3 saves "town" and "zombies".
      const bool wanted = level == 0 || (name == "queue" && (level == 1 || level == 2)) ||
                          (name == "zombies" && level != 1 && level != 2 && level != 5) ||
                          (name == "hospital" && level >= 5) || (name == "town" && (level == 3 || level == 4));
      if (!wanted) continue;
      const glm::vec3 eye = OnGround(v.eye, v.eyeHeight);
      director.transform.SetPosition(eye);
      director.transform.SetEulerAngles(stage::LookAngles(eye, OnGround(v.at, v.atHeight)));
      t.Frames(2, 0.05f);
      save(v.name);
    }
  }
}

}  // namespace
}  // namespace ember
