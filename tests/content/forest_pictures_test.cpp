/*
 * Draws the built forest scene from fixed viewpoints and either bounds the triangle count or saves
 * the pictures. Each test gets a freshly built scene from SetUp; View then places the main camera
 * and runs simulated time, and only after that do the figures in Stats belong to the new view. The
 * budget test also prints frame times, while the disabled test writes one PNG per shot under a
 * chosen time of day.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/forest/forest_world.h"
#include "content/forest/sky.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember::forest {
namespace {

/// The forest scene drawn into a hidden 1280x720 window. Skips without GL.
class ForestPictures : public test::PictureFixture {
 protected:
  void SetUp() override {
    PictureFixture::SetUp();
    // A skip raised in the base SetUp only returns from that function, so without this check the
    // scene would be built with no window to draw into.
    if (IsSkipped()) return;
    BuildForestScene(t.world());
    t.Frames(2);
  }
  /// Moves the camera and lets the woods' detail catch up.
  void View(const glm::vec3& eye, const glm::vec3& target) {
    Object* camera = t->FindWithTag("MainCamera");
    camera->transform.SetPosition(eye);
    camera->transform.LookAt(target);
    // Six steps of 0.1 s. Reading Stats or saving straight after the camera move would still show
    // the detail chosen for the previous viewpoint.
    t.Advance(0.6f, 0.1f);
  }
  const RenderStats& Stats() { return t->Get<Renderer>().Stats(); }
};

// The software rasteriser draws the opening view at the best quality within budget.
TEST_F(ForestPictures, OpeningViewStaysWithinTheTriangleBudget) {
  t->Get<RenderSettings>().qualityLevel = RenderSettings::kQualityLevels - 1;
  const Landmarks& l = DefaultPlan().landmarks;
  struct Case {
    const char* name;
    glm::vec3 eye, target;
  };
  // Landmarks lie on the ground, so this lifts both eye and target to standing eye height and
  // keeps the view about level.
  const glm::vec3 up(0, 1.7f, 0);
  const Case views[] = {
      {"spawn", l.playerSpawn + up, l.lakeShore + up},
      {"camp to the south woods", l.campCenter + up, glm::vec3(0, l.campCenter.y + 1.7f, -40)},
      {"camp to the west woods", l.campCenter + up, glm::vec3(-40, l.campCenter.y + 1.7f, 0)},
      {"shore to camp", l.lakeShore + up, l.campCenter + up},
  };
  for (const Case& v : views) {
    View(v.eye, v.target);
    // Drains the work queued by View's frames, so that it is not counted in the timing below. The
    // second wait makes the clock cover the five frames being finished, not merely submitted.
    t->Get<Renderer>().WaitForGpu();
    const auto start = std::chrono::steady_clock::now();
    t.Frames(5);
    t->Get<Renderer>().WaitForGpu();
    // The mean over the five frames. It is printed for information and no expectation depends on
    // it, so a slow machine does not fail the test.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 5;
    std::printf("%s: %ld triangles in %d draws, %ld shadow triangles, %.1f ms a frame\n", v.name, Stats().triangles,
                Stats().draws, Stats().shadowTriangles, ms);
    // Shadow triangles are counted apart and are not part of this budget. The lower bound matters
    // as much as the upper one: a scene that failed to appear would pass the budget easily.
    EXPECT_LE(Stats().triangles, 37000) << v.name;
    EXPECT_GT(Stats().triangles, 4000) << v.name << ": the view is nearly empty";
  }
}

// Pictures of the forest to look at; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter=*SavesViews*, into EMBER_PICTURES or here.
TEST_F(ForestPictures, DISABLED_SavesViews) {
  const std::filesystem::path folder = test::PicturesFolder();
  const Landmarks& l = DefaultPlan().landmarks;
  const glm::vec3 up(0, 1.7f, 0);
  struct Shot {
    const char* file;
    glm::vec3 eye, target;
    SkyTime time;
  };
  const Shot shots[] = {
      {"forest_spawn.png", l.playerSpawn + up, l.lakeShore + up, SkyTime::Afternoon},
      {"forest_camp.png", glm::vec3(6, 3.2f, -9), l.campCenter + glm::vec3(0, 0.5f, 0), SkyTime::Afternoon},
      {"forest_south.png", l.campCenter + up, glm::vec3(0, 2, -40), SkyTime::Afternoon},
      {"forest_woods.png", glm::vec3(-16, DefaultPlan().GroundHeight(-16, 22) + 1.7f, 22), glm::vec3(-38, 3, 58),
       SkyTime::Afternoon},
      {"forest_lake.png", l.lakeShore + up + glm::vec3(0, 0.5f, 0), l.lakeCenter + glm::vec3(6, 1, 8),
       SkyTime::Afternoon},
      {"forest_from_lake.png", l.lakeShore + up, l.campCenter + up, SkyTime::Afternoon},
      {"forest_dusk.png", glm::vec3(6, 3.2f, -9), l.campCenter + glm::vec3(0, 0.5f, 0), SkyTime::Dusk},
      {"forest_night.png", glm::vec3(3, 1.8f, -4.5f), l.campCenter + glm::vec3(-2, 0.6f, 2), SkyTime::Night},
      {"forest_night_woods.png", l.campCenter + up, glm::vec3(0, 2, -40), SkyTime::Night},
      {"forest_up_in_the_woods.png", glm::vec3(-16, DefaultPlan().GroundHeight(-16, 22) + 1.7f, 22),
       glm::vec3(-18, 30, 30), SkyTime::Afternoon},
      {"forest_up_from_camp.png", l.campCenter + up, glm::vec3(0, 25, -30), SkyTime::Afternoon},
  };
  for (const Shot& s : shots) {
    // The time of day is set before View, so that the frames View runs are already lit by it when
    // the screenshot is taken.
    SetSkyTime(t.world(), s.time);
    View(s.eye, s.target);
    const std::string path = (folder / s.file).string();
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot(path));
    std::printf("%s: %ld triangles, %d draws\n", s.file, Stats().triangles, Stats().draws);
  }
}

}  // namespace
}  // namespace ember::forest
