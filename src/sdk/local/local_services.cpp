/*
 * Sets up the local providers in one pass. The services file is read first because five of the
 * constructors take its result, and the world's Services then owns each provider.
 */
#include "sdk/local/local_services.h"

#include <memory>

#include "sdk/local/local_analytics.h"
#include "sdk/local/local_attribution.h"
#include "sdk/local/local_crash_reporter.h"
#include "sdk/local/local_remote_config.h"
#include "sdk/local/local_review.h"
#include "sdk/local/local_secondary_analytics.h"
#include "sdk/local/store_record.h"
#include "sdk/services.h"

namespace ember::sdk {

ServicesConfig InstallLocalServices(World& world, const LocalServicesSettings& settings) {
  ServicesConfig config = LoadServicesConfig(ServicesConfigPath(settings.dataDir));
  // One log, and so one file and one size limit, goes to the crash reporter, both analytics
  // providers and attribution.
  auto log = std::make_shared<EventLog>(EventLogPath(settings.dataDir), settings.eventLogLimitBytes);
  Services& services = world.Get<Services>();
  services.Install(std::make_unique<LocalCrashReporter>(world, log));
  services.Install(std::make_unique<LocalAnalytics>(world, log, config));
  services.Install(std::make_unique<LocalAttribution>(world, log));
  // Products come from the application's settings, while the failure switches come from
  // services.json.
  services.Install(std::make_unique<LocalStore>(world, config, StoreRecordPath(settings.dataDir), settings.catalog));
  services.Install(std::make_unique<LocalReview>(world, config));
  services.Install(std::make_unique<LocalSecondaryAnalytics>(world, log, config));
  services.Install(std::make_unique<LocalRemoteConfig>(world, config));
  return config;
}

}  // namespace ember::sdk
