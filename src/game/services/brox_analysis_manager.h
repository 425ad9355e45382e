#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/services/ad_controller.h"
#include "sdk/ad_mediation.h"
#include "sdk/ad_types.h"
#include "sdk/analytics_service.h"
#include "sdk/remote_config.h"

/// Starts the main analytics service, reports every ad by its format, turns
/// paid impressions into revenue events, and holds the main remote
/// configuration: named, typed entries that a fetch updates by key.
class BroxAnalysisManager : public ember::Component {
 public:
  enum class PaidAdEvent { ad_impression = 0, new_ad_impression = 1, both = 2 };

  struct FirebaseRemoteData;
  using RemoteEvent = ember::Event<const FirebaseRemoteData&>;
  /// One remote value, under a name that a remote key updates when the name contains it.
  struct FirebaseRemoteData {
    enum class DataType { NUMBER = 0, STRING = 1, BOOLEAN = 2, JSON = 3 };
    std::string name;
    DataType type = DataType::NUMBER;
    int DefaultValue_Number = 0;
    std::string DefaultValue_String;
    bool DefaultValue_Boolean = false;
    std::string DefaultValue_Json;
    RemoteEvent onFetched;
  };

  static inline ember::Ref<BroxAnalysisManager> Instance;
  /// Instance, with an error logged when there is none.
  static BroxAnalysisManager* instance();

  // Analytics.
  PaidAdEvent impressionType = PaidAdEvent::ad_impression;
  bool sendAnalytics = false;  // the main service is up; gates every ad and revenue report
  double roasThreshold = 0.1;
  bool enableRoasExperiment = true;
  ember::Event<> OnFirebaseInitialized;  // after every start-up attempt

  // Remote configuration, in the order the facade's copy relies on.
  std::vector<FirebaseRemoteData> remote_Data;
  FirebaseRemoteData remote_adsSettings, remote_LowEndDevices;
  ember::Event<> OnRemoteConfigInitialized;  // after each fetch that succeeded or failed

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void firebaseAnalysis();
  void AdAnalysis(AdController::BannerAdTypes type);
  void AdAnalysis(AdController::AdType type);
  void AdAnalysis(const std::string& eventName);
  void PaidAdAnalytics(const std::string& adName, const ember::sdk::ResponseInfo& info,
                       const ember::sdk::AdValue& value);
  void PaidAdAnalytics(const ember::sdk::ImpressionData& impression);
  void CheckTheRevenue(double revenue);
  double getAdValue(const std::string& adName) const;
  void setAdValue(const std::string& adName, const std::string& value);

  void FetchFireBase();
  /// One fetch from the server (no cache); FetchComplete follows.
  void FetchDataAsync();
  void OnRemoteDataFetched();
  void OnFetchAdsSettings(const FirebaseRemoteData& entry);
  void OnFetchLowEndDevicesSettings(const FirebaseRemoteData& entry);

  /// A number in invariant text; nothing when the text is not one.
  static std::optional<double> ParseNumber(const std::string& text);
  static std::optional<bool> ParseBool(const std::string& text);
  /// Truncated toward zero and kept inside a 32-bit integer.
  static int TruncatedNumber(double value);

 private:
  void FetchComplete(ember::sdk::TaskOutcome outcome);
  void SendImpression(const std::vector<ember::sdk::Parameter>& parameters);
  ember::sdk::AnalyticsService* Analytics() const;
};
