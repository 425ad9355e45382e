/*
 * Builds the one object that carries the ad, purchase and analytics components, and fills them
 * from the deployment settings and a table of remote defaults. The facade, MyAdsFunctions, is the
 * centre: its instance marks the services as built, and it is told to copy the remote values after
 * each fetch. Ad unit ids and templates are set before any component is added. The ad controllers
 * and the app-open launcher are added only when the world provides both kinds of ad service.
 */
#include <string>
#include <vector>

#include "content/ads/ads_content.h"
#include "content/deployment/deployment_settings.h"
#include "content/hud/hud.h"
#include "game/services/ad_constants.h"
#include "game/services/ad_controller.h"
#include "game/services/admob_ad_controller.h"
#include "game/services/admob_initlization_manager.h"
#include "game/services/app_open_ad_launcher.h"
#include "game/services/brox_analysis_manager.h"
#include "game/services/brox_byte_brew_analytics_manager.h"
#include "game/services/brox_play_time_tracker.h"
#include "game/services/brox_session_analytics_manager.h"
#include "game/services/iap_manager.h"
#include "game/services/inapp_review_manager.h"
#include "game/services/my_ads_functions.h"
#include "sdk/ad_services.h"

namespace ember::ads {
namespace {

using Entry = BroxAnalysisManager::FirebaseRemoteData;
using Type = Entry::DataType;

// One remote value and its fallback. Both the number and the flag are copied into the entry
// whatever the type, so the one that does not fit the type is a plain 0 or false.
struct RemoteDefault {
  const char* name;
  Type type;
  int number;
  bool flag;
};

// The remote entries in the order the facade copies them. The names are the
// remote keys; none holds another's, so each key reaches one entry.
constexpr RemoteDefault kRemoteDefaults[] = {
    {"AdTimerFirst", Type::NUMBER, 90, false},     {"AdTimerSecond", Type::NUMBER, 120, false},
    {"AdTimerThird", Type::NUMBER, 150, false},    {"AdTimerFourth", Type::NUMBER, 180, false},
    {"AppOpenSkip", Type::BOOLEAN, 0, true},       {"PlayBtnAdEnable", Type::BOOLEAN, 0, false},
    {"ShotGunCount", Type::NUMBER, 2, false},      {"ShotGunAmmoCount", Type::NUMBER, 1, false},
    {"DoubleBarrelCount", Type::NUMBER, 3, false}, {"DoubleBarrelAmmoCount", Type::NUMBER, 1, false},
    {"Ak47Count", Type::NUMBER, 4, false},         {"Ak47AmmoCount", Type::NUMBER, 2, false},
    {"ScarlCount", Type::NUMBER, 5, false},        {"ScarlAmmoCount", Type::NUMBER, 2, false},
    {"AxeCount", Type::NUMBER, 2, false},          {"IsNightAd", Type::BOOLEAN, 0, false},
    {"DayDuration", Type::NUMBER, 120, false},     {"NightDuration", Type::NUMBER, 60, false},
};

// Writes the ids into static fields, so they are shared by the whole process rather than kept per
// world. Both banner fields get the same unit, and the three app-open tiers share one.
void SetAdsIds(const content::DeploymentSettings& d) {
  AdsIds::SDKKey = std::string(d.adsAppKey);
  AdsIds::InterstitialAdUnitId = std::string(content::AdUnitFor(d, "interstitial"));
  AdsIds::BannerAdUnitId = std::string(content::AdUnitFor(d, "banner"));
  AdsIds::BannerAdUnitIdAdmob = std::string(content::AdUnitFor(d, "banner"));
  AdsIds::MrecAdUnitIdAdmob = std::string(content::AdUnitFor(d, "mrec"));
  AdsIds::AppOpenAdTier1 = AdsIds::AppOpenAdTier2 = AdsIds::AppOpenAdTier3 =
      std::string(content::AdUnitFor(d, "app_open"));
}

// Fills the remote entries and links two events: the analytics start-up leads to the first fetch,
// and the end of a fetch leads to the facade's copy. The facade must therefore exist before this
// is called.
void BuildAnalysis(Object& host, MyAdsFunctions& facade) {
  auto& analysis = host.AddComponent<BroxAnalysisManager>();
  analysis.impressionType = BroxAnalysisManager::PaidAdEvent::ad_impression;
  for (const RemoteDefault& d : kRemoteDefaults) {
    Entry& entry = analysis.remote_Data.emplace_back();
    entry.name = d.name;
    entry.type = d.type;
    entry.DefaultValue_Number = d.number;
    entry.DefaultValue_Boolean = d.flag;
  }
  // The two JSON entries live in fields of their own, outside remote_Data, and get no default
  // here.
  analysis.remote_adsSettings.name = "AdsSettings";
  analysis.remote_adsSettings.type = Type::JSON;
  analysis.remote_LowEndDevices.name = "LowEndDevices";
  analysis.remote_LowEndDevices.type = Type::JSON;
  // The first fetch follows the analytics start-up; each fetch's end copies into the facade.
  Ref<BroxAnalysisManager> manager(analysis);
  // The flag is shared so that every copy of the listener sees the same value; a second start-up
  // event then starts no second fetch.
  auto fetched = std::make_shared<bool>(false);
  analysis.OnFirebaseInitialized.AddListener([manager, fetched] {
    if (*fetched || !manager) return;
    *fetched = true;
    manager->FetchFireBase();
  });
  analysis.OnRemoteConfigInitialized.AddListener(
      Bind(Ref<MyAdsFunctions>(facade), &MyAdsFunctions::Load_Remote_Config));
}

void BuildFacade(Object& host, MyAdsFunctions& ads, const content::DeploymentSettings& d) {
  ads.showInterstitialIfRewardedNotAvailable = true;
  ads.adBreak = kAdBreakTemplate;
  ads.rewardedAdNotAvailable = hud::kNoAdDialog;
  ads.internetNotAvailable = hud::kNoNetworkDialog;
  // The last field is 0 for the first product and 1 for each later one, because the list is
  // checked before the new entry goes in: three products get 0, 1, 1.
  for (const content::StoreProduct& p : d.products)
    ads.myProducts.push_back({std::string(p.id), p.type, 1, ads.myProducts.empty() ? 0 : 1});
  // Ends in "?id=" so that an id can be appended directly.
  ads.storeDetailsPrefix = std::string(d.storePageLink) + "?id=";
  ads.termsOfUseLink = std::string(d.privacyPolicyLink) + "#terms";
  ads.QLM_MoreGames = ads.VNX_MoreGames = ads.OBQ_MoreGames = ads.KZV_MoreGames = std::string(d.moreGamesLink);
  ads.QLM_PrivacyPolicy = ads.VNX_PrivacyPolicy = ads.OBQ_PrivacyPolicy = ads.KZV_PrivacyPolicy =
      std::string(d.privacyPolicyLink);
  ads.iAPManager = host.AddComponent<IAPManager>();
  // Looks up a component already on the host, so BuildAdsServices adds the review manager before
  // it calls here.
  ads.inappReviewManager = host.GetComponent<InappReviewManager>();
}

}  // namespace

void BuildAdsServices(World& world, bool startMediation) {
  // Once a facade exists the call does nothing, and startMediation is ignored as well.
  if (MyAdsFunctions::instance) return;
  const content::DeploymentSettings& d = content::Deployment();
  SetAdsIds(d);
  // The facade is given template names, not objects, so the names are registered before it is
  // built.
  RegisterAdTemplates(world);

  // A world without ad services (a bare test of a scene) keeps the facade and
  // the analytics, which ask nothing of them.
  const sdk::AdServices* adServices = world.FindSystem<sdk::AdServices>();
  // Both services are required: a world with only one of them is treated like a world with none.
  const bool adsProvided = adServices && adServices->HasMobileAds() && adServices->HasMediation();

  // The only return is above this line, so a normal pass always reaches the matching EndBuild.
  world.BeginBuild();
  Object& host = world.CreateObject("AdsServices");
  // The services outlive the scene that built them, which is why later scenes can find the
  // instance and skip the build.
  world.DontDestroyOnLoad(host);
  host.AddComponent<InappReviewManager>();
  if (adsProvided) {
    auto& controller = host.AddComponent<AdController>();
    controller.CallLpIntersititial = true;  // an interstitial may stand in for a missing video
    // Started past the consent step (straight into a scene): the mediation
    // starts here, as the step would have started it.
    if (startMediation) controller.StartAdController();
    host.AddComponent<AdmobAdController>();
  }

  // Added whether or not ads are provided, so callers find the facade in a bare world too.
  auto& ads = host.AddComponent<MyAdsFunctions>();
  BuildFacade(host, ads, d);
  BuildAnalysis(host, ads);
  auto& secondary = host.AddComponent<BroxByteBrewAnalyticsManager>();
  secondary.shouldUpdateTimeDelay = true;
  secondary.timeDelayKey = "interstitial_delay";
  host.AddComponent<BroxPlayTimeTracker>();
  auto& session = host.AddComponent<BroxSessionAnalyticsManager>();
  // Turns on all nine session length marks, from 1 to 40 minutes.
  session.for1minutes = session.for2minutes = session.for3minutes = session.for5minutes = session.for10minutes =
      session.for15minutes = session.for20minutes = session.for30minutes = session.for40minutes = true;

  if (adsProvided) {
    // The two singletons keep objects of their own.
    world.CreateObject("AdmobInitlizationManager").AddComponent<AdmobInitlizationManager>();
    auto& launcher = world.CreateObject("AppOpenAdLauncher").AddComponent<AppOpenAdLauncher>();
    launcher.shouldSkipOnFirstSession = true;
    launcher.callStyle = BroxAdmobOpenAds::AppOpenShowCallStyle::AppState;
  }
  world.EndBuild();
}

}  // namespace ember::ads
