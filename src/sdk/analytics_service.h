#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ember::sdk {

/// A typed event parameter of the main analytics service.
struct Parameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

/// The storage and use the player agreed to.
struct ConsentSettings {
  bool adStorage = false, analyticsStorage = false, adUserData = false, adPersonalization = false;
};

/// One paid ad impression.
struct AdImpression {
  std::string platform;  // the SDK that served it
  std::string source;    // the ad network behind it
  std::string unitName;
  std::string format;
  std::string currency = "USD";
  double value = 0;  // in `currency`
};

/// The main analytics service: named events with typed parameters, consent,
/// ad impressions with revenue. Its dependency check answers later on the main thread.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void SetConsent(const ConsentSettings& consent) = 0;
  /// Answers whether the service can run on this device.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {}) = 0;
  virtual void LogAdImpression(const AdImpression& impression) = 0;
};

}  // namespace ember::sdk
