/*
 * Connects application events to the app-open ad manager of the current world. Start copies the
 * settings into the manager, then listens for the ads service's start to load the first ad.
 * Depending on callStyle, one of three signals reports the player's return, and they meet in
 * ReturnedToApp.
 */
#include "game/services/app_open_ad_launcher.h"

#include "engine/core/log.h"
#include "game/services/ad_constants.h"
#include "game/services/admob_initlization_manager.h"
#include "game/services/app_open_ad_manager.h"
#include "sdk/ad_services.h"

using namespace ember;

namespace BroxAdmobOpenAds {

void AppOpenAdLauncher::OnEnable() { GetWorld().DontDestroyOnLoad(Owner()); }

void AppOpenAdLauncher::Start() {
  AppOpenAdManager& manager = AppOpenAdManager::Instance(GetWorld());
  manager.showShowOpenAdOnOpen = showShowOpenAdOnOpen;
  // In session 1 the show at launch is cancelled if so configured; ads on a later return are
  // unaffected.
  if (manager.showShowOpenAdOnOpen && shouldSkipOnFirstSession && AdConstants::getGameSession() == 1)
    manager.showShowOpenAdOnOpen = false;
  Ref<AppOpenAdLauncher> self(this);
  initListener_ = AdmobInitlizationManager::admobSdkInitializationAddition.AddListener([self] {
    if (self) self->LoadAd();
  });
  if (callStyle == AppOpenShowCallStyle::AppState) {
    sdk::MobileAds& ads = GetWorld().Get<sdk::AdServices>().Ads();
    stateListener_ = ads.appStateChanged.AddListener([self](sdk::AppState state) {
      if (!self) return;
      Log::Info("App State changed to : {}", state == sdk::AppState::Foreground ? "Foreground" : "Background");
      if (state == sdk::AppState::Foreground) self->ReturnedToApp();
    });
  }
}

void AppOpenAdLauncher::OnDestroy() {
  // Only the registered instance releases the manager, so a duplicate being destroyed leaves it
  // alone.
  if (instance.Get() == this) AppOpenAdManager::Release(GetWorld());
  AdmobInitlizationManager::admobSdkInitializationAddition.RemoveListener(initListener_);
  sdk::AdServices* services = GetWorld().FindSystem<sdk::AdServices>();
  // An id of 0 means no listener was added, as with the pause and focus styles.
  if (stateListener_ && services && services->HasMobileAds())
    services->Ads().appStateChanged.RemoveListener(stateListener_);
}

void AppOpenAdLauncher::OnApplicationPause(bool paused) {
  if (!paused && callStyle == AppOpenShowCallStyle::AppPause) ReturnedToApp();
}

void AppOpenAdLauncher::OnApplicationFocus(bool focused) {
  if (focused && callStyle == AppOpenShowCallStyle::AppFocus) ReturnedToApp();
}

void AppOpenAdLauncher::LoadAd() { AppOpenAdManager::Instance(GetWorld()).LoadAd(); }

void AppOpenAdLauncher::ReturnedToApp() {
  if (AppOpenAdManager::ConfigResumeApp && !AdConstants::resumeFromAds)
    AppOpenAdManager::Instance(GetWorld()).ShowAdIfAvailable();
  // Cleared on each return, so the flag suppresses one show and not the ones after it.
  AdConstants::resumeFromAds = false;
}

}  // namespace BroxAdmobOpenAds
