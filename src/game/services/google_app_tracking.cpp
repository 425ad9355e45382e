/*
 * Gathers the player's consent, starts the mobile ads service when ads are allowed, and then moves
 * the game to its next scene or prefab. Start launches the consent request and, optionally, a
 * timer; the consent answer, the end of the ads start and the timer can each lead to
 * switchToPluginScene, which acts once. Each path tells the other services the consent as it
 * stands.
 */
#include "game/services/google_app_tracking.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/services/ad_constants.h"
#include "game/services/app_open_ad_manager.h"
#include "game/services/consent_answer.h"
#include "sdk/ad_services.h"

using namespace ember;

namespace GpAppTrackingg {

sdk::ConsentManager& GoogleAppTracking::Consent() const { return GetWorld().Get<sdk::AdServices>().Consent(); }

bool GoogleAppTracking::CanRequestAds() const { return Consent().CanRequestAds(); }

void GoogleAppTracking::Start() {
  sdk::MobileAds& ads = GetWorld().Get<sdk::AdServices>().Ads();
  ads.SetPauseAppOnBackground(true);
  ads.SetRaiseEventsOnMainThread(true);
  ads.SetTestDevices(TEST_DEVICE_IDS);
  // Uses the answer stored from an earlier run, without waiting for the new request.
  if (CanRequestAds()) InitializeAds();
  Log::Info("Gathering consent.");
  Ref<GoogleAppTracking> self(this);
  World* world = &GetWorld();
  // A returning player's stored answer lets the ads start at once, and the scene
  // may move on before the answer is confirmed: its hooks (the mediation's start
  // among them) must still hear it then.
  GatherConsent([self, world, success = OnConsentSucess, fail = OnConsentFail](const std::string& error) {
    if (self) {
      self->ConsentGathered(error);
      return;
    }
    PassOnConsent(*world);  // an answer after the timer moved on still counts
    if (world->Get<sdk::AdServices>().Consent().CanRequestAds())
      success.Invoke();
    else
      fail.Invoke();
  });
  // Limits the wait for an answer, so a slow or absent reply does not hold the player in this
  // scene.
  if (shouldAutoShift) Invoke(&GoogleAppTracking::switchToPluginScene, waitForSeconds);
}

// Calls done with an empty text on success. The callbacks capture the consent manager and not
// this, because they may run after the scene has changed.
void GoogleAppTracking::GatherConsent(const std::function<void(std::string error)>& done) {
  sdk::ConsentRequest request;
  request.tagUnderAgeOfConsent = false;
  request.debugGeography = debugGeography;
  request.testDeviceHashedIds = TEST_DEVICE_IDS;
  sdk::ConsentManager* consent = &Consent();
  consent->RequestInfoUpdate(request, [consent, done](const sdk::AdError& error) {
    // The form is skipped when the update failed or ads are already allowed.
    if (error || consent->CanRequestAds()) {
      done(error.message);
      return;
    }
    consent->LoadAndShowFormIfRequired([done](const sdk::AdError& formError) { done(formError.message); });
  });
}

// An error does not decide the outcome: an offline player whose stored answer allows ads still
// takes the success path.
void GoogleAppTracking::ConsentGathered(const std::string& error) {
  if (!error.empty())
    Log::Warning("Failed to gather consent with error: {}", error);  // offline is no fault of the game
  else
    Log::Info("Consent status: {}", sdk::ConsentStatusName(Consent().Status()));
  // The answer reaches the services that were told "refused" until now.
  PassOnConsent(GetWorld());
  if (CanRequestAds()) {
    OnConsentSucess.Invoke();
    InitializeAds();
  } else {
    OnConsentFail.Invoke();
    switchToPluginScene();
  }
}

void GoogleAppTracking::InitializeAds() {
  // Empty means not started, false means starting, true means ready. Any call after the first,
  // even while the start is running, only moves the scene on.
  if (_isInitialized.has_value()) {
    switchToPluginScene();
    return;
  }
  _isInitialized = false;
  Log::Info("Initialising the mobile ads service.");
  Ref<GoogleAppTracking> self(this);
  GetWorld().Get<sdk::AdServices>().Ads().Initialize([self](std::optional<sdk::InitializationStatus> status) {
    if (!status) {
      Log::Warning("The mobile ads service failed to start.");  // play goes on without its ads
      // Back to empty, so that a later call can try again.
      _isInitialized.reset();
    } else {
      for (const sdk::AdapterStatus& adapter : status->adapters)
        Log::Info("Adapter {} is {}", adapter.name,
                  adapter.state == sdk::AdapterStatus::State::Ready ? "Ready" : "NotReady");
      Log::Info("The mobile ads service has started.");
      _isInitialized = true;
    }
    if (self) self->switchToPluginScene();
  });
}

void GoogleAppTracking::switchToPluginScene() {
  // Without this flag, a late consent answer after the timer would load a second scene.
  if (hasCalledSceneShift) return;
  hasCalledSceneShift = true;
  if (shouldShowAOAOnCMP) {
    AppOpenAdManager& manager = AppOpenAdManager::Instance(GetWorld());
    manager.showShowOpenAdOnOpen = true;
    if (shouldSkipOnFirstSession && AdConstants::getGameSession() == 1)
      Log::Info("------- App open canceled due to first session");
    else
      manager.LoadAOA();
  }
  // Comes before the next scene or prefab is created, so what starts there finds the consent
  // already passed on.
  PassOnConsent(GetWorld());
  if (flowType == CmpShiftType::PREFAB) {
    if (!flowPrefab.empty()) GetWorld().Instantiate(flowPrefab);
  } else {
    // Relies on the next scene in the build order being the one to enter.
    GetWorld().LoadScene(GetWorld().ActiveSceneIndex() + 1);
  }
}

void GoogleAppTrackingConstants::setAppTracking(World& world, bool target) {
  Prefs& prefs = world.Get<Prefs>();
  prefs.SetInt("GoogleAppTracking", target ? 1 : 0);
  prefs.Save();
}

// A key that was never written reads as 0, so the answer is false until setAppTracking stores
// true.
bool GoogleAppTrackingConstants::hasShownGpAppTrackiing(World& world) {
  return world.Get<Prefs>().GetInt("GoogleAppTracking", 0) == 1;
}

}  // namespace GpAppTrackingg
