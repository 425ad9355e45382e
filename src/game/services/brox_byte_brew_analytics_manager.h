#pragma once
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

/// The second analytics service: ad revenue, level progression, and remote
/// values by key, one of which can set the interstitial delay.
class BroxByteBrewAnalyticsManager : public ember::Component {
 public:
  enum class ProgressionState { Started = 0, Completed = 1, Failed = 2 };

  static inline ember::Ref<BroxByteBrewAnalyticsManager> instance;  // the last one created
  /// Raised whenever the service reports updated remote values.
  static inline ember::Event<> remoteConfigByteBrewFetchedComplete;

  bool shouldUpdateTimeDelay = false;
  std::string timeDelayKey;

  void Awake() override;
  void OnDestroy() override;

  void setupRemoteConfig();
  void updatePluginTimeDelay();

  int getRemoteConfigValue(const std::string& key, int fallback) const;
  bool getRemoteConfigValue(const std::string& key, bool fallback) const;
  float getRemoteConfigValue(const std::string& key, float fallback) const;
  std::string getRemoteConfigValue(const std::string& key, const std::string& fallback) const;

  void RewardPaidAdImpression(const std::string& provider, const std::string& adapter, double revenue);
  void InterstitialPaidAdImpression(const std::string& provider, const std::string& adapter, double revenue);
  void LevelAnalytics(ProgressionState state, int level);

 private:
  std::optional<std::string> RemoteText(const std::string& key, const std::string& fallbackText) const;
  int delayListener_ = 0;
};
