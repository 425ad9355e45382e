#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "sdk/local/event_log.h"
#include "sdk/local/local_store.h"
#include "sdk/local/services_config.h"

namespace ember::sdk {

/// What the application hands the local providers.
struct LocalServicesSettings {
  std::string dataDir;                // holds services.json, store.json, analytics.jsonl
  std::vector<CatalogEntry> catalog;  // the store's products, from the deployment settings
  uint64_t eventLogLimitBytes = EventLog::kDefaultLimitBytes;
};

/// Installs every local provider in the world's Services, reading
/// DATA_DIR/services.json once; returns what it read (the defaults when the
/// file is missing or faulty).
ServicesConfig InstallLocalServices(World& world, const LocalServicesSettings& settings);

}  // namespace ember::sdk
