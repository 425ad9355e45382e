// Prints one "name value unit" line per figure. Frame figures are medians of
// many frames of the forest at 1280x720 on whatever GL the machine has,
// drawing included and finished before the clock stops.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "content/session.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/camp_fire.h"
#include "game/world/creature_spawning.h"
#include "game/world/lighting_manager.h"

using namespace ember;

namespace {

constexpr int kWarmFrames = 10;
constexpr int kMeasuredFrames = 60;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

/// The gameplay scene, the whole camp and its HUD, with the player at the
/// spawn looking out through the gate at the trees: a returning player's, or
/// a first play's, whose opening fly-over draws over the player's own view.
struct ForestBench {
  World world{WorldOptions{5, std::make_shared<ManualWallClock>()}};

  ForestBench(Window& window, const std::filesystem::path& dataDir, bool firstPlay) {
    content::StartSession(world, window, {"forest", dataDir, AudioOutput::Silent});
    if (!firstPlay) world.Get<Prefs>().SetInt("FirstPlay", 1);
    world.LoadSceneNow(world.scenes.IndexOf("GamePlay"));
  }
  ~ForestBench() { content::EndSession(world); }

  double FrameMs(Window& window, int quality) {
    world.Get<RenderSettings>().qualityLevel = quality;
    std::vector<double> times;
    for (int i = 0; i < kWarmFrames + kMeasuredFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      world.Frame(1.0f / 30);
      world.Get<Renderer>().WaitForGpu();
      const auto end = std::chrono::steady_clock::now();
      window.Swap();
      if (i >= kWarmFrames) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return Median(times);
  }
};

/// The gameplay scene at one in the morning: the camp's fire burning behind a
/// returning player who stands at the spawn with the torch lit.
struct ForestNightBench : ForestBench {
  ForestNightBench(Window& window, const std::filesystem::path& dataDir) : ForestBench(window, dataDir, false) {
    world.Get<Prefs>().SetInt("FlashLight", 1);
    world.LoadSceneNow(world.scenes.IndexOf("GamePlay"));
    for (int i = 0; i < 3; ++i) world.Frame(1.0f / 30);
    GameManager& hub = *GameManager::Instance;
    hub.DaySystem->PauseDayCycle();
    hub.DaySystem->TimeOfDay = 1;
    hub.CampFire->LogsPuttedIn();
    hub.EquipLight();
    for (int i = 0; i < 45; ++i) world.Frame(1.0f / 30);
    if (Object* lamp = hub.pf->HandWithFlashLight->FindChild("Pivot/Lamp"); lamp && !lamp->ActiveSelf())
      hub.TurnOnLight();
  }
};
/// A returning player's forest once the spawner has filled it: frames of the
/// simulation alone, without drawing.
double SimFrameMs(Window& window, const std::filesystem::path& dataDir) {
  World world{WorldOptions{5, std::make_shared<ManualWallClock>()}};
  content::StartSession(world, window, {"forest", dataDir / "sim", AudioOutput::Silent});
  world.Get<Prefs>().SetInt("FirstPlay", 1);
  world.LoadSceneNow(world.scenes.IndexOf("GamePlay"));
  world.drawFrames = false;
  // The loops start 5 s in and add one of each kind every 2 s.
  const auto* spawner = world.FindObjectOfType<CreatureSpawning>();
  const auto full = [spawner] {
    return spawner && spawner->CurrentRabbits >= spawner->MaxRabbits && spawner->CurrentWolves >= spawner->MaxWolves;
  };
  for (int i = 0; i < 30 * 60 && !(i > 30 * 20 && full()); ++i) world.Frame(1.0f / 30);
  if (!full()) {
    std::fprintf(stderr, "bench: the forest did not fill with animals (%d rabbits, %d wolves)\n",
                 spawner ? spawner->CurrentRabbits : -1, spawner ? spawner->CurrentWolves : -1);
    content::EndSession(world);
    return -1;
  }
  std::vector<double> times;
  for (int i = 0; i < kWarmFrames + 8 * kMeasuredFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    world.Frame(1.0f / 30);
    const auto end = std::chrono::steady_clock::now();
    if (i >= kWarmFrames) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  content::EndSession(world);
  return Median(times);
}

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Log::SetConsole(false);
  std::unique_ptr<Window> window;
  try {
    WindowOptions options;
    options.size = {1280, 720};
    options.hidden = true;
    options.vsync = false;
    window = content::OpenGameWindow(options);
  } catch (const WindowError& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
  }
  const std::filesystem::path dataDir =
      std::filesystem::temp_directory_path() / fmt::format("emberwood-bench-{}", getpid());
  {
    ForestBench forest(*window, dataDir / "returning", false);
    const double high = forest.FrameMs(*window, RenderSettings::kQualityLevels - 1);
    const RenderStats stats = forest.world.Get<Renderer>().Stats();
    const double low = forest.FrameMs(*window, 0);
    std::printf("forest_frame_ms %.2f ms\n", high);
    std::printf("forest_frame_low_ms %.2f ms\n", low);
    std::printf("forest_triangles %ld triangles\n", stats.triangles);
    std::printf("draw_calls %d calls\n", stats.draws);
  }
  {
    ForestBench opening(*window, dataDir / "first", true);
    std::printf("opening_frame_ms %.2f ms\n", opening.FrameMs(*window, RenderSettings::kQualityLevels - 1));
  }
  std::filesystem::remove_all(dataDir);
  {
    ForestNightBench night(*window, dataDir);
    std::printf("forest_night_frame_ms %.2f ms\n", night.FrameMs(*window, RenderSettings::kQualityLevels - 1));
  }
  std::printf("sim_frame_ms %.3f ms\n", SimFrameMs(*window, dataDir));
  std::filesystem::remove_all(dataDir);
  return 0;
}
