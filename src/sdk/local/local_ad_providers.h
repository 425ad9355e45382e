#pragma once
#include <filesystem>

#include "engine/core/world.h"
#include "sdk/local/ad_switches.h"
#include "sdk/local/services_config.h"

namespace ember::sdk {

struct LocalAdSetup {
  /// The data folder: the consent answer is kept in its consent.json. Empty
  /// keeps it in memory only.
  std::filesystem::path dataDir;
  AdSwitches switches;
};

/// Installs the local consent, mobile ads and mediation services in the world
/// and provides them through sdk::AdServices. With the no-network switch the
/// device reports the internet unreachable too.
void InstallLocalAdProviders(World& world, const LocalAdSetup& setup);
/// The same with the switches of services.json, as the other local services
/// read it: the application passes what InstallLocalServices returned.
void InstallLocalAdProviders(World& world, const std::filesystem::path& dataDir, const ServicesConfig& config);

}  // namespace ember::sdk
