/*
 * Waits briefly, configures and starts the mobile ads service, then raises a static event for its
 * listeners.
 */
#include "game/services/admob_initlization_manager.h"

#include <exception>
#include <memory>

#include "engine/core/log.h"
#include "sdk/ad_services.h"

using namespace ember;

// The flag is static, so a value left by an earlier run is cleared here.
void AdmobInitlizationManager::Start() {
  initialized = false;
  StartRoutine(Initialize());
}

Routine AdmobInitlizationManager::Initialize() {
  if (GetWorld().time.timeScale == 0)
    co_await RealSeconds(2);
  else
    co_await Seconds(1);
  sdk::MobileAds& ads = GetWorld().Get<sdk::AdServices>().Ads();
  ads.SetPauseAppOnBackground(true);
  ads.SetRaiseEventsOnMainThread(true);
  try {
    sdk::MobileAds* service = &ads;
    Ref<AdmobInitlizationManager> self(this);
    ads.Initialize([service, self](const std::optional<sdk::InitializationStatus>&) {
      service->SetPauseAppOnBackground(true);
      service->SetRaiseEventsOnMainThread(true);
      if (!self) return;
      // Set before the event, so listeners that read the flag already find it true.
      initialized = true;
      admobSdkInitializationAddition.Invoke();
    });
  } catch (const std::exception& error) {
    Log::Info("---Admob Intilization Failed Error {}", error.what());
  }
}
