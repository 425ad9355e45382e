/*
 * Shows full-screen ads of five formats through the two ad services and checks what the game
 * notices: stopped time, blocked touches, and the events raised in order. Ready hides the
 * differences between the services behind one call that shows the ad, so a test can loop over
 * format names. Loading and display finish only as the test world's clock is advanced, so each
 * step is followed by Frames or Advance before its result is read. The events list is shared by
 * reference with the listeners.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ad_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace ember::sdk::test {
namespace {

/// Loads the format through the services and returns a call that shows it;
/// every event it raises is written into `events` by name.
std::function<void()> Ready(AdRig& rig, const std::string& format, std::vector<std::string>& events,
                            std::vector<std::shared_ptr<void>>& keep) {
  // Makes a listener that accepts whatever arguments an event carries and records just the name.
  // The name is copied into each listener, but `events` is held by reference and has to outlive
  // them.
  auto note = [&events](std::string name) { return [&events, name](auto&&...) { events.push_back(name); }; };
  if (format == "mediation rewarded") {
    AdMediation& m = rig.mediation();
    m.rewardedOpened.AddListener(note("opened"));
    m.rewardedEarned.AddListener(note("earned"));
    m.rewardedClosed.AddListener(note("closed"));
    m.impressionData.AddListener([&events](ImpressionData d) {
      events.push_back(d.revenue.value_or(0) > 0 ? "impression with revenue" : "impression");
    });
    // This format has no load step of its own here: the service is asked to show a rewarded video
    // directly, by placement name.
    return [&m] { m.ShowRewardedVideo("test"); };
  }
  if (format == "mediation interstitial") {
    // Held as a shared pointer because the returned std::function must be copyable, which a lambda
    // owning a unique pointer is not.
    std::shared_ptr<MediationInterstitial> ad = rig.mediation().CreateInterstitial("interstitial");
    ad->Load();
    rig.t.Advance(1.2f);
    EXPECT_TRUE(ad->IsReady());
    ad->displayed.AddListener(note("opened"));
    ad->closed.AddListener(note("closed"));
    rig.mediation().impressionData.AddListener([&events](ImpressionData d) {
      events.push_back(d.revenue.value_or(0) > 0 ? "impression with revenue" : "impression");
    });
    keep.push_back(ad);
    return [ad] { ad->Show(); };
  }
  std::shared_ptr<sdk::FullScreenAd> loaded;
  // Takes any ad type, so interstitial and app-open loads can share it. It writes to a local
  // variable, so the answer has to arrive during the Advance below, before this function returns.
  auto take = [&loaded](auto ad, AdError error) {
    EXPECT_FALSE(error) << error.message;
    loaded = std::move(ad);
  };
  MobileAds& ads = rig.ads();
  if (format == "interstitial") ads.LoadInterstitial("unit", {}, take);
  if (format == "app-open") ads.LoadAppOpen("unit", {}, take);
  if (format == "rewarded")
    ads.LoadRewarded("unit", {}, [&](std::unique_ptr<RewardedAd> ad, AdError error) {
      EXPECT_FALSE(error) << error.message;
      // Only the rewarded type is known to have `earned` here, so the listener goes on before the
      // pointer is widened to FullScreenAd.
      ad->earned.AddListener(note("earned"));
      loaded = std::move(ad);
    });
  rig.t.Advance(1.2f);
  // Reports the failure and hands back a call that does nothing, so the caller can go on to its
  // own checks instead of calling through null.
  if (!loaded) {
    ADD_FAILURE() << format << " did not load";
    return [] {};
  }
  loaded->opened.AddListener(note("opened"));
  loaded->closed.AddListener(note("closed"));
  loaded->paid.AddListener(
      [&events](AdValue v) { events.push_back(v.valueMicros > 0 ? "impression with revenue" : "impression"); });
  keep.push_back(loaded);
  return [loaded] { loaded->Show(); };
}

/// A game button filling the screen under everything, counting its clicks.
Button& GameButton(AdRig& rig, int& clicks) {
  Object& root = rig.t->CreateObject("GameCanvas");
  AddScreenCanvas(root, 0);
  Object& face = rig.t->CreateObject("Everything", &root);
  face.AddComponent<UiRect>().Stretch();
  face.AddComponent<Image>();
  Button& button = face.AddComponent<Button>();
  button.onClick.AddListener([&clicks] { ++clicks; });
  return button;
}

// Ready compares these names literally; one it does not know would load nothing and be reported as
// "did not load".
const char* const kFormats[] = {"interstitial", "rewarded", "app-open", "mediation interstitial", "mediation rewarded"};

TEST(FullScreenAds, StopTheGameAndTakeEveryTouchUntilClosed) {
  for (const char* format : kFormats) {
    SCOPED_TRACE(format);
    AdRig rig({.consentNotRequired = true});
    auto& t = rig.t;
    rig.StartMobileAds();
    rig.StartMediation();
    std::vector<std::string> events;
    std::vector<std::shared_ptr<void>> keep;
    std::function<void()> show = Ready(rig, format, events, keep);
    int clicks = 0;
    GameButton(rig, clicks);
    t.Frames(1);
    rig.TapAt({300, 900});
    ASSERT_EQ(clicks, 1) << "the game's button works before the ad";

    // A scale other than 1 tells restoring the old value apart from simply resetting to normal
    // speed.
    t->time.timeScale = 0.5f;
    show();
    t.Frames(3);
    FullScreenAdView* ad = rig.Shown();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(t->time.timeScale, 0) << "the game stands still under the ad";
    const double gameTime = t->time.time;
    for (glm::vec2 p : {glm::vec2(300, 900), glm::vec2(10, 10), glm::vec2(1900, 1070)}) rig.TapAt(p);
    EXPECT_EQ(clicks, 1) << "a touch reached the game through the ad";
    EXPECT_EQ(t->time.time, gameTime);
    // The whole list is compared, so a second impression, or an event caused by the three taps,
    // would fail here too.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression with revenue"}));

    rig.Tap(*ad->Owner().FindChild("Card/CloseButton"));
    t.Frames(3);
    EXPECT_EQ(rig.Shown(), nullptr);
    EXPECT_EQ(t->time.timeScale, 0.5f) << "the time scale from before the ad";
    EXPECT_EQ(events.back(), "closed");
    rig.TapAt({300, 900});
    EXPECT_EQ(clicks, 2) << "the game takes touches again";
  }
}

TEST(FullScreenAds, TheLastAdToCloseGivesTheGameItsTimeBack) {
  AdRig rig;
  rig.t->time.timeScale = 0.7f;
  // The ads are built directly, without any service, so that two can be up at once.
  FullScreenAdView& first = BuildFullScreenAd(rig.t.world(), FullScreenAdView::Kind::Interstitial, "test");
  rig.t.Frames(1);
  FullScreenAdView& second = BuildFullScreenAd(rig.t.world(), FullScreenAdView::Kind::AppOpen, "test");
  rig.t.Frames(1);
  // The older ad closes first on purpose. If each ad merely put back the scale it had found, this
  // would restart the game at 0.7 under the second ad, and closing that one would then leave the
  // game at 0.
  first.Close();
  rig.t.Frames(1);
  EXPECT_EQ(rig.t->time.timeScale, 0) << "an ad is still up";
  second.Close();
  rig.t.Frames(1);
  EXPECT_EQ(rig.t->time.timeScale, 0.7f);
}

TEST(FullScreenAds, RewardedCountdownGrantsOnlyWhenItRunsOut) {
  for (const char* format : {"rewarded", "mediation rewarded"}) {
    // The two times lie on either side of the five-second count: one run closes early and must
    // earn nothing, the other closes just after the grant.
    for (float closeAfter : {4.5f, 5.3f}) {
      SCOPED_TRACE(std::string(format) + " closed after " + std::to_string(closeAfter) + " s");
      AdRig rig({.consentNotRequired = true});
      auto& t = rig.t;
      rig.StartMobileAds();
      rig.StartMediation();
      std::vector<std::string> events;
      std::vector<std::shared_ptr<void>> keep;
      Ready(rig, format, events, keep)();
      t.Frames(1);
      ASSERT_NE(rig.Shown(), nullptr);
      // Real time runs the count: the game's time is stopped meanwhile.
      t.Advance(closeAfter - 0.2f, 0.05f);
      // By now 4.3 s or 5.1 s have been advanced since the ad came up, so only the second run is
      // past five seconds.
      const bool earnedBeforeClose = std::ranges::count(events, "earned") == 1;
      EXPECT_EQ(earnedBeforeClose, closeAfter > 5) << "granted at the wrong moment";
      rig.Tap(*rig.Shown()->Owner().FindChild("Card/CloseButton"));
      // This extra second takes the early run to about 5.3 s, past the end of the count, so a
      // countdown that kept running after the close would show up as a reward.
      t.Advance(1);
      EXPECT_EQ(std::ranges::count(events, "earned"), closeAfter > 5 ? 1 : 0);
      ASSERT_FALSE(events.empty());
      EXPECT_EQ(events.back(), "closed");
    }
  }
}

TEST(FullScreenAds, FailedDisplayAndNoFillReportFailures) {
  {
    AdRig rig({.noFill = true, .consentNotRequired = true});
    rig.StartMediation();
    // With no fill the rewarded video is already reported as unavailable, while the interstitial
    // tells of it only through loadFailed after a load.
    EXPECT_FALSE(rig.mediation().IsRewardedVideoAvailable());
    std::unique_ptr<MediationInterstitial> ad = rig.mediation().CreateInterstitial("unit");
    std::vector<AdErrorCode> failures;
    ad->loadFailed.AddListener([&](AdError e) { failures.push_back(e.code); });
    ad->Load();
    rig.t.Advance(1.2f);
    EXPECT_EQ(failures, std::vector<AdErrorCode>{AdErrorCode::NoFill});
    EXPECT_FALSE(ad->IsReady());
  }
  {
    AdRig rig({.failDisplay = true, .consentNotRequired = true});
    rig.StartMediation();
    // The display switch does not affect loading: the video counts as available, and the failure
    // comes only on showing it.
    ASSERT_TRUE(rig.mediation().IsRewardedVideoAvailable());
    std::vector<AdErrorCode> failures;
    rig.mediation().rewardedShowFailed.AddListener([&](AdError e, MediationAdInfo) { failures.push_back(e.code); });
    rig.mediation().ShowRewardedVideo();
    std::unique_ptr<MediationInterstitial> ad = rig.mediation().CreateInterstitial("unit");
    ad->displayFailed.AddListener([&](AdError e, MediationAdInfo) { failures.push_back(e.code); });
    ad->Load();
    rig.t.Advance(1.2f);
    ad->Show();
    rig.t.Advance(0.3f);
    EXPECT_EQ(failures, (std::vector<AdErrorCode>{AdErrorCode::Display, AdErrorCode::Display}));
    EXPECT_EQ(rig.Shown(), nullptr);
    // A failed display must not leave the game stopped, as there is no ad whose closing would
    // start it again.
    EXPECT_EQ(rig.t->time.timeScale, 1);
  }
}

}  // namespace
}  // namespace ember::sdk::test
