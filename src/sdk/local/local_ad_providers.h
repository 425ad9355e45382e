#pragma once
#include <filesystem>

#include "engine/core/world.h"
#include "sdk/local/ad_switches.h"

namespace ember::sdk::local {

struct LocalAdSetup {
  /// The data folder: the consent answer is kept in its consent.json. Empty
  /// keeps it in memory only.
  std::filesystem::path dataDir;
  AdSwitches switches;
};

/// Installs the local consent, mobile ads and mediation services in the world
/// and provides them through sdk::AdServices.
void InstallLocalAdProviders(World& world, const LocalAdSetup& setup);

}  // namespace ember::sdk::local
