#pragma once
#include <map>
#include <string>
#include <string_view>

namespace ember::sdk {

/// How a remote-configuration fetch ends when the local provider is asked.
enum class FetchOutcome { Success, Failure, Throttled };

/// The values and failure switch of one remote-configuration service. Values
/// are kept as text, as the services hand them out: a JSON number or boolean
/// in the file becomes its JSON text ("12.9", "true").
struct RemoteServiceConfig {
  FetchOutcome fetch = FetchOutcome::Success;
  float throttleSeconds = 60;  // how long a throttled fetch says to wait
  std::map<std::string, std::string> values;
};

/// What the local providers serve and which failures they act out. Read from
/// DATA_DIR/services.json when it is there; every field is optional and a
/// missing one keeps the default below, which is "everything works".
struct ServicesConfig {
  bool noNetwork = false;  // every service behaves as offline

  struct Ads {
    bool noFill = false;          // loads answer "no fill"
    bool failDisplay = false;     // a loaded ad fails when shown
    bool failStartUp = false;     // the ads service does not start
    bool consentRequired = true;  // false: the consent step answers "not required"
  } ads;

  struct Store {
    bool failStartUp = false;   // the catalogue never becomes available
    bool failPurchase = false;  // every purchase ends in failure
  } store;

  struct Analytics {
    bool failStartUp = false;  // the main analytics service's dependency check fails
  } analytics;

  RemoteServiceConfig remoteConfig;  // the main remote configuration
  struct SecondAnalytics {
    bool failStartUp = false;  // never finishes initialising
    RemoteServiceConfig remote;
  } secondAnalytics;
};

/// Parses the text of services.json. A malformed text, or a field of the
/// wrong type, logs one error naming its place (line and column, or the
/// field) and gives the defaults.
ServicesConfig ParseServicesConfig(std::string_view text);

/// Reads `path`; a missing file gives the defaults silently.
ServicesConfig LoadServicesConfig(const std::string& path);

/// DATA_DIR/services.json.
std::string ServicesConfigPath(const std::string& dataDir);

}  // namespace ember::sdk
