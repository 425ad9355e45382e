#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "forest_scene.h"
#include "render_fixture.h"

namespace ember {
namespace {

class ForestPicture : public test::RenderFixture {
 protected:
  ForestPicture() { windowSize = {1280, 720}; }
};

// Saves the clearing by day and by night into the working folder, to look at.
TEST_F(ForestPicture, SavesDayAndNightPictures) {
  for (bool night : {false, true}) {
    for (Object* root : std::vector<Object*>(t->Roots())) t->Destroy(*root);
    t.Frames(1);
    test::ForestScene scene(t.world(), 600, 160, night);
    t.Frames(2);
    const std::string path = night ? "render_demo_night.png" : "render_demo_day.png";
    ASSERT_TRUE(renderer().SaveScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    EXPECT_TRUE(renderer().Stats().shadowMap != night);
    EXPECT_EQ(renderer().Stats().lights, night ? 2 : 1);  // the torch is off by day
  }
}

// Frame times of a forest view on this machine; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter=*Timing*.
TEST_F(ForestPicture, DISABLED_Timing) {
  test::ForestScene scene(t.world(), 600, 160, false);
  for (int quality = 0; quality < RenderSettings::kQualityLevels; ++quality) {
    settings().qualityLevel = quality;
    t.Frames(3);
    renderer().WaitForGpu();
    // The median of several runs, as the machine is shared.
    std::vector<double> totals, cpus;
    for (int run = 0; run < 7; ++run) {
      constexpr int kFrames = 15;
      const auto start = std::chrono::steady_clock::now();
      double cpu = 0;
      for (int i = 0; i < kFrames; ++i) {
        const auto frameStart = std::chrono::steady_clock::now();
        t.Frames(1);
        cpu += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count();
        renderer().WaitForGpu();
      }
      totals.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                       kFrames);
      cpus.push_back(cpu / kFrames);
    }
    std::sort(totals.begin(), totals.end());
    std::sort(cpus.begin(), cpus.end());
    const double total = totals[totals.size() / 2], cpu = cpus[cpus.size() / 2];
    const RenderStats& s = renderer().Stats();
    std::printf(
        "quality %d: %.1f ms a frame (%.2f ms submitting), %ld triangles in %d draws, shadow %ld in %d, %d batches\n",
        quality, total, cpu, s.triangles, s.draws, s.shadowTriangles, s.shadowDraws, s.staticBatches);
  }
}

}  // namespace
}  // namespace ember
