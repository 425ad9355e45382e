#pragma once
#include <string>

namespace ember {
class World;
}

/// The ads package's switches, pacing values and the flags its pieces share.
/// The preference operations act on the preference store of the world that
/// Attach gave, which the ads controller sets at its creation.
struct AdConstants {
  static inline int adDelay = 10;       // seconds between paced interstitials; set remotely
  static inline int AdDelayReward = 1;  // seconds after a rewarded video closed before the next
  static inline bool showRewardedAd = true;
  static inline bool showBannerAd = true;
  static inline bool showNativeBannerAd = true;
  static inline bool isShowingLPIntersititialReward = false;  // the interstitial stands in for a video
  static inline bool sawRewarded = false;
  /// Set by every full-screen screen of the game, so the return from it shows no app-open ad.
  static inline bool resumeFromAds = false;

  static void Attach(ember::World* world) { world_ = world; }
  static ember::World* AttachedWorld() { return world_; }

  static bool shouldDisplayAds();
  static void disableAds();
  static bool shouldDisplayRateMenu();
  static void userHasRatedApp();
  static int getGameSession();
  static void CountGameSession();
  static void DebugGreen(const std::string& message);
  static std::string Colorize(const std::string& text, const std::string& color, bool bold);

 private:
  static inline ember::World* world_ = nullptr;
};

/// The service key and ad unit identifiers of this release, filled in from
/// the deployment settings when the game starts.
struct AdsIds {
  static inline std::string SDKKey;
  static inline std::string InterstitialAdUnitId;
  static inline std::string BannerAdUnitId;
  static inline std::string BannerAdUnitIdAdmob;
  static inline std::string MrecAdUnitIdAdmob;
  static inline std::string AppOpenAdTier1;
  static inline std::string AppOpenAdTier2;
  static inline std::string AppOpenAdTier3;
};
