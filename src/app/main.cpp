/*
 * Settles the mode, the data folder and the window before any world exists, so each of those
 * failures leaves by an early return with its own exit code. The world then lives in an inner
 * block and is destroyed before the window it was given a reference to. An exception while the
 * scene loads or runs is printed and becomes exit code 1, and the session is still ended.
 */
#include <fmt/format.h>

#include <cstdio>
#include <memory>

#include "app/options.h"
#include "content/modes.h"
#include "content/session.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/game_loop.h"
#include "engine/prefs/folder_lock.h"

using namespace ember;

int main(int argc, char** argv) {
  const emberwood::ParseResult parsed = emberwood::ParseOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  const emberwood::Options& options = *parsed.options;
  Log::SetVerbose(options.verbose);

  if (!content::KnownMode(options.mode)) {
    std::fprintf(stderr, "emberwood: there is no %s mode\n", options.mode.c_str());
    return 2;
  }
  // One game to a data folder: a second copy would mix its progress into the first's save.
  FolderLock folder;
  // Only TakenByAnother stops the start; with any other outcome the game goes on.
  if (folder.Take(options.dataDir) == FolderLock::Outcome::TakenByAnother) {
    std::fprintf(stderr, "emberwood: %s; close it first, or give this one another --data-dir\n",
                 folder.Message().c_str());
    return 1;
  }
  std::unique_ptr<Window> window;
  try {
    WindowOptions wanted;
    wanted.size = {options.width, options.height};
    wanted.fullscreen = options.fullscreen;
    window = content::OpenGameWindow(wanted);
  } catch (const WindowError& error) {
    std::fprintf(stderr, "emberwood: %s\n", error.what());
    return 1;
  }

  int exitCode = 0;
  {
    // Seeds the world from the wall clock, scaled by 1000 before the cast drops the fraction.
    World world(WorldOptions{static_cast<uint64_t>(SystemWallClock().Now() * 1000)});
    content::StartSession(world, *window, {options.mode, options.dataDir, AudioOutput::Device});
    world.Get<Device>().SetSleepTimeout(SleepTimeout::NeverSleep);
    try {
      world.LoadSceneNow(0);
      GameLoop loop(world, window.get());
      GameLoop::InstallSignalHandlers();
      loop.Run();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "emberwood: %s\n", error.what());
      exitCode = 1;
    }
    content::EndSession(world);
  }
  return exitCode;
}
