#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "content/modes.h"
#include "content/session.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/game_loop.h"
#include "engine/prefs/folder_lock.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "tools/autoplay/driver.h"

using namespace ember;
using namespace emberwood::autoplay;

namespace {

struct Run {
  std::string name;
  std::string mode;
  uint64_t seed = 1;
  std::string dataDir;
  std::string shotsDir;
  std::string size = "1280x720";
  std::string saveTrace;  // where to note what the save holds, frame by frame
  bool frameTimes = false;
};

/// Notes, frame by frame and commit by commit, the fingerprint of the values the
/// game holds, so that a tool which kills the game can tell which moment the save
/// on disk is from. Each line reaches the system before the next step.
class SaveTrace {
 public:
  explicit SaveTrace(const std::string& path) : file_(path.empty() ? nullptr : std::fopen(path.c_str(), "a")) {}
  ~SaveTrace() {
    if (file_) std::fclose(file_);
  }
  SaveTrace(const SaveTrace&) = delete;
  SaveTrace& operator=(const SaveTrace&) = delete;
  /// A launch: times start again from zero.
  void Launch(World& world) {
    if (!file_) return;
    Note('L', world);
    world.Get<Prefs>().commitWatch = [this, &world](bool reached) { Note(reached ? 'D' : 'C', world); };
  }
  void Frame(World& world) {
    if (file_) Note('F', world);
  }

 private:
  void Note(char what, World& world) {
    std::fprintf(file_, "%c %.6f %016llx\n", what, world.time.unscaledTime,
                 static_cast<unsigned long long>(Prefs::Fingerprint(world.Get<Prefs>().Values())));
    std::fflush(file_);
  }
  std::FILE* file_;
};

/// The slowest frame of play: scene loads and the frame after each, where
/// the new scene starts, are not play; nor are the frames drawn for pictures.
struct SlowestFrame {
  double ms = 0;
  double gameTime = 0;
  std::string scene;
};

/// The game goes to the background as a phone's would: focus lost, then
/// paused; the clock runs on while it stands still, then it comes back.
void Background(World& world, ManualWallClock& clock, float seconds, float frame, SaveTrace& trace) {
  world.SetFocus(false);
  world.SetPaused(true);
  for (float gone = 0; gone < seconds; gone += frame) {
    clock.Advance(frame);
    world.Frame(frame);
    trace.Frame(world);
  }
  world.SetPaused(false);
  world.SetFocus(true);
}

int Play(const Run& run, const Script& script) {
  glm::ivec2 size{1280, 720};
  if (std::sscanf(run.size.c_str(), "%dx%d", &size.x, &size.y) != 2 || size.x < 64 || size.y < 64) {
    std::fprintf(stderr, "autoplay: --size takes WIDTHxHEIGHT, not '%s'\n", run.size.c_str());
    return 2;
  }
  FolderLock folder;
  if (folder.Take(run.dataDir) == FolderLock::Outcome::TakenByAnother) {
    std::fprintf(stderr, "autoplay: %s\n", folder.Message().c_str());
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::unique_ptr<Window> window;
  try {
    WindowOptions options;
    options.size = size;
    options.hidden = true;
    options.vsync = false;
    window = content::OpenGameWindow(options);
  } catch (const WindowError& error) {
    std::fprintf(stderr, "autoplay: %s\n", error.what());
    return 1;
  }

  int errors = 0;
  const int listener =
      Log::AddListener([&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
  auto clock = std::make_shared<ManualWallClock>();
  SaveTrace trace(run.saveTrace);
  int shots = 0;
  int launches = 0;
  SlowestFrame slowest;
  const std::string mode = script.anyMode && !run.mode.empty() ? run.mode : script.mode;
  // One launch of the game: 0 when its part reached the goal, 1 when not, 2 when it could not start.
  auto launch = [&](const std::function<Routine(Driver&)>& play, const std::string& servicesJson,
                    const std::vector<std::pair<std::string, int>>& save) {
    World world(WorldOptions{run.seed, clock});
    if (!content::KnownMode(mode)) {
      std::fprintf(stderr, "autoplay: there is no %s mode\n", mode.c_str());
      return 2;
    }
    const bool firstLaunch = launches++ == 0;
    const std::filesystem::path services = std::filesystem::path(run.dataDir) / "services.json";
    std::filesystem::remove(services);
    if (!servicesJson.empty()) {
      std::filesystem::create_directories(run.dataDir);
      std::ofstream(services) << servicesJson;
    }
    if (firstLaunch && script.prepare) script.prepare(run.dataDir, mode, run.seed);
    content::StartSession(world, *window, {mode, run.dataDir, AudioOutput::Silent});
    trace.Launch(world);
    for (const auto& [key, value] : save) world.Get<Prefs>().SetInt(key, value);
    world.drawFrames = false;
    const int first = script.startScene.empty() ? 0 : world.scenes.IndexOf(script.startScene);
    if (first < 0) {
      std::fprintf(stderr, "autoplay: no scene named '%s' in the %s mode\n", script.startScene.c_str(), mode.c_str());
      return 2;
    }
    world.LoadSceneNow(first);

    world.BeginBuild();
    Object& host = world.CreateObject("Autoplay");
    world.DontDestroyOnLoad(host);
    Driver& driver = host.AddComponent<Driver>();
    driver.script = &script;
    driver.play = &play;
    driver.shotsDir = run.shotsDir;
    driver.shots = shots;
    driver.seed = run.seed;
    driver.lastLaunch = launches > static_cast<int>(script.relaunches.size());
    world.EndBuild();

    GameLoop loop(world, window.get());
    std::string pendingShot;
    driver.takeShot = [&](const std::string& path) { pendingShot = path; };
    loop.afterDraw = [&] {
      if (pendingShot.empty() || !world.drawFrames) return;
      world.Get<Renderer>().SaveScreenshot(pendingShot);
      pendingShot.clear();
    };
    const double start = world.time.time;
    double lastGameTime = world.time.time, stillSince = world.time.unscaledTime;
    uint64_t loadsBefore = world.SceneLoads() - 1;  // the first frame starts the scene
    while (!driver.Finished() && !world.QuitRequested()) {
      if (world.time.time - start > script.timeLimit)
        driver.Fail(fmt::format("no goal after {} s of play", script.timeLimit));
      // Game time stands still under a full-screen ad: real time bounds a script that never closes one.
      if (world.time.unscaledTime > 2 * script.timeLimit + 60)
        driver.Fail(fmt::format("no goal after {:.0f} s of real time", world.time.unscaledTime));
      // Game time that stands still for minutes (a pause or a panel the script
      // does not know) is a failure now, with a picture of what is showing.
      if (world.time.time != lastGameTime) {
        lastGameTime = world.time.time;
        stillSince = world.time.unscaledTime;
      } else if (world.time.unscaledTime - stillSince > 300 && !driver.Finished()) {
        driver.Shot("time-stands-still");
        driver.Fail(fmt::format("game time stood still for 300 s at {:.1f} s (time scale {})", lastGameTime,
                                world.time.timeScale));
      }
      world.drawFrames = !pendingShot.empty();
      const float frame = driver.frameSeconds;
      if (driver.backgroundSeconds > 0) Background(world, *clock, driver.backgroundSeconds, frame, trace);
      driver.backgroundSeconds = 0;
      clock->Advance(frame);
      const bool drawn = world.drawFrames;
      const uint64_t loads = world.SceneLoads();
      const auto began = std::chrono::steady_clock::now();
      loop.Step(frame);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
      trace.Frame(world);
      if (run.frameTimes && !drawn && world.SceneLoads() == loads && loads == loadsBefore && ms > slowest.ms)
        slowest = {ms, world.time.time, world.ActiveSceneName()};
      loadsBefore = loads;
    }
    // One frame more, drawn when the last milestone's picture is pending: taken
    // or not, the run and the save it leaves are the same.
    world.drawFrames = !pendingShot.empty();
    clock->Advance(driver.frameSeconds);
    loop.Step(driver.frameSeconds);
    if (!driver.Finished()) std::printf("autoplay %s: the game quit before the goal\n", script.name.c_str());
    shots = driver.shots;
    const bool succeeded = driver.Succeeded();
    content::EndSession(world);
    world.Get<Prefs>().commitWatch = nullptr;
    return succeeded ? 0 : 1;
  };
  std::string servicesJson = script.servicesJson;
  int result = launch(script.play, servicesJson, script.save);
  for (const Script::Relaunch& again : script.relaunches) {
    if (result != 0) break;
    if (again.deleteSave) {
      const std::filesystem::path prefs = Prefs::PathFor(run.dataDir, mode);
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
    }
    if (again.servicesJson) servicesJson = *again.servicesJson;
    result = launch(again.play, servicesJson, again.save);
  }
  if (result == 2) return 2;
  if (run.frameTimes)
    std::printf("worst_frame_ms %.2f ms (%s, %.1f s of game time)\n", slowest.ms, slowest.scene.c_str(),
                slowest.gameTime);
  const bool succeeded = result == 0;
  Log::RemoveListener(listener);
  if (errors > 0) {
    std::printf("autoplay %s: %d error(s) logged\n", script.name.c_str(), errors);
    return 1;
  }
  return succeeded ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Run run;
  bool list = false;
  CLI::App app{"Plays the shipped scenes headless, by touches on the screen."};
  app.add_option("name", run.name, "The script to play");
  app.add_option("--seed", run.seed, "Seed of the game's random source");
  app.add_option("--mode", run.mode, "The mode to play, for the scripts that play any");
  app.add_option("--data-dir", run.dataDir, "Folder for the save (a fresh one when empty)");
  app.add_option("--shots", run.shotsDir, "Saves a picture at each milestone into this folder");
  app.add_option("--size", run.size, "Screen size, WxH");
  app.add_option("--save-trace", run.saveTrace, "Notes in this file what the save holds at each frame and commit");
  app.add_flag("--list", list, "Names the scripts");
  app.add_flag("--frame-times", run.frameTimes, "Prints the slowest frame of play, scene loads aside");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::ParseError& error) {
    std::string what = error.what();
    if (auto newline = what.find('\n'); newline != std::string::npos) what.resize(newline);
    std::fprintf(stderr, "autoplay: %s (see --help)\n", what.c_str());
    return 2;
  }
  if (list) {
    for (const Script& s : Scripts()) std::printf("%-20s %s\n", s.name.c_str(), s.goal.c_str());
    return 0;
  }
  const Script* script = FindScript(run.name);
  if (!script) {
    std::fprintf(stderr, "autoplay: no script named '%s' (see --list)\n", run.name.c_str());
    return 2;
  }
  if (!run.mode.empty() && !script->anyMode && run.mode != script->mode) {
    std::fprintf(stderr, "autoplay: %s plays the %s mode only\n", script->name.c_str(), script->mode.c_str());
    return 2;
  }
  std::filesystem::path fresh;
  if (run.dataDir.empty()) {
    fresh = std::filesystem::temp_directory_path() / fmt::format("emberwood-autoplay-{}-{}", run.name, getpid());
    run.dataDir = fresh.string();
  }
  if (!run.shotsDir.empty()) std::filesystem::create_directories(run.shotsDir);
  const int code = Play(run, *script);
  if (!fresh.empty()) std::filesystem::remove_all(fresh);
  return code;
}
