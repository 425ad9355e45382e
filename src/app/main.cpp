#include <fmt/format.h>

#include <cstdio>
#include <memory>

#include "app/options.h"
#include "content/deployment/deployment_settings.h"
#include "content/modes.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/game_loop.h"
#include "engine/input/input.h"
#include "engine/input/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_renderer.h"
#include "sdk/local/local_services.h"

using namespace ember;

int main(int argc, char** argv) {
  const emberwood::ParseResult parsed = emberwood::ParseOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  const emberwood::Options& options = *parsed.options;
  Log::SetVerbose(options.verbose);

  if (!content::ModeInBuild(options.mode)) {
    std::fprintf(stderr, "emberwood: the %s mode is not part of this build yet\n", options.mode.c_str());
    return 2;
  }
  std::unique_ptr<Window> window;
  try {
    if (std::string failure = Platform::Init(); !failure.empty()) throw WindowError(failure);
    WindowOptions wanted;
    wanted.size = {options.width, options.height};
    wanted.fullscreen = options.fullscreen;
    window = std::make_unique<Window>(wanted);
  } catch (const WindowError& error) {
    std::fprintf(stderr, "emberwood: %s\n", error.what());
    return 1;
  }

  int exitCode = 0;
  {
    World world(WorldOptions{static_cast<uint64_t>(SystemWallClock().Now() * 1000)});
    content::InstallMode(world, options.mode);
    world.Get<Renderer>().SetWindow(window.get());
    world.Get<UiRenderer>();
    Input& input = world.Get<Input>();
    input.SetScreenSize(window->DrawableSize());
    Window* shown = window.get();
    input.onScreenResized.AddListener([shown](glm::vec2) { shown->Resized(); });
    world.Get<AudioSystem>().Open(AudioOutput::Device);
    world.Get<Prefs>().Open(Prefs::PathFor(options.dataDir, options.mode));
    // The outside services: local providers that send nothing off the machine.
    sdk::InstallLocalServices(world, {options.dataDir, content::StoreCatalog(content::Deployment())});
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
    world.Shutdown();
    world.Get<Renderer>().SetWindow(nullptr);
  }
  return exitCode;
}
