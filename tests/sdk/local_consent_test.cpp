/*
 * Runs a consent answer from the form into consent.json and back out at a second start, then
 * checks what the ads and the mediation do with it. AdRig wires the local services to a data
 * folder, so two rigs over one folder stand for two runs of the game. The tests step time
 * themselves, which lets them count callbacks before and after a step. The last test checks how
 * the services file maps to the switches that rigs take as arguments elsewhere.
 */
#include <string>

#include "ad_fixture.h"
#include "support/temp_folder.h"

namespace ember::sdk::test {
namespace {

using ember::test::ReadFile;
using ember::test::TempFolder;
using ember::test::WriteFile;

TEST(LocalConsent, TheAnswerIsKeptInTheDataFolderAndNotAskedAgain) {
  for (bool allowed : {true, false}) {
    SCOPED_TRACE(allowed ? "accepted" : "refused");
    // Declared outside the inner block so that the folder outlives the first rig; a fresh one per
    // pass keeps the accepted answer out of the refused pass.
    TempFolder data;
    {
      AdRig rig({}, data.Path());
      EXPECT_FALSE(rig.consent().CanRequestAds()) << "no answer yet";
      int updated = 0;
      // A success adds 1 and an error 100, so one comparison with 1 proves a single call without
      // an error: two successes would give 2, one failure 100.
      rig.consent().RequestInfoUpdate({}, [&](AdError e) { updated += e ? 100 : 1; });
      EXPECT_EQ(updated, 0);
      rig.t.Advance(1);
      EXPECT_EQ(updated, 1);
      EXPECT_EQ(rig.consent().Status(), ConsentStatus::Required);
      int dismissed = 0;
      rig.consent().LoadAndShowFormIfRequired([&](AdError e) { dismissed += e ? 100 : 1; });
      rig.t.Frames(2);
      ASSERT_TRUE(rig.consent().FormShown());
      rig.Tap(*rig.consent().Form()->FindChild(allowed ? "Card/AcceptButton" : "Card/RefuseButton"));
      rig.t.Advance(1);
      EXPECT_EQ(dismissed, 1);
      EXPECT_FALSE(rig.consent().FormShown());
      // Obtained says that an answer was given, not which one: a refusal ends here too, and
      // CanRequestAds tells the two apart.
      EXPECT_EQ(rig.consent().Status(), ConsentStatus::Obtained);
      EXPECT_EQ(rig.consent().CanRequestAds(), allowed);
    }
    EXPECT_NE(ReadFile(data / "consent.json").find(allowed ? "true" : "false"), std::string::npos);

    AdRig next({}, data.Path());
    // Read before this rig asks for an update, so the answer has to come from the file the first
    // rig left.
    EXPECT_EQ(next.consent().CanRequestAds(), allowed) << "known before the update, as at a second start";
    next.AnswerConsent(!allowed);  // the form would take the opposite answer
    EXPECT_EQ(next.consent().CanRequestAds(), allowed);
    EXPECT_FALSE(next.consent().FormShown());
  }
}

TEST(LocalConsent, SwitchesAndDamagedAnswers) {
  struct Case {
    const char* name;
    AdSwitches switches;
    const char* file;  // consent.json as found, or none
    bool updateFails;
    ConsentStatus status;
    bool canRequestAds;
  };
  // The failed start shows that an update error does not cancel a stored yes: the status is
  // Obtained and ads may be requested. The damaged file counts as no answer, without an error, so
  // the form is due again.
  const Case cases[] = {
      {"not required", {.consentNotRequired = true}, nullptr, false, ConsentStatus::NotRequired, true},
      {"no network", {.noNetwork = true}, nullptr, true, ConsentStatus::Unknown, false},
      {"failed start, earlier yes",
       {.failStartup = true},
       R"({"adsAllowed": true})",
       true,
       ConsentStatus::Obtained,
       true},
      {"damaged file", {}, "{not json", false, ConsentStatus::Required, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder data;
    if (c.file) WriteFile(data / "consent.json", c.file);
    AdRig rig(c.switches, data.Path());
    AdError error;
    rig.consent().RequestInfoUpdate({}, [&](AdError e) { error = e; });
    rig.t.Advance(1);
    EXPECT_EQ(static_cast<bool>(error), c.updateFails) << error.message;
    EXPECT_EQ(rig.consent().Status(), c.status);
    EXPECT_EQ(rig.consent().CanRequestAds(), c.canRequestAds);
    rig.consent().LoadAndShowFormIfRequired([](AdError) {});
    rig.t.Frames(2);
    EXPECT_EQ(rig.consent().FormShown(), c.status == ConsentStatus::Required);
  }
}

TEST(LocalConsent, WithoutConsentNoAdIsServedButTheMediationStartsAndRewards) {
  AdRig rig;
  rig.AnswerConsent(false);
  rig.StartMobileAds();
  AdError bannerError;
  std::unique_ptr<BannerView> banner = rig.ads().CreateBanner("banner", AdSize::Banner(), AdPosition::Top);
  banner->loadFailed.AddListener([&](AdError e) { bannerError = e; });
  banner->Load({});

  int started = 0, earned = 0;
  rig.mediation().initSucceeded.AddListener([&] { ++started; });
  rig.mediation().rewardedEarned.AddListener([&](Reward, MediationAdInfo) { ++earned; });
  rig.mediation().SetConsent(true);
  rig.mediation().SetMetaData("do_not_sell", "false");
  rig.StartMediation();
  // No step follows Load directly; the refusal has to have arrived by the time StartMediation
  // returns.
  EXPECT_EQ(bannerError.code, AdErrorCode::NoConsent);
  EXPECT_FALSE(banner->Visible());
  EXPECT_EQ(started, 1);
  ASSERT_TRUE(rig.mediation().IsRewardedVideoAvailable());
  EXPECT_EQ(rig.t->Get<LocalMediation>().MetaData("do_not_sell"), "false");
  rig.mediation().ShowRewardedVideo();
  rig.t.Advance(5.5f, 0.05f);
  EXPECT_EQ(earned, 1);
}

// The switches come from the data folder's services file, as the other local services read it.
TEST(LocalAdSwitches, ComeFromTheServicesFile) {
  // noNetwork sits at the top level, the rest under ads, and consentRequired is inverted: false
  // turns consentNotRequired on.
  const ServicesConfig config = ParseServicesConfig(
      R"({"noNetwork": true, "ads": {"noFill": true, "failDisplay": true, "failStartUp": true, "consentRequired": false}})");
  const AdSwitches s = AdSwitchesFrom(config);
  EXPECT_TRUE(s.noNetwork && s.noFill && s.failDisplay && s.failStartup && s.consentNotRequired);
  const AdSwitches defaults = AdSwitchesFrom(ParseServicesConfig("{}"));
  EXPECT_FALSE(defaults.noNetwork || defaults.noFill || defaults.failDisplay || defaults.failStartup ||
               defaults.consentNotRequired);
}

}  // namespace
}  // namespace ember::sdk::test
