#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

/// The ads test panel: one button per format, and the latest log line on screen.
class TestingAds : public ember::Component {
 public:
  ember::Ref<ember::Text> debugText;

  void OnEnable() override;
  void OnDisable() override;

  void showBannerad();
  void hideBannerad();
  void showMrecBannerad();
  void hideMrecBannerad();
  void showAdmobBannerad();
  void hideAdmobBannerad();
  void showMrecAdmobBannerad();
  void hideMrecAdmobBannerad();
  void showIntersititial();
  void showRewarded();
  void showIntersititialAdmob();
  void showRewardedAdmob();
  void showStaticAdmob();
  void showRewardedIntersititialAdmob();
  void CheckAndShowRewardedAd();
  void ShowLogsOnText(const std::string& line);

 private:
  int logListener_ = 0;
};

/// Logs the ads package's reward events, shows the rating dialog when asked
/// for a review, and copies one remote value.
class PluginCallbacksTest : public ember::Component {
 public:
  static inline ember::Ref<PluginCallbacksTest> instance;
  std::string dummyRemoteKey;
  int dummyDefaultRemoteValue = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowReviewDialog();

 private:
  std::vector<std::function<void()>> unsubscribe_;
};

/// Marks where the ads package sits; nothing more.
class FindAdsPluginFolder : public ember::Component {};
