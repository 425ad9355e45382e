/*
 * Runs the game's ads, consent, purchase, analytics and play-time services against local providers
 * and checks what they leave in the prefs, in the event lines and on screen. Most tests build an
 * AdsRig, step time so that ads load or answers arrive, act through the facade, a controller or a
 * tapped button, and then read the outcome. Several services are reached through static instances
 * and settings, so a test that changes a static setting has to put it back. The last part swaps in
 * a remote configuration that the test completes by hand.
 */
#include <memory>

#include "game/services/ad_constants.h"
#include "game/services/admob_ad_controller.h"
#include "game/services/ads_rig.h"
#include "game/services/analytics_shells.h"
#include "game/services/brox_analysis_manager.h"
#include "game/services/brox_byte_brew_analytics_manager.h"
#include "game/services/brox_play_time_tracker.h"
#include "game/services/google_app_tracking.h"
#include "game/services/show_ad.h"
#include "game/services/testing_ads.h"
#include "sdk/local/store_dialog.h"
#include "support/hub_scene.h"

namespace ember {
namespace {

using test::AdsRig;

/// Counts the ads core's reward outcomes while it lives.
struct Outcomes {
  int gave = 0, cancelled = 0, none = 0;
  // One removal per listener, run by the destructor. The events are static and outlive this
  // object, so a listener left behind would write to a dead counter.
  std::vector<std::function<void()>> off;
  Outcomes() {
    // Each listener keeps a pointer to a counter inside this object, so an Outcomes must stay
    // where it was built.
    auto count = [this](Event<>& e, int* n) {
      const int id = e.AddListener([n] { ++*n; });
      off.push_back([&e, id] { e.RemoveListener(id); });
    };
    count(AdController::gaveRewardMethod, &gave);
    count(AdController::cancelRewardedAdMethod, &cancelled);
    count(AdController::noRewardedVideoMethod, &none);
  }
  ~Outcomes() {
    for (auto& f : off) f();
  }
};

TEST(ConsentStep, ServicesFollowTheRealAnswerAndItMovesOnOnce) {
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accepted" : "refused");
    // The rig leaves the mediation unstarted, so a start seen below comes from the consent step.
    AdsRig rig({}, false);
    int nextLoads = 0;
    rig.world().scenes.Add("Consent", ads::BuildConsentScene);
    rig.world().scenes.Add("Splash", [&](World&) { ++nextLoads; });
    rig.world().LoadSceneNow(0);
    rig.t().Advance(1);
    // No answer yet: counted as refused everywhere.
    EXPECT_EQ(rig.mediation().Consent(), std::optional<bool>(false));
    EXPECT_EQ(rig.mediation().MetaData("do_not_sell"), "true");
    sdk::LocalConsent& consent = rig.world().Get<sdk::LocalConsent>();
    ASSERT_TRUE(consent.FormShown());
    rig.Tap(*consent.Form()->FindChild(accept ? "Card/AcceptButton" : "Card/RefuseButton"));
    rig.t().Advance(2);
    EXPECT_EQ(rig.mediation().Consent(), std::optional<bool>(accept));
    EXPECT_EQ(rig.mediation().MetaData("do_not_sell"), accept ? "false" : "true");
    // Two seconds after the answer the start may still be under way, so either state counts.
    EXPECT_TRUE(rig.mediation().Initialized() || rig.mediation().Starting());  // started either way
    EXPECT_EQ(rig.world().ActiveSceneName(), "Splash");
    // Later consent events overwrite earlier ones, which leaves the parameters of the final
    // answer.
    nlohmann::json lastConsent;
    for (const nlohmann::json& line : rig.local.EventLines())
      if (line["event"] == "consent") lastConsent = line["parameters"];
    // The fallback is the opposite of what is expected, so an event without the key fails: when
    // accepted, a missing ad_storage would read as false.
    EXPECT_EQ(lastConsent.value("ad_storage", !accept), accept) << lastConsent.dump();
    // The timer's move-on after the answer changes nothing.
    rig.t().Advance(21);
    EXPECT_EQ(nextLoads, 1);
  }
}

TEST(ConsentStep, AReturningPlayersStoredAnswerStartsTheMediation) {
  // The stored answer lets the ads start at once, so the step moves on before
  // the answer is confirmed; the mediation must start all the same.
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted ? "accepted before" : "refused before");
    AdsRig rig({}, false);
    sdk::ConsentFile file(sdk::ConsentFile::In(rig.local.folder.Path()));
    ASSERT_TRUE(file.Write(accepted));
    // The rig set up its consent provider before this file was written, so it is configured again
    // to take up the stored answer.
    rig.world().Get<sdk::LocalConsent>().Configure(sdk::AdSwitches{}, file);
    rig.world().scenes.Add("Consent", ads::BuildConsentScene);
    rig.world().scenes.Add("Splash", [](World&) {});
    rig.world().LoadSceneNow(0);
    rig.t().Frames(1);
    // The step is gone before the answer comes back, as when the scene moves on first.
    rig.world().Destroy(*rig.world().Find("GoogleAppTracking"));
    rig.t().Advance(3);
    EXPECT_FALSE(rig.world().Get<sdk::LocalConsent>().FormShown()) << "a stored answer is not asked again";
    // With the step destroyed, the start and the consent value checked here cannot depend on that
    // object being alive.
    EXPECT_TRUE(rig.mediation().Initialized());
    EXPECT_EQ(rig.mediation().Consent(), std::optional<bool>(accepted));
  }
}

TEST(RewardedFlow, TheHubHearsOneAnswerForEveryRequest) {
  struct Case {
    const char* name;
    const char* services;
    float watch;  // seconds before the close button, 0: never shown
    bool reward;
  };
  for (const Case& c : {Case{"watched to the end", "", 6, true}, Case{"closed early", "", 2, false},
                        // The video and the interstitial in its place both fail: the no-video
                        // event must still release the hub's request.
                        Case{"nothing could be shown", R"({"ads": {"failDisplay": true}})", 0, false}}) {
    SCOPED_TRACE(c.name);
    AdsRig rig(c.services);
    // The rig has already built the ads facade, so the hub scene is told not to bring its own.
    test::HubScene scene(rig.t(), {.facade = false});
    rig.t().Advance(12);  // the video loads; the interstitial too
    // Made after loading, so it counts only what the request below brings about.
    Outcomes outcomes;
    scene.hub().ShowRewardedAdFor("CraftingAd");
    rig.t().Frames(3);
    // In the failing case no view ever opens, so there is nothing to watch or close.
    if (c.watch > 0) {
      ASSERT_NE(rig.Shown(), nullptr);
      EXPECT_EQ(rig.world().time.timeScale, 0);  // the game stands still under it
      // The ad's progress must not depend on the time scale, which is 0 here: 6 seconds earn the
      // reward, 2 do not.
      rig.t().Advance(c.watch);
      rig.Shown()->Close();
    }
    rig.t().Advance(1);
    EXPECT_EQ(outcomes.gave, c.reward ? 1 : 0);
    EXPECT_FALSE(scene.hub().rewardedBtnClicked) << "the request is still pending";
    EXPECT_EQ(rig.world().time.timeScale, 1);
  }
}

TEST(Purchases, RemoveAdsIsGrantedAnywhereKeptOnDiskAndRestored) {
  AdsRig rig(R"({"ads": {"consentRequired": false}})");
  rig.world().scenes.Add("Elsewhere", [](World&) {});
  // The purchase is made from an otherwise empty scene, so the services have to survive the scene
  // change and work without the hub.
  rig.world().LoadSceneNow(rig.world().scenes.IndexOf("Elsewhere"));
  rig.t().Advance(3);
  rig.facade().ShowBannerAd();
  rig.facade().ShowNativeBannerAd();
  rig.t().Advance(3);
  // Both ads must be available beforehand, or their absence after the purchase would prove
  // nothing.
  ASSERT_TRUE(AdmobAdController::Instance->IsAdmobBannerAvailable());
  ASSERT_TRUE(rig.facade().IsInterstitialAdAvailable());

  rig.facade().PurchaseProduct(0);
  rig.t().Advance(1);
  // Answers the open store dialog with a tap. A failed ASSERT leaves only this lambda, not the
  // test around it.
  auto buy = [&](bool bought) {
    auto* dialog = rig.world().FindObjectOfType<sdk::StoreDialog>();
    ASSERT_NE(dialog, nullptr);
    rig.Tap((bought ? dialog->buy : dialog->cancel)->Owner());
    rig.t().Advance(1);
  };
  buy(true);
  EXPECT_EQ(rig.prefs().GetInt("Remove_Ads"), 1);
  EXPECT_FALSE(AdConstants::shouldDisplayAds());
  EXPECT_FALSE(AdmobAdController::Instance->IsAdmobBannerAvailable());
  EXPECT_FALSE(AdmobAdController::Instance->IsAdmobNativeBannerAvailable());
  {
    test::TestWorld reader;  // what is on disk, as the next launch reads it
    reader->Get<Prefs>().Open(rig.prefs().Path());
    // The fallback of 1 makes a key that never reached the disk fail the check.
    EXPECT_EQ(reader->Get<Prefs>().GetInt("ADS_KEY", 1), 0);
  }
  // No countdown to an ad that would not show.
  rig.facade().ShowInterstitialAd(false);
  rig.t().Frames(2);
  EXPECT_EQ(rig.world().FindObjectOfType<ShowAd>(), nullptr);

  // A wiped preference store gets it back by restore, though the last
  // button pressed was the other product's.
  rig.prefs().DeleteAll();
  rig.t().Frames(2);
  EXPECT_TRUE(AdConstants::shouldDisplayAds());
  rig.facade().PurchaseProduct(1);
  rig.t().Advance(1);
  // Cancelling the other product leaves it as the last one asked for, so the restore must go by
  // what is owned rather than by that choice.
  buy(false);
  rig.facade().RestorePurchases();
  rig.t().Advance(2);
  EXPECT_EQ(rig.prefs().GetInt("Remove_Ads"), 1);
  EXPECT_FALSE(AdConstants::shouldDisplayAds());
}

TEST(RemoteConfig, FetchedValuesReachTheFacadeAndBadOnesKeepTheirDefaults) {
  AdsRig rig(R"({"remoteConfig": {"values": {"DayDuration": 300, "AdTimerFirst": 12.9, "NightDuration": -7.5,
                 "AxeCount": "lots", "IsNightAd": true, "PlayBtnAdEnable": "perhaps"}},
                 "secondAnalytics": {"remote": {"values": {"interstitial_delay": 25, "flag": "maybe", "huge": 1e12}}}})");
  rig.t().Advance(12);
  MyAdsFunctions& f = rig.facade();
  // Numbers with a fraction are cut toward zero: 12.9 gives 12, and -7.5 gives -7 rather than -8.
  EXPECT_EQ(f.DayDuration, 300);
  EXPECT_EQ(f.adTimerMAX[0], 12);
  EXPECT_EQ(f.NightDuration, -7);
  EXPECT_EQ(f.AxeCount, 2);         // "lots" is no number
  EXPECT_FALSE(f.playBtnAdEnable);  // "perhaps" is no boolean
  EXPECT_TRUE(f.IsNightAd);
  EXPECT_EQ(AdConstants::adDelay, 25);
  // "maybe" is no boolean, so the caller's own default of true comes back.
  EXPECT_TRUE(BroxByteBrewAnalyticsManager::instance->getRemoteConfigValue("flag", true));
  EXPECT_EQ(BroxByteBrewAnalyticsManager::instance->getRemoteConfigValue("huge", 10), 10);  // beyond an int
  // adDelay is static and would carry the fetched 25 into later tests in the same process, such as
  // the pacing one.
  AdConstants::adDelay = 10;

  // Each key reaches its own entry only.
  const auto& entries = BroxAnalysisManager::Instance->remote_Data;
  ASSERT_EQ(entries.size(), 18u);
  // Every ordered pair is compared, so a name inside another is caught whichever comes first, and
  // two equal names fail as well. Only an entry compared with itself is let through.
  for (const auto& a : entries)
    for (const auto& b : entries)
      EXPECT_TRUE(&a == &b || a.name.find(b.name) == std::string::npos) << a.name << " holds " << b.name;

  // A list too short to copy by position leaves the facade as it was.
  BroxAnalysisManager::Instance->remote_Data.pop_back();
  // 77 differs from the fetched 300, so any copying would show.
  f.DayDuration = 77;
  // The expected error is announced before the load that logs it; one entry removed from 18 leaves
  // 17.
  rig.t().ExpectError("17 entries");
  f.Load_Remote_Config();
  EXPECT_EQ(f.DayDuration, 77);
}

TEST(Revenue, SmallImpressionsCarryAsDecimalsAndABadCarryCountsAsNone) {
  AdsRig rig;
  rig.t().Advance(2);
  BroxAnalysisManager& analysis = *BroxAnalysisManager::Instance;
  ASSERT_TRUE(analysis.sendAnalytics);
  // Each ad name carries its own sum; the impression that brings it to 0.01 sends it.
  struct Case {
    const char* adName;
    int64_t micros;
    int impressions;
    double sent;
  };
  // A micro is a millionth of the currency unit. Two banners make 0.008 and the third 0.012; ten
  // of 0.001 land exactly on 0.01, which must already send; six of 0.0015 make 0.009 and the
  // seventh 0.0105.
  const Case cases[] = {{"BANNER_ADMOB", 4000, 3, 0.012}, {"MREC_ADMOB", 1000, 10, 0.01}, {"OPEN_AD", 1500, 7, 0.0105}};
  // The unreadable carry must count as zero, or the first banner sum would not come out at 0.012.
  rig.prefs().SetString("tROASBANNER_ADMOB", "not a number");
  sdk::ResponseInfo info{"r1", "LocalAdapter", "local-source"};
  size_t attributed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adName);
    sdk::AdValue value{c.micros, "USD", sdk::AdValue::Precision::Estimated};
    // Reads the whole log again on each call, so the results span all cases so far and are
    // compared by growth.
    auto impressions = [&] {
      std::vector<double> values;
      for (const nlohmann::json& line : rig.local.EventLines())
        if (line["event"] == "ad_impression") values.push_back(line["parameters"]["value"]);
      return values;
    };
    const size_t before = impressions().size();
    // Starts at 1 to make one call fewer than the case lists; the last call, made separately, has
    // to cross the threshold.
    for (int i = 1; i < c.impressions; ++i) analysis.PaidAdAnalytics(c.adName, info, value);
    EXPECT_EQ(impressions().size(), before);
    analysis.PaidAdAnalytics(c.adName, info, value);
    const std::vector<double> sent = impressions();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_DOUBLE_EQ(sent.back(), c.sent);
    // The whole sum is sent, so nothing is carried on: after 0.012 the store holds "0", not the
    // 0.002 above the threshold.
    EXPECT_EQ(rig.prefs().GetString(std::string("tROAS") + c.adName), "0");
    attributed += static_cast<size_t>(c.impressions);
    // Attribution gets every impression, including those too small to send, so the total runs 3,
    // 13, 20 over the cases.
    EXPECT_EQ(rig.Events("attribution").size(), attributed);
  }
}

TEST(GeoLocation, AnAnswerOfTheWrongShapeReadsAsEmpty) {
  struct Case {
    const char* json;
    const char* city;
    const char* country;
  };
  // A field of the wrong type reads as empty and is not turned into text, so 12 gives "". An array
  // in place of the object, or text cut off midway, empties every field instead of throwing.
  const Case cases[] = {
      {R"({"city": "Lund", "country_name": "Sweden", "continent_code": "EU"})", "Lund", "Sweden"},
      {R"({"city": 12, "country_name": null, "continent_code": ["EU"]})", "", ""},
      {R"(["Lund"])", "", ""},
      {R"({"city": "Lu)", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const GeoLocation::IpApiData data = GeoLocation::IpApiData::CreateFromJSON(c.json);
    EXPECT_EQ(data.city, c.city);
    EXPECT_EQ(data.country_name, c.country);
  }
}

TEST(Pacing, APacedInterstitialWaitsForTheDelayAfterTheLastClose) {
  AdsRig rig;
  rig.t().Advance(3);
  ASSERT_TRUE(rig.facade().IsInterstitialAdAvailable());
  const double created = rig.controller().currentTime_Interstitial;
  // Moves the clock by just what is missing, to land on the last stamp plus the delay. With a
  // stamp of 5, a delay of 10 and a present time of 8 it adds 7 and reaches 15, where the wait
  // must still hold because only a later time passes.
  rig.local.world.clock->Advance(created + AdConstants::adDelay - rig.world().Clock().Now());
  rig.controller().ShowAd(AdController::AdType::STATIC);  // exactly at the delay: refused
  rig.t().Frames(2);
  EXPECT_EQ(rig.Shown(), nullptr);
  rig.t().Advance(0.5f);
  rig.controller().ShowAd(AdController::AdType::STATIC);
  rig.t().Frames(2);
  ASSERT_NE(rig.Shown(), nullptr);
  // The wait doubles with each attempt, 2 to the power of the count, up to a ceiling of 64:
  // attempt 5 gives 32, and attempt 9 gives 64 instead of 512.
  EXPECT_EQ(AdController::RetryDelay(1), 2);
  EXPECT_EQ(AdController::RetryDelay(5), 32);
  EXPECT_EQ(AdController::RetryDelay(9), 64);
}

TEST(TestPanel, TheRewardedCheckNeedsNoController) {
  // A bare world without the rig, so no ads services are built in it; both calls must get by with
  // a log message.
  test::TestWorld t;
  auto& panel = t->CreateObject("Panel").AddComponent<TestingAds>();
  t.Frames(1);
  panel.CheckAndShowRewardedAd();
  panel.showRewarded();
  EXPECT_TRUE(t.Logged("No Rewarded Ad Available"));
}

TEST(PlayTime, MinuteEventNames) {
  struct Case {
    const char* prefix;
    int minutes;
    const char* name;
  };
  // Names are lowercased, spaces and dashes become underscores, and a leading digit gets "event_"
  // in front. The result is cut to 40 characters, so the long prefix loses its trailing underscore
  // and the minute count too.
  for (const Case& c :
       {Case{"game_", 1, "game_1_minute"}, Case{"game_", 2, "game_2_minutes"},
        Case{"Play Time-", 3, "play_time_3_minutes"}, Case{"9lives_", 4, "event_9lives_4_minutes"},
        Case{"a_very_long_prefix_for_the_minute_events_", 5, "a_very_long_prefix_for_the_minute_events"}})
    EXPECT_EQ(BroxPlayTimeTracker::MinuteEventName(c.prefix, c.minutes), c.name);
}

TEST(PlayTime, AStoredTotalReportsOnlyTheNextMinute) {
  AdsRig rig;
  // 119.5 stored seconds are just short of two minutes; the second that follows makes 120.5, so
  // minute 2 is reported and minute 1, passed before, is not.
  rig.prefs().SetString(BroxPlayTimeTracker::PrefKey, "119.5");
  // The static slot is emptied first so that the tracker created next can take it.
  BroxPlayTimeTracker::_instance = {};
  auto& tracker = rig.world().CreateObject("Tracker").AddComponent<BroxPlayTimeTracker>();
  rig.t().Advance(1);
  EXPECT_EQ(BroxPlayTimeTracker::_instance.Get(), &tracker);
  const std::vector<std::string> events = rig.Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "game_2_minutes"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "game_1_minute"), 0);
}

}  // namespace
}  // namespace ember

namespace ember {
namespace {

/// A remote configuration whose activation finishes only when the test says,
/// with the fetched values in force from then on.
class SlowActivation : public sdk::RemoteConfig {
 public:
  void Fetch(double, std::function<void(sdk::TaskOutcome)> continuation) override {
    continuation(sdk::TaskOutcome::Completed);
  }
  // Holds the continuation instead of calling it, which keeps the activation open until Finish.
  void Activate(std::function<void(bool)> continuation) override { pending = std::move(continuation); }
  sdk::FetchInfo Info() const override { return {sdk::FetchStatus::Success}; }
  std::map<std::string, sdk::RemoteValue> AllValues() const override {
    if (!active) return {};
    return {{"DayDuration", sdk::RemoteValue("240")}};
  }
  void Finish() {
    // Set before the continuation runs, because the continuation reads AllValues, which is empty
    // until then.
    active = true;
    pending(true);
  }
  std::function<void(bool)> pending;
  bool active = false;
};

TEST(RemoteConfig, ValuesAreCopiedOnlyOnceActivated) {
  AdsRig rig;
  auto slow = std::make_unique<SlowActivation>();
  // The reference is taken before ownership moves to the services, and stays valid while they hold
  // the object.
  SlowActivation& remote = *slow;
  rig.local.services().Install(std::move(slow));
  // A known value set after the rig's own start, so the change to 240 can come only from this
  // fetch.
  rig.facade().DayDuration = 120;
  BroxAnalysisManager::Instance->FetchFireBase();
  // Finish calls this function, and calling an empty std::function throws.
  ASSERT_TRUE(remote.pending);
  EXPECT_EQ(rig.facade().DayDuration, 120);  // nothing copied while the activation runs
  remote.Finish();
  EXPECT_EQ(rig.facade().DayDuration, 240);
}

}  // namespace
}  // namespace ember
