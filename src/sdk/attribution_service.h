#pragma once
#include <map>
#include <string>
#include <string_view>

namespace ember::sdk {

/// The revenue of one ad impression, as the attribution service takes it.
struct AttributedAdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currency = "USD";
  double revenue = 0;
  std::map<std::string, std::string> extra;  // such as the ad unit and type
};

/// The attribution service: named events with text values, ad revenue.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void LogEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;
  virtual void LogAdRevenue(const AttributedAdRevenue& revenue) = 0;
};

}  // namespace ember::sdk
