#pragma once
#include "game/services/generic_singleton_class.h"

namespace BroxAdmobOpenAds {

enum class AppOpenShowCallStyle { AppState = 0, AppPause = 1, AppFocus = 2 };

/// Loads the app-open ad once the mobile ads service has started, and shows
/// it when the player comes back to the game, unless they are coming back
/// from one of the game's own full-screen screens.
class AppOpenAdLauncher : public GenericSingletonClass<AppOpenAdLauncher> {
 public:
  bool showShowOpenAdOnOpen = false;
  bool shouldSkipOnFirstSession = false;
  bool shouldShowAoaAfterInter = false;  // after every mediation interstitial
  AppOpenShowCallStyle callStyle = AppOpenShowCallStyle::AppState;

  static AppOpenAdLauncher* Instance(ember::World& world) {
    return GenericSingletonClass::Instance(world, "AppOpenAdLauncher");
  }

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  void LoadAd();

 private:
  void ReturnedToApp();

  int initListener_ = 0;
  int stateListener_ = 0;
};

}  // namespace BroxAdmobOpenAds

using BroxAdmobOpenAds::AppOpenAdLauncher;
