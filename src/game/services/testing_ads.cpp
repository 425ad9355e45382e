/*
 * Drives the shared ad controller by hand and listens to its events. The show and hide methods of
 * TestingAds each pass one call on, while a log listener copies the newest line to the screen.
 * PluginCallbacksTest survives scene loads as a single instance. It subscribes to the controller's
 * static events on enable and takes all of that back on disable through a list of stored closures.
 */
#include "game/services/testing_ads.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/services/ad_constants.h"
#include "game/services/ad_controller.h"
#include "game/services/brox_analysis_manager.h"

using namespace ember;
using Ad = AdController::AdType;
using Banner = AdController::BannerAdTypes;

namespace {
// Without a controller the call is dropped, so a button pressed before one exists does nothing.
void WithController(const std::function<void(AdController&)>& call) {
  if (AdController::instance) call(*AdController::instance);
}
}  // namespace

void TestingAds::OnEnable() {
  Ref<TestingAds> self(this);
  // The listener tests its Ref before use, so a line logged once this component is gone touches
  // nothing. The returned id is what OnDisable needs to remove it.
  logListener_ = Log::AddListener([self](LogLevel, const std::string& line) {
    if (self) self->ShowLogsOnText(line);
  });
}

void TestingAds::OnDisable() { Log::RemoveListener(logListener_); }

void TestingAds::ShowLogsOnText(const std::string& line) {
  if (debugText) debugText->SetText("\n======================================\n" + line);
}

void TestingAds::showBannerad() {
  WithController([](AdController& c) { c.ShowBannerAd(Banner::BANNER); });
}
void TestingAds::hideBannerad() {
  WithController([](AdController& c) { c.HideBannerAd(Banner::BANNER); });
}
void TestingAds::showMrecBannerad() {
  WithController([](AdController& c) { c.ShowBannerAd(Banner::Mrec); });
}
void TestingAds::hideMrecBannerad() {
  WithController([](AdController& c) { c.HideBannerAd(Banner::Mrec); });
}
void TestingAds::showAdmobBannerad() {
  WithController([](AdController& c) { c.ShowBannerAd(Banner::BANNER_ADMOB); });
}
void TestingAds::hideAdmobBannerad() {
  WithController([](AdController& c) { c.HideBannerAd(Banner::BANNER_ADMOB); });
}
void TestingAds::showMrecAdmobBannerad() {
  WithController([](AdController& c) { c.ShowBannerAd(Banner::MREC_ADMOB); });
}
void TestingAds::hideMrecAdmobBannerad() {
  WithController([](AdController& c) { c.HideBannerAd(Banner::MREC_ADMOB); });
}
void TestingAds::showIntersititial() {
  WithController([](AdController& c) { c.ShowAd(Ad::INTERSTITIAL); });
}
void TestingAds::showRewarded() {
  WithController([](AdController& c) { c.ShowAd(Ad::REWARDED); });
}
void TestingAds::showIntersititialAdmob() {
  WithController([](AdController& c) { c.ShowAd(Ad::INTERSTITIAL_ADMOB); });
}
void TestingAds::showRewardedAdmob() {
  WithController([](AdController& c) { c.ShowAd(Ad::REWARD_ADMOB); });
}
void TestingAds::showStaticAdmob() {
  WithController([](AdController& c) { c.ShowAd(Ad::STATIC_ADMOB); });
}
void TestingAds::showRewardedIntersititialAdmob() {
  WithController([](AdController& c) { c.ShowAd(Ad::REWARDED_INTERSTITIAL_ADMOB); });
}

// Reports availability in the log and starts no ad.
void TestingAds::CheckAndShowRewardedAd() {
  // Without a controller there is no rewarded ad to have.
  const bool available = AdController::instance && AdController::instance->IsRewardedAdAvailable();
  Log::Info("{}", available ? "========== Rewarded Ad Available =========="
                            : "========== No Rewarded Ad Available ==========");
}

// The first component to wake takes the instance slot; a later one destroys its own object and
// returns before it can replace the first.
void PluginCallbacksTest::Awake() {
  if (instance && instance.Get() != this) {
    GetWorld().Destroy(Owner());
    return;
  }
  instance = Ref<PluginCallbacksTest>(this);
  GetWorld().DontDestroyOnLoad(Owner());
}

void PluginCallbacksTest::OnEnable() {
  Ref<PluginCallbacksTest> self(this);
  // Each subscription stores its own undo step. The closure keeps a reference to the event, which
  // holds because the events are static members of AdController; a shorter-lived event would
  // dangle by the time OnDisable runs.
  auto listen = [this](Event<>& event, std::function<void()> action) {
    const int id = event.AddListener(std::move(action), "ads callbacks");
    unsubscribe_.push_back([&event, id] { event.RemoveListener(id); });
  };
  listen(AdController::gaveRewardMethod, [] { Log::Info("========== Earned Reward ================="); });
  listen(AdController::cancelRewardedAdMethod, [] { Log::Info("========== Cancel Reward ================="); });
  listen(AdController::noRewardedVideoMethod, [] {
    Log::Info(
        "=========================================================== No "
        "Rewards===========================================================");
  });
  listen(AdController::reviewDialogMethod, [self] {
    if (self) self->ShowReviewDialog();
  });
  // Subscribed by hand because this event passes a map to its listeners, while listen accepts only
  // events without arguments.
  const int remoteId = AdController::onFirebaseRemoteConfigSuccess.AddListener(
      [self](const std::map<std::string, sdk::RemoteValue>& values) {
        if (!self) return;
        try {
          Log::Info("Remote data fetched");
          // A value is taken when its key occurs inside dummyRemoteKey: with "speed_max" there,
          // both "speed" and "speed_max" match. The map runs in key order, so the last matching
          // number wins, and text that is no number leaves the field as it was.
          for (const auto& [key, value] : values)
            if (self->dummyRemoteKey.find(key) != std::string::npos)
              if (std::optional<double> number = BroxAnalysisManager::ParseNumber(value.AsString()))
                self->dummyDefaultRemoteValue = BroxAnalysisManager::TruncatedNumber(*number);
        } catch (const std::exception& error) {
          Log::Error("Error Occur: {}", error.what());
        }
      });
  unsubscribe_.push_back([remoteId] { AdController::onFirebaseRemoteConfigSuccess.RemoveListener(remoteId); });
}

void PluginCallbacksTest::OnDisable() {
  for (auto& off : unsubscribe_) off();
  // Emptied so that the next enable starts a fresh list; otherwise the following disable would
  // remove the old ids a second time.
  unsubscribe_.clear();
}

void PluginCallbacksTest::ShowReviewDialog() {
  if (!AdConstants::shouldDisplayRateMenu()) return;
  Log::Info("Rate event called");
  const glm::vec2 screen = GetWorld().Get<Input>().ScreenSize();
  // Taller than wide picks the first template, as 1080 by 1920 does; a square screen gets the
  // second.
  GetWorld().Instantiate(screen.y > screen.x ? "PotraitNativeAndroidRateDialogMenu" : "NativeAndroidRateDialogMenu");
  if (AdController::instance) AdController::instance->DestroyBannerAd(AdController::BannerAdTypes::Mrec);
}
