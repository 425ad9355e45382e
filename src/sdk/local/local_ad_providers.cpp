#include "sdk/local/local_ad_providers.h"

#include "engine/device/device.h"
#include "sdk/ad_services.h"
#include "sdk/local/local_consent.h"
#include "sdk/local/local_mediation.h"
#include "sdk/local/local_mobile_ads.h"

namespace ember::sdk {

void InstallLocalAdProviders(World& world, const LocalAdSetup& setup) {
  auto& consent = world.Get<LocalConsent>();
  consent.Configure(setup.switches,
                    ConsentFile(setup.dataDir.empty() ? std::filesystem::path() : ConsentFile::In(setup.dataDir)));
  auto& ads = world.Get<LocalMobileAds>();
  ads.Configure(setup.switches, &consent);
  auto& mediation = world.Get<LocalMediation>();
  mediation.Configure(setup.switches);

  // Acting out no network means the whole machine seems offline, so that the
  // game's own reachability test agrees with what the services answer.
  if (setup.switches.noNetwork) world.Get<Device>().reachability = Reachability::NotReachable;

  auto& services = world.Get<AdServices>();
  services.Provide(static_cast<ConsentManager&>(consent));
  services.Provide(static_cast<MobileAds&>(ads));
  services.Provide(static_cast<AdMediation&>(mediation));
}

void InstallLocalAdProviders(World& world, const std::filesystem::path& dataDir, const ServicesConfig& config) {
  InstallLocalAdProviders(world, {dataDir, AdSwitchesFrom(config)});
}

}  // namespace ember::sdk
