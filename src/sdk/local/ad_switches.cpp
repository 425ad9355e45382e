/*
 * Copies the failure settings of the services config into AdSwitches, turning consentRequired
 * round into consentNotRequired on the way.
 */
#include "sdk/local/ad_switches.h"

namespace ember::sdk {

AdSwitches AdSwitchesFrom(const ServicesConfig& config) {
  AdSwitches s;
  s.noNetwork = config.noNetwork;
  s.noFill = config.ads.noFill;
  s.failDisplay = config.ads.failDisplay;
  s.failStartup = config.ads.failStartUp;
  s.consentNotRequired = !config.ads.consentRequired;
  return s;
}

}  // namespace ember::sdk
