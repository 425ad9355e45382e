/*
 * Loads, holds and shows one app-open ad at a time for a world. A load walks through the tiers
 * until one answers with an ad, and Loaded may show it at once. After the ad closes or fails to
 * present, it is dropped and the next load begins. AdConstants::resumeFromAds is shared with the
 * launcher, which reads it to tell a return from an ad from a real return to the game.
 */
#include "game/services/app_open_ad_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/ad_constants.h"
#include "game/services/brox_analysis_manager.h"
#include "sdk/ad_services.h"
#include "sdk/services.h"

using namespace ember;

namespace {
// The manager outlives scenes but not its world: a new world gets a new one.
std::unique_ptr<AppOpenAdManager> current;
World* currentWorld = nullptr;
}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance(World& world) {
  // A manager made for another world holds a reference to that world, so it is replaced and not
  // reused.
  if (!current || currentWorld != &world) {
    current.reset(new AppOpenAdManager(world));
    currentWorld = &world;
  }
  return *current;
}

void AppOpenAdManager::Release(World& world) {
  if (currentWorld != &world) return;
  // Destroying the manager expires its token, so load answers still pending return without
  // touching it.
  current.reset();
  currentWorld = nullptr;
}

AppOpenAdManager& AppOpenAdManager::Instance() {
  World* world = AdConstants::AttachedWorld();
  if (!world) throw std::logic_error("the app-open manager needs the ads controller's world");
  return Instance(*world);
}

bool AppOpenAdManager::IsAdAvailable() const {
  // The limit is 14400 seconds: an ad loaded at 1000 counts as available until just before 15400.
  return ad && loadTime && world_.Clock().Now() - *loadTime < kExpirySeconds;
}

void AppOpenAdManager::LoadAOA() {
  const std::string& id = tierIndex == 1   ? AdsIds::AppOpenAdTier1
                          : tierIndex == 2 ? AdsIds::AppOpenAdTier2
                                           : AdsIds::AppOpenAdTier3;
  std::weak_ptr<int> alive = alive_;
  world_.Get<sdk::AdServices>().Ads().LoadAppOpen(
      id, {}, [this, alive, id](std::unique_ptr<sdk::AppOpenAd> loaded, sdk::AdError error) {
        if (alive.expired()) return;
        if (loaded) {
          Loaded(std::move(loaded));
          return;
        }
        Log::Info("Failed to load AOA tier {} - id: {}. Reason: {}", tierIndex, id, error.message);
        // Failures go from tier 1 to 2 to 3. A third failure makes the index 4, which resets it to
        // 1 and stops until something calls LoadAOA again.
        if (++tierIndex <= 3)
          LoadAOA();
        else
          tierIndex = 1;
      });
}

void AppOpenAdManager::Loaded(std::unique_ptr<sdk::AppOpenAd> loaded) {
  ad = std::move(loaded);
  tierIndex = 1;
  loadTime = world_.Clock().Now();
  if (showShowOpenAdOnOpen && ConfigOpenApp) {
    ShowAdIfAvailable();
    // Cleared even if nothing was shown, so ads loaded later wait for a return to the game.
    showShowOpenAdOnOpen = false;
  }
}

// The ad goes while its own handler runs, so the drop waits for the next frame.
void AppOpenAdManager::DropAndReload() {
  std::weak_ptr<int> alive = alive_;
  world_.Get<sdk::Services>().Answers().Post(
      this,
      [this, alive] {
        if (alive.expired()) return;
        ad.reset();
        LoadAOA();
      },
      0, 1);
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (!AdConstants::shouldDisplayAds()) return;
  Log::Info("App-open ad available: {}, showing: {}", IsAdAvailable(), isShowingAd);
  if (!IsAdAvailable() || isShowingAd) {
    // A missing or expired ad starts a load for a later return; an ad already on screen does not.
    if (!IsAdAvailable()) LoadAOA();
    return;
  }
  sdk::AppOpenAd& shown = *ad;
  std::weak_ptr<int> alive = alive_;
  shown.opened.AddListener([this, alive] {
    if (alive.expired()) return;
    isShowingAd = true;
    // Keeps the return from this ad from counting as a return to the game, which would ask for
    // another ad.
    AdConstants::resumeFromAds = true;
  });
  shown.closed.AddListener([this, alive] {
    if (alive.expired()) return;
    AdConstants::resumeFromAds = false;
    isShowingAd = false;
    DropAndReload();
  });
  shown.failedToPresent.AddListener([this, alive](const sdk::AdError& error) {
    if (alive.expired()) return;
    AdConstants::resumeFromAds = false;
    Log::Info("Failed to present the ad (reason: {})", error.message);
    DropAndReload();
  });
  shown.paid.AddListener([this, alive](const sdk::AdValue& value) {
    // The response info comes from the held ad, which may already have been dropped.
    if (alive.expired() || !BroxAnalysisManager::Instance || !ad) return;
    BroxAnalysisManager::Instance->PaidAdAnalytics("OPEN_AD", ad->GetResponseInfo(), value);
    Log::Info("Received paid event. (currency: {}, value: {}", value.currencyCode, value.valueMicros);
  });
  if (BroxAnalysisManager::Instance) BroxAnalysisManager::Instance->AdAnalysis(AdController::AdType::OPEN_AD);
  shown.Show();
}
