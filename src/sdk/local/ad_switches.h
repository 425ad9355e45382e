#pragma once
#include "sdk/local/services_config.h"

namespace ember::sdk {

/// Failures the local ad providers put on, to try the game's handling of them.
/// All off by default; filled from the data folder's services file.
struct AdSwitches {
  bool noNetwork = false;           // every request fails as unreachable
  bool noFill = false;              // every ad request comes back empty
  bool failDisplay = false;         // loaded ads fail when shown
  bool failStartup = false;         // the services' start-up and the consent update fail
  bool consentNotRequired = false;  // the player's region needs no consent form
};

/// The ad switches of services.json: "noNetwork" and the "ads" object.
AdSwitches AdSwitchesFrom(const ServicesConfig& config);

}  // namespace ember::sdk
