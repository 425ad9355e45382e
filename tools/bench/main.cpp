// Prints one "name value unit" line per figure. Frame figures are medians of
// many frames of the forest at 1280x720 on whatever GL the machine has,
// drawing included and finished before the clock stops. Play is measured once
// the sounds are made, as it is in a game, whose sounds are made by the time
// the menu has been read.
#include <fmt/format.h>

#include <sys/resource.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "content/modes.h"
#include "content/session.h"
#include "content/sound/catalogue.h"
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
/// The campaign's parts, as their scripts play them, each from its own fresh save.
constexpr const char* kCampaign[] = {"forest-first-day", "chop", "craft", "hunt", "fishing", "monster"};

/// A figure of this process's memory from /proc/self/status in MiB ("VmRSS",
/// "VmHWM"); -1 where there is none.
double StatusMib(const char* field) {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  const std::string prefix = std::string(field) + ":";
  double kib = -1;
  char line[256];
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, prefix.c_str(), prefix.size()) == 0) std::sscanf(line + prefix.size(), "%lf", &kib);
  std::fclose(status);
  return kib < 0 ? -1 : kib / 1024;
}

/// What a group left resident once its worlds had gone, and the peak so far:
/// a later group's peak that is no higher than a fresh game's shows that
/// nothing of one world is kept for the next.
void ReportMemory(const char* group) {
  std::fprintf(stderr, "bench: after %s %.0f MiB resident, peak %.0f MiB\n", group, StatusMib("VmRSS"),
               StatusMib("VmHWM"));
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

/// Processor time of every thread so far, the rasteriser's included: on a
/// machine that others load too, a steadier measure of the work than the clock.
double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// Frames as the game's loop runs them, each drawn and shown: a back buffer
/// never shown holds the rasteriser's work for every frame drawn into it.
void ShownFrames(World& world, Window& window, int count) {
  for (int i = 0; i < count; ++i) {
    world.Frame(1.0f / 30);
    window.Swap();
  }
}

/// The median of drawn frames of the world's scene at a quality level, after a few to warm up.
double DrawnFrameMs(World& world, Window& window, int quality, double* cpuMs = nullptr) {
  world.Get<RenderSettings>().qualityLevel = quality;
  std::vector<double> times;
  double cpuStart = 0;
  for (int i = 0; i < kWarmFrames + kMeasuredFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    world.Frame(1.0f / 30);
    world.Get<Renderer>().WaitForGpu();
    const auto end = std::chrono::steady_clock::now();
    window.Swap();
    if (i >= kWarmFrames) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    if (i + 1 == kWarmFrames) cpuStart = CpuMs();
  }
  if (cpuMs) *cpuMs = (CpuMs() - cpuStart) / kMeasuredFrames;
  return Median(times);
}

/// The gameplay scene, the whole camp and its HUD, with the player at the
/// spawn looking out through the gate at the trees: a returning player's, or
/// a first play's, whose opening fly-over draws over the player's own view.
struct ForestBench {
  World world{WorldOptions{5, std::make_shared<ManualWallClock>()}};

  double loadMs = 0;  // building the scene and drawing its first frame

  ForestBench(Window& window, const std::filesystem::path& dataDir, bool firstPlay) {
    content::StartSession(world, window, {"forest", dataDir, AudioOutput::Silent});
    if (!firstPlay) world.Get<Prefs>().SetInt("FirstPlay", 1);
    const auto start = std::chrono::steady_clock::now();
    world.LoadSceneNow(world.scenes.IndexOf("GamePlay"));
    world.Frame(1.0f / 30);
    world.Get<Renderer>().WaitForGpu();
    loadMs = MsSince(start);
    window.Swap();
    WaitForBakedSounds();
  }
  ~ForestBench() { content::EndSession(world); }

  double FrameMs(Window& window, int quality) { return DrawnFrameMs(world, window, quality); }
};

/// The gameplay scene at one in the morning: the camp's fire burning behind a
/// returning player who stands at the spawn with the torch lit.
struct ForestNightBench : ForestBench {
  ForestNightBench(Window& window, const std::filesystem::path& dataDir) : ForestBench(window, dataDir, false) {
    world.Get<Prefs>().SetInt("FlashLight", 1);
    world.LoadSceneNow(world.scenes.IndexOf("GamePlay"));
    ShownFrames(world, window, 3);
    GameManager& hub = *GameManager::Instance;
    hub.DaySystem->PauseDayCycle();
    hub.DaySystem->TimeOfDay = 1;
    hub.CampFire->LogsPuttedIn();
    hub.EquipLight();
    ShownFrames(world, window, 45);
    if (Object* lamp = hub.pf->HandWithFlashLight->FindChild("Pivot/Lamp"); lamp && !lamp->ActiveSelf())
      hub.TurnOnLight();
  }
};
/// A returning player's forest at one in the morning, once the spawner has
/// filled it with `animals` times its animals and both night monsters have
/// come up to their caps: frames of the simulation alone, without drawing.
double SimFrameMs(Window& window, const std::filesystem::path& dataDir, int animals) {
  World world{WorldOptions{5, std::make_shared<ManualWallClock>()}};
  content::StartSession(world, window, {"forest", dataDir, AudioOutput::Silent});
  Prefs& store = world.Get<Prefs>();
  store.SetInt("FirstPlay", 1);
  store.SetInt("Monster1", 1);
  store.SetInt("Monster2", 1);
  world.LoadSceneNow(world.scenes.IndexOf("GamePlay"));
  world.drawFrames = false;
  WaitForBakedSounds();
  // The loops start 5 s in, with the caps as they are then, and add one of each kind every 2 s.
  auto* spawner = world.FindObjectOfType<CreatureSpawning>();
  if (spawner) {
    spawner->MaxRabbits *= animals;
    spawner->MaxWolves *= animals;
  }
  const auto full = [spawner] {
    return spawner && spawner->CurrentRabbits >= spawner->MaxRabbits && spawner->CurrentWolves >= spawner->MaxWolves;
  };
  const int fillFrames = 30 * (20 + 3 * std::max(spawner ? spawner->MaxRabbits : 0, spawner ? spawner->MaxWolves : 0));
  for (int i = 0; i < fillFrames && !(i > 30 * 20 && full()); ++i) world.Frame(1.0f / 30);
  if (!full()) {
    std::fprintf(stderr, "bench: the forest did not fill with animals (%d rabbits, %d wolves)\n",
                 spawner ? spawner->CurrentRabbits : -1, spawner ? spawner->CurrentWolves : -1);
    content::EndSession(world);
    return -1;
  }
  GameManager& hub = *GameManager::Instance;
  hub.DaySystem->PauseDayCycle();
  hub.DaySystem->TimeOfDay = 1;
  hub.CampFire->LogsPuttedIn();
  for (int i = 0; i < spawner->MaxMonster1; ++i) spawner->SpawnMonster1();
  for (int i = 0; i < spawner->MaxMonster2; ++i) spawner->SpawnMonster2();
  for (int i = 0; i < 30; ++i) world.Frame(1.0f / 30);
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

/// The slowest of the level modes' levels: each level's game scene from its
/// start, as a player who picked it in the menu sees it, drawn at the highest
/// quality; -1 when a mode has no level to play.
double LevelFrameMs(Window& window, const std::filesystem::path& dataDir) {
  double worst = -1;
  for (const char* mode : {"checkpoint", "crime-scene", "garage"}) {
    for (int level = 0; level < content::LevelCount(mode); ++level) {
      World world{WorldOptions{5, std::make_shared<ManualWallClock>()}};
      content::StartSession(world, window, {mode, dataDir / fmt::format("{}-{}", mode, level), AudioOutput::Silent});
      world.Get<Prefs>().SetInt("CurrentLevel", level);
      world.LoadSceneNow(world.scenes.IndexOf("GamePlay"));
      WaitForBakedSounds();
      double cpu = 0;
      const double ms = DrawnFrameMs(world, window, RenderSettings::kQualityLevels - 1, &cpu);
      const RenderStats stats = world.Get<Renderer>().Stats();
      content::EndSession(world);
      std::fprintf(stderr,
                   "bench: %s level %d %.2f ms (%.1f ms of processor time), %d cameras, %d draws, %ld triangles, "
                   "%d lights, %d shadow draws, peak so far %.0f MiB\n",
                   mode, level + 1, ms, cpu, stats.cameras, stats.draws, stats.triangles, stats.lights,
                   stats.shadowDraws, StatusMib("VmHWM"));
      worst = std::max(worst, ms);
    }
  }
  return worst;
}

/// A player's start: the window, the session, and the first scene's first picture.
double FirstFrameMs(std::chrono::steady_clock::time_point launched, Window& window,
                    const std::filesystem::path& dataDir) {
  World world{WorldOptions{5, std::make_shared<ManualWallClock>()}};
  content::StartSession(world, window, {"forest", dataDir, AudioOutput::Silent});
  world.LoadSceneNow(0);
  world.Frame(1.0f / 30);
  world.Get<Renderer>().WaitForGpu();
  const double ms = MsSince(launched);
  content::EndSession(world);
  return ms;
}

/// The slowest frame of play over the campaign's scripts, each played in a
/// game of its own by the autoplay tool beside this one; -1 when one failed.
double WorstSimFrameMs(const std::filesystem::path& dataDir) {
  const std::filesystem::path autoplay = std::filesystem::canonical("/proc/self/exe").parent_path() / "autoplay";
  double worst = 0;
  for (const char* script : kCampaign) {
    const std::filesystem::path data = dataDir / script;
    const std::string command =
        fmt::format("'{}' {} --seed 3 --frame-times --data-dir '{}' 2>&1", autoplay.string(), script, data.string());
    FILE* out = popen(command.c_str(), "r");
    if (!out) return -1;
    double ms = -1;
    char line[512];
    while (std::fgets(line, sizeof line, out)) std::sscanf(line, "worst_frame_ms %lf", &ms);
    if (pclose(out) != 0 || ms < 0) {
      std::fprintf(stderr, "bench: the %s script did not play through\n", script);
      return -1;
    }
    std::fprintf(stderr, "bench: %s worst frame %.2f ms\n", script, ms);
    worst = std::max(worst, ms);
  }
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  const auto launched = std::chrono::steady_clock::now();
  // With names on the command line, only those groups run: start, forest, opening, night, levels,
  // sim, sim10, worst.
  const std::vector<std::string> only(argv + 1, argv + argc);
  if (std::find(only.begin(), only.end(), "--help") != only.end()) {
    std::printf(
        "usage: bench [start|forest|opening|night|levels|sim|sim10|worst]...\n"
        "Prints one 'name value unit' line per figure; with no group named, all run.\n");
    return 0;
  }
  const auto wanted = [&only](const char* group) {
    return only.empty() || std::find(only.begin(), only.end(), group) != only.end();
  };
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
  if (wanted("start")) {
    std::printf("first_frame_ms %.0f ms\n", FirstFrameMs(launched, *window, dataDir / "start"));
    ReportMemory("start");
  }
  if (wanted("forest")) {
    ForestBench forest(*window, dataDir / "returning", false);
    const double high = forest.FrameMs(*window, RenderSettings::kQualityLevels - 1);
    const RenderStats stats = forest.world.Get<Renderer>().Stats();
    const double low = forest.FrameMs(*window, 0);
    std::printf("forest_load_ms %.0f ms\n", forest.loadMs);
    std::printf("forest_frame_ms %.2f ms\n", high);
    std::printf("forest_frame_low_ms %.2f ms\n", low);
    std::printf("forest_triangles %ld triangles\n", stats.triangles);
    std::printf("draw_calls %d calls\n", stats.draws);
  }
  if (wanted("forest")) ReportMemory("forest");
  if (wanted("opening")) {
    ForestBench opening(*window, dataDir / "first", true);
    std::printf("opening_frame_ms %.2f ms\n", opening.FrameMs(*window, RenderSettings::kQualityLevels - 1));
  }
  if (wanted("opening")) ReportMemory("opening");
  std::filesystem::remove_all(dataDir);
  if (wanted("night")) {
    ForestNightBench night(*window, dataDir);
    std::printf("forest_night_frame_ms %.2f ms\n", night.FrameMs(*window, RenderSettings::kQualityLevels - 1));
  }
  if (wanted("night")) ReportMemory("night");
  if (wanted("levels")) {
    std::printf("level_frame_ms %.2f ms\n", LevelFrameMs(*window, dataDir / "levels"));
    ReportMemory("levels");
  }
  if (wanted("sim")) {
    std::printf("sim_frame_ms %.3f ms\n", SimFrameMs(*window, dataDir / "sim", 1));
    ReportMemory("sim");
  }
  if (wanted("sim10")) {
    std::printf("sim_frame_10x_animals_ms %.3f ms\n", SimFrameMs(*window, dataDir / "sim10", 10));
    ReportMemory("sim10");
  }
  if (wanted("worst")) std::printf("worst_sim_frame_ms %.2f ms\n", WorstSimFrameMs(dataDir / "worst"));
  std::filesystem::remove_all(dataDir);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_memory_mib %.0f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024);
  return 0;
}
