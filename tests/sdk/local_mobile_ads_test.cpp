/*
 * Drives the local ads through AdRig from start to load, show and failure, stepping time by hand
 * so that an answer that comes later can be told from one given inside the call. LoadProbe catches
 * the result of the one-shot loads, while banners report through listeners that are added before
 * Load. The failure cases set switches or the device's reachability and then expect the same error
 * code from a banner and a rewarded ad. Where an ad is meant to load, consent (or the switch that
 * waives it) and the start come first.
 */
#include <string>
#include <vector>

#include "ad_fixture.h"
#include "engine/device/device.h"
#include "sdk/local/mobile_ad_views.h"

namespace ember::sdk::test {
namespace {

/// What a load answered, counted as it arrives.
template <class Ad>
struct LoadProbe {
  int answers = 0;
  std::unique_ptr<Ad> ad;
  AdError error;
  // The callback holds a pointer to this probe, so the probe must stay in place until the load has
  // answered. It takes ownership of the ad, and a second answer would replace the first, which the
  // count gives away.
  AdLoaded<Ad> Callback() {
    return [this](std::unique_ptr<Ad> a, AdError e) {
      ++answers;
      ad = std::move(a);
      error = e;
    };
  }
};

TEST(LocalMobileAds, EveryFormatAnswersSomeFramesLaterOnTheMainThread) {
  AdRig rig;
  auto& t = rig.t;
  rig.AnswerConsent(true);
  MobileAds& ads = rig.ads();
  int started = 0;
  // An empty status means the start failed and adds 100, so the value 1 below stands for exactly
  // one successful start.
  ads.Initialize([&](std::optional<InitializationStatus> status) { started += status ? 1 : 100; });
  EXPECT_EQ(started, 0);
  t.Frames(2);
  EXPECT_EQ(started, 0) << "the start answered within two frames";
  t.Advance(0.6f);
  ASSERT_EQ(started, 1);

  std::unique_ptr<BannerView> banner = ads.CreateBanner("banner", AdSize::Banner(), AdPosition::Top);
  int loaded = 0;
  std::vector<AdValue> paid;
  banner->loaded.AddListener([&] { ++loaded; });
  banner->paid.AddListener([&](AdValue v) { paid.push_back(v); });
  LoadProbe<InterstitialAd> interstitial;
  LoadProbe<RewardedAd> rewarded;
  LoadProbe<AppOpenAd> appOpen;
  banner->Load({});
  ads.LoadInterstitial("interstitial", {}, interstitial.Callback());
  ads.LoadRewarded("rewarded", {}, rewarded.Callback());
  ads.LoadAppOpen("app-open", {}, appOpen.Callback());
  t.Frames(3);
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(banner->Visible());
  EXPECT_EQ(interstitial.answers + rewarded.answers + appOpen.answers, 0);

  t.Advance(1.1f);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(banner->Visible()) << "a loaded banner shows itself";
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].valueMicros, kBannerMicros);
  EXPECT_FALSE(banner->GetResponseInfo().adapterClassName.empty());
  for (const AdError& error : {interstitial.error, rewarded.error, appOpen.error}) EXPECT_FALSE(error) << error.message;
  EXPECT_TRUE(interstitial.ad && rewarded.ad && appOpen.ad);
  // The ads are known to be set, so each probe was called at least once; a sum of 3 then rules out
  // a second answer to any of them.
  EXPECT_EQ(interstitial.answers + rewarded.answers + appOpen.answers, 3);

  // Destroying the owner takes the banner off the screen.
  Object* art = static_cast<LocalBannerView&>(*banner).Art();
  ASSERT_NE(art, nullptr);
  // The Ref is taken while the art is alive, because the raw pointer cannot tell that its object
  // is gone after the reset.
  Ref<Object> artRef(art);
  banner.reset();
  t.Frames(1);
  EXPECT_TRUE(artRef.Empty());
}

TEST(LocalMobileAds, NothingIsServedWithoutConsentOrNetworkOrFill) {
  struct Case {
    const char* name;
    AdSwitches switches;
    bool consent;
    bool offline;
    AdErrorCode expected;
  };
  // The noNetwork and failStartup cases also waive consent, so that NoConsent cannot hide the
  // expected code. The offline case leaves the switches alone and cuts the device's network after
  // the rig is built.
  const Case cases[] = {
      {"refused consent", {}, false, false, AdErrorCode::NoConsent},
      {"no fill", {.noFill = true}, true, false, AdErrorCode::NoFill},
      {"no network switch", {.noNetwork = true, .consentNotRequired = true}, true, false, AdErrorCode::Network},
      {"device offline", {}, true, true, AdErrorCode::Network},
      {"failed start", {.failStartup = true, .consentNotRequired = true}, true, false, AdErrorCode::NotInitialized},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdRig rig(c.switches);
    auto& t = rig.t;
    MobileAds& ads = rig.ads();
    if (!c.switches.consentNotRequired) rig.AnswerConsent(c.consent);
    EXPECT_EQ(t->Get<Device>().InternetReachable(), !c.switches.noNetwork) << "the game sees what the ads see";
    if (c.offline) t->Get<Device>().reachability = Reachability::NotReachable;
    // Three outcomes stay apart: empty if the callback never ran, false if the start failed, true
    // if it succeeded.
    std::optional<bool> started;
    ads.Initialize([&](std::optional<InitializationStatus> status) { started = status.has_value(); });
    t.Advance(1);
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(*started, c.expected != AdErrorCode::NotInitialized);

    std::unique_ptr<BannerView> banner = ads.CreateBanner("banner", AdSize::MediumRectangle(), AdPosition::BottomLeft);
    std::vector<AdErrorCode> failures;
    int loaded = 0;
    banner->loadFailed.AddListener([&](AdError e) { failures.push_back(e.code); });
    banner->loaded.AddListener([&] { ++loaded; });
    banner->Load({});
    LoadProbe<RewardedAd> rewarded;
    ads.LoadRewarded("rewarded", {}, rewarded.Callback());
    t.Advance(1.5f);
    EXPECT_EQ(loaded, 0);
    // Comparing whole lists checks the count as well: a second failure event would break it even
    // with the right code.
    EXPECT_EQ(failures, std::vector<AdErrorCode>{c.expected});
    EXPECT_EQ(rewarded.answers, 1);
    EXPECT_EQ(rewarded.ad, nullptr);
    EXPECT_EQ(rewarded.error.code, c.expected);
    EXPECT_FALSE(rewarded.error.message.empty());
    EXPECT_EQ(t->FindObjectOfType<FullScreenAdView>(), nullptr);
    EXPECT_EQ(t->Find("TestMediumRectangle"), nullptr) << "nothing drawn";
  }
}

TEST(LocalMobileAds, HiddenBannerStaysLoadedAndComesBackOnShow) {
  AdRig rig({.consentNotRequired = true});
  auto& t = rig.t;
  MobileAds& ads = rig.ads();
  rig.StartMobileAds();
  std::unique_ptr<BannerView> banner = ads.CreateBanner("banner", AdSize::Adaptive(), AdPosition::Bottom);
  // Hide comes before Load here, so loading has to respect a wish made when there was nothing to
  // show yet.
  banner->Hide();
  int loaded = 0;
  banner->loaded.AddListener([&] { ++loaded; });
  banner->Load({});
  t.Advance(1);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(banner->Visible()) << "hidden before it loaded";
  banner->Show();
  EXPECT_TRUE(banner->Visible());
  int clicks = 0;
  banner->clicked.AddListener([&] { ++clicks; });
  rig.Tap(*static_cast<LocalBannerView&>(*banner).Art()->FindChild("Frame"));
  t.Frames(3);
  EXPECT_EQ(clicks, 1);
  banner->Hide();
  EXPECT_FALSE(banner->Visible());
}

TEST(LocalMobileAds, TellsWhenTheAppGoesBehindAndComesBack) {
  AdRig rig;
  std::vector<AppState> states;
  rig.ads().appStateChanged.AddListener([&](AppState s) { states.push_back(s); });
  rig.t->SetPaused(true);
  rig.t->SetPaused(false);
  EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

TEST(LocalMobileAds, FailedDisplayReportsAndLeavesTheGameRunning) {
  AdRig rig({.failDisplay = true, .consentNotRequired = true});
  auto& t = rig.t;
  MobileAds& ads = rig.ads();
  rig.StartMobileAds();
  LoadProbe<InterstitialAd> probe;
  ads.LoadInterstitial("interstitial", {}, probe.Callback());
  t.Advance(1.2f);
  // The load itself must succeed under failDisplay; the failure is expected at Show. The assert
  // also guards the dereferences that follow.
  ASSERT_TRUE(probe.ad);
  std::vector<AdErrorCode> failures;
  int opened = 0;
  probe.ad->failedToPresent.AddListener([&](AdError e) { failures.push_back(e.code); });
  probe.ad->opened.AddListener([&] { ++opened; });
  probe.ad->Show();
  t.Advance(0.5f);
  EXPECT_EQ(failures, std::vector<AdErrorCode>{AdErrorCode::Display});
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(rig.Shown(), nullptr);
  // A time scale of 1 shows that the failed ad did not leave the game stopped.
  EXPECT_EQ(t->time.timeScale, 1);
}

}  // namespace
}  // namespace ember::sdk::test
