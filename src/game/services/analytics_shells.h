#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

// Managers of services this release does not use: present so that scenes
// and callers can name them, and doing nothing.

class BroxSolarEngineAnalyticsManager : public ember::Component {
 public:
  static inline ember::Ref<BroxSolarEngineAnalyticsManager> instance;
  void Awake() override { instance = ember::Ref<BroxSolarEngineAnalyticsManager>(this); }
  void Initialize() {}
  /// Codes 101 to 104 are failures of the start, tried again after 10 s.
  void OnInitializationResult(int code);
};

class BroxFacebookAnalyticsManager : public ember::Component {};

/// The icon-ad manager.
class OdeeManager : public ember::Component {
 public:
  static inline ember::Ref<OdeeManager> Instance;
  void Awake() override;
  void InitializeOdeeSDK() {}
  void ShowIconAd() {}
  void RemoveIconAd() {}
};

class GeoLocation : public ember::Component {
 public:
  enum class MyContinentName { Africa, Antarctica, Asia, Europe, NorthAmerica, Oceania, SouthAmerica };
  struct IpApiData {
    std::string city, country_name, continent_code;
    static IpApiData CreateFromJSON(const std::string& json);
  };
  void OnEnable() override { StartRoutine(Locate()); }

 private:
  ember::Routine Locate();
};
