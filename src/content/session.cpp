#include "content/session.h"

#include "content/deployment/deployment_settings.h"
#include "content/modes.h"
#include "content/sound/catalogue.h"
#include "engine/input/input.h"
#include "engine/input/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_renderer.h"
#include "game/gameplay/save_check.h"
#include "game/services/google_app_tracking.h"
#include "sdk/local/local_ad_providers.h"
#include "sdk/local/local_services.h"

namespace ember::content {

std::unique_ptr<Window> OpenGameWindow(const WindowOptions& options) {
  if (std::string failure = Platform::Init(); !failure.empty()) throw WindowError(failure);
  return std::make_unique<Window>(options);
}

void StartSession(World& world, Window& window, const SessionOptions& options) {
  // A launch starts the ads afresh: what the last one in this process knew
  // of the ads service's start is not this launch's.
  GpAppTrackingg::GoogleAppTracking::_isInitialized.reset();
  InstallMode(world, options.mode);
  BakeSounds(SoundModeOf(options.mode));
  world.Get<Renderer>().SetWindow(&window);
  world.Get<UiRenderer>();
  Input& input = world.Get<Input>();
  input.SetScreenSize(window.DrawableSize());
  Window* shown = &window;
  input.onScreenResized.AddListener([shown](glm::vec2) { shown->Resized(); });
  world.Get<AudioSystem>().Open(options.audio);
  world.Get<Prefs>().Open(Prefs::PathFor(options.dataDir, options.mode));
  CheckSave(world.Get<Prefs>());
  // The outside services: local providers that send nothing off the machine.
  const sdk::ServicesConfig config = sdk::InstallLocalServices(world, {options.dataDir, StoreCatalog(Deployment())});
  sdk::InstallLocalAdProviders(world, options.dataDir, config);
}

void EndSession(World& world) {
  world.Shutdown();
  world.Get<Renderer>().SetWindow(nullptr);
}

}  // namespace ember::content
