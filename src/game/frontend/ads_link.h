#pragma once

// The front end's calls into the ads facade. Each is made only when the
// facade is present in the running game; without it, nothing is asked for
// and play goes on.
namespace frontend_ads {

bool Present();
/// The facade's remote switch: an interstitial follows the play button.
bool PlayButtonAdEnabled();
/// The facade's own skip of the first start's app-open advertisement.
bool AppOpenSkip();
void ShowBannerAd();
void ShowNativeBannerAd();
void HideNativeBannerAd();
void ShowInterstitialAd(bool timerAd);
void ShowAppOpenAd();
/// Stops the facade's periodic advertisement timer.
void ClearAdTimer();
void FirebaseEvent(const char* name);

}  // namespace frontend_ads
