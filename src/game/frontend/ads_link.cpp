#include "game/frontend/ads_link.h"

// The facade is not part of this build yet: every presence test answers false,
// so none of the calls below is reached.
namespace frontend_ads {

bool Present() { return false; }
bool PlayButtonAdEnabled() { return false; }
bool AppOpenSkip() { return false; }
void ShowBannerAd() {}
void ShowNativeBannerAd() {}
void HideNativeBannerAd() {}
void ShowInterstitialAd(bool) {}
void ShowAppOpenAd() {}
void ClearAdTimer() {}
void FirebaseEvent(const char*) {}

}  // namespace frontend_ads
