/*
 * Forwards the front end's advertisement and event requests to the one shared MyAdsFunctions
 * instance, keeping no state of its own, so that callers need not include the facade's header.
 */
#include "game/frontend/ads_link.h"

#include <string>

#include "game/services/my_ads_functions.h"

// Every call but the presence test expects the facade to be there: callers test first.
namespace frontend_ads {

bool Present() { return static_cast<bool>(MyAdsFunctions::instance); }
bool PlayButtonAdEnabled() { return MyAdsFunctions::instance->playBtnAdEnable; }
bool AppOpenSkip() { return MyAdsFunctions::instance->appOpenSkip; }
void ShowBannerAd() { MyAdsFunctions::instance->ShowBannerAd(); }
void ShowNativeBannerAd() { MyAdsFunctions::instance->ShowNativeBannerAd(); }
void HideNativeBannerAd() { MyAdsFunctions::instance->HideNativeBannerAd(); }
void ShowInterstitialAd(bool timerAd) { MyAdsFunctions::instance->ShowInterstitialAd(timerAd); }
void ShowAppOpenAd() { MyAdsFunctions::instance->ShowAppOpenAd(); }
void ClearAdTimer() { MyAdsFunctions::instance->adTimerStart = false; }
// The name must not be null, as a std::string is built from it. An exception from the facade
// passes through to the caller; MenuController::goToPlay catches it there.
void FirebaseEvent(const char* name) {
  const std::string event = name;
  MyAdsFunctions::instance->FirebaseEvent(event);
}

}  // namespace frontend_ads
