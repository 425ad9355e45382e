// From launch: agrees to ads, plays into the forest, and earns what the
// camp's rewarded stands hold by watching their videos: one closed early gives
// nothing, two watched to the end win the fire axe, two more the shotgun. Then
// a video at the crafting table refills the shotgun's shells, and a pause and
// resume meets the ad break's countdown and its interstitial. The analytics
// file holds the menu's play event and the ads' reports with typed values.
// The next start, some days on, dies out in the woods and is revived by a video.
// The one after, with the device's remote values shortening the day and the
// break timer, waits at the camp through a short night: the first daybreak
// starts the periodic timer, whose ad break counts down and shows its
// interstitial, closed by the player.
#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/services/my_ads_functions.h"
#include "game/services/show_ad.h"
#include "game/world/rewarded_item.h"
#include "kits/firstperson/first_person_controller.h"
#include "sdk/local/full_screen_ad_view.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/event_lines.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/revive.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;
using Json = nlohmann::json;

constexpr int kRefillRecipe = 5;  // the shells of gun 1, by video
// The last launch's remote values: a short day and night, and the periodic
// break this many seconds after daybreak (every threshold, so that a break
// met on the way into the game, which moves the timer on to the next one,
// changes nothing).
constexpr int kRemoteDay = 20;
constexpr int kRemoteNight = 15;
constexpr int kRemoteBreak = 10;

struct Play {
  Driver& d;
  World& world;
  kits::FirstPersonController* walker;
  GameManager* hub;
  Prefs& prefs() { return world.Get<Prefs>(); }
};

/// The stand that earns that item, or none.
RewardedItem* StandFor(World& world, RewItemType type) {
  for (RewardedItem* stand : world.FindObjectsOfType<RewardedItem>(true))
    if (stand->ItemType == type) return stand;
  return nullptr;
}

std::string ViewKey(const RewardedItem& stand) {
  return fmt::format("{}{}", stand.ItemType == RewItemType::Axe ? "AxeAdCount" : "GunAdCount", stand.Idx);
}

/// Steps onto a stand and stays until its bar fills and its video comes up,
/// then watches it for `watch` seconds and closes it. First steps off it, as
/// the bar fills once a visit.
Routine Visit(Play& p, Ref<RewardedItem> stand, float watch, bool* shown, const char* shot = nullptr) {
  const std::string picture = shot ? shot : "";
  *shown = false;
  const glm::vec3 at = stand->Owner().transform.Position();
  const glm::vec3 towardFire = glm::normalize(glm::vec3(-at.x, 0, -at.z));
  co_await p.d.StartRoutine(WalkTo(p.d, p.walker, at + towardFire * 3.4f, 0.4f));  // off the stand's zone
  co_await p.d.StartRoutine(WalkTo(p.d, p.walker, at + towardFire * 1.7f, 0.3f));  // in it, back from the stump
  co_await p.d.StartRoutine(Face(p.d, p.walker, at));
  co_await p.d.StartRoutine(PitchTo(p.d, p.walker, 4));  // the prize and the sign over it in view
  co_await Seconds(1.0);
  if (!picture.empty()) p.d.Shot(picture);
  co_await p.d.StartRoutine(CloseAd(p.d, 6, watch, shown));
  co_await RealSeconds(1.5);  // the next video loads meanwhile
}

/// Two watched videos at a stand win its item; the stand then goes.
Routine EarnAtStand(Play& p, RewItemType type, bool* earned) {
  *earned = false;
  RewardedItem* found = StandFor(p.world, type);
  if (!found || !found->Owner().ActiveInHierarchy()) {
    p.d.Fail("a rewarded stand is missing from the camp");
    co_return;
  }
  Ref<RewardedItem> stand(*found);
  const std::string key = ViewKey(*stand);
  const int target = type == RewItemType::Axe ? MyAdsFunctions::instance->AxeCount
                                              : p.hub->Gunstats.at(static_cast<size_t>(stand->Idx)).RewardToWatch;
  const char* name = type == RewItemType::Axe ? "axe" : "gun";
  for (int view = p.prefs().GetInt(key); view < target; ++view) {
    bool shown = false;
    const std::string shot = fmt::format("{}-stand-{}", name, view);
    co_await p.d.StartRoutine(Visit(p, stand, 5.5f, &shown, shot.c_str()));
    if (!shown || p.prefs().GetInt(key) != view + 1) {
      p.d.Fail(fmt::format("video {} at the {} stand counted {} views", view + 1, name, p.prefs().GetInt(key)));
      co_return;
    }
  }
  *earned = !stand->Owner().ActiveSelf();
  if (!*earned) p.d.Fail(fmt::format("the {} stand stayed up with its item earned", name));
}

/// The refill recipe at the table, paid for by a video.
Routine RefillByVideo(Play& p, bool* refilled) {
  *refilled = false;
  const GunStats& gun = p.hub->Gunstats.at(kRefillRecipe - 4);
  const int before = p.prefs().GetInt(gun.AmmoPreff);
  bool ok = false;
  co_await p.d.StartRoutine(OpenCraftingTable(p.d, p.walker, p.hub, &ok));
  if (!ok) {
    p.d.Fail("the crafting table did not open");
    co_return;
  }
  co_await p.d.StartRoutine(TapObject(p.d, &p.hub->ItemsButtons.at(kRefillRecipe)->Owner(), &ok));
  if (!p.hub->CraftButtonWithAd->ActiveInHierarchy()) {
    p.d.Shot("refill-not-offered");
    p.d.Fail("the refill recipe offers no video");
    co_return;
  }
  p.d.Shot("refill-recipe");
  co_await p.d.StartRoutine(TapObject(p.d, p.hub->CraftButtonWithAd.Get(), &ok));
  bool shown = false;
  co_await p.d.StartRoutine(CloseAd(p.d, 5, 5.5f, &shown));
  co_await RealSeconds(1);
  const int after = p.prefs().GetInt(gun.AmmoPreff);
  p.d.Say(fmt::format("shells {} -> {} ({} {})", before, after, p.hub->CraftRewardedADCount->text,
                      p.hub->TotalBulletstext ? p.hub->TotalBulletstext->text : ""));
  if (!shown || after != before + gun.AmmowOnPurchase || gun.CurrentAmmo != after) {
    p.d.Fail(fmt::format("a watched video refilled the shells from {} to {}", before, after));
    co_return;
  }
  p.d.Shot("refilled");
  if (p.hub->CraftingPanal->ActiveInHierarchy())
    if (Object* close = PanelCloseButton(*p.hub->CraftingPanal)) co_await p.d.StartRoutine(TapObject(p.d, close, &ok));
  *refilled = true;
}

/// The menu's play, the ads' lifecycle events and their impressions, as typed lines.
std::string MissingEvents(World& world) {
  const std::vector<Json> lines = EventLines(world);
  std::string missing;
  auto need = [&](bool ok, const char* what) {
    if (!ok) missing += fmt::format("{}{}", missing.empty() ? "" : "; ", what);
  };
  need(!EventsNamed(lines, "analytics", "MainMenu_Play_Button_Clicked").empty(), "MainMenu_Play_Button_Clicked");
  need(!EventsNamed(lines, "analytics", "GamePlay_Started").empty(), "GamePlay_Started");
  for (const char* format : {"ad_rewarded", "ad_interstitial", "ad_admob_banner"})
    if (EventsNamed(lines, "analytics", format).empty())
      missing += fmt::format("{}{}", missing.empty() ? "" : "; ", format);
  int mediated = 0;
  for (const Json& i : EventsNamed(lines, "analytics", "ad_impression"))
    mediated += ParameterIs(i, "value", Json::value_t::number_float) &&
                ParameterIs(i, "ad_source", Json::value_t::string) &&
                ParameterIs(i, "ad_unit_name", Json::value_t::string);
  need(mediated >= 5, "an ad_impression with a double value for each video and the interstitial");
  const std::vector<Json> attributed = EventsNamed(lines, "attribution", "ad_revenue");
  need(attributed.size() >= 5 && ParameterIs(attributed.back(), "revenue", Json::value_t::number_float),
       "attribution's ad_revenue of each impression, in dollars");
  bool rewardRevenue = false;
  for (const Json& r : EventsNamed(lines, "secondary", "ad_revenue"))
    rewardRevenue = rewardRevenue || (r["parameters"].value("type", "") == "reward" &&
                                      ParameterIs(r, "revenue", Json::value_t::number_float));
  need(rewardRevenue, "the videos' revenue to the second service");
  // Refused until the player answers, then what they answered.
  const std::vector<Json> consent = EventsNamed(lines, "analytics", "consent");
  need(consent.size() >= 2 && consent.front()["parameters"].value("ad_storage", true) == false &&
           consent.back()["parameters"].value("ad_storage", false) == true &&
           consent.back()["parameters"].value("analytics_storage", false) == true,
       "consent refused until the answer and granted after it");
  return missing;
}

Routine Rewards(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await RealSeconds(1);
  d.Shot("consent");
  co_await d.StartRoutine(AnswerConsent(d, true, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(IntoTheGame(d, &ok));
  if (!ok) co_return;
  co_await Seconds(3);  // the video loads while the player looks around
  GameManager* hub = GameManager::Instance.Get();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  if (!hub || !walker || !hub->pf || !hub->CraftButtonWithAd || hub->ItemsButtons.size() <= kRefillRecipe) {
    d.Fail("no hub, player or crafting panel");
    co_return;
  }
  Play p{d, world, walker, hub};
  d.Shot("in-the-forest");

  // Closed before the count runs out: no view, and the request is over.
  RewardedItem* axeStand = StandFor(world, RewItemType::Axe);
  if (!axeStand) {
    d.Fail("no axe stand in the camp");
    co_return;
  }
  bool shown = false;
  co_await d.StartRoutine(Visit(p, Ref<RewardedItem>(*axeStand), 1.5f, &shown));
  if (!shown || p.prefs().GetInt(ViewKey(*axeStand)) != 0 || hub->rewardedBtnClicked) {
    d.Fail("an ad closed early still counted, or left the request open");
    co_return;
  }
  d.Say("closed one ad early: nothing given");

  bool earned = false;
  co_await d.StartRoutine(EarnAtStand(p, RewItemType::Axe, &earned));
  if (!earned) co_return;
  if (p.prefs().GetInt("Axe2") != 1 || hub->pf->axe != hub->pf->Axes.at(2) || !hub->pf->axe->ActiveSelf()) {
    d.Fail("the fire axe was earned but is not in hand");
    co_return;
  }
  d.Shot("fire-axe-earned");
  co_await d.StartRoutine(EarnAtStand(p, RewItemType::Gun, &earned));
  if (!earned) co_return;
  if (p.prefs().GetInt("Gun1") != 1 || hub->CurrentGunInHand != 1 || !hub->pf->HandWithGun->ActiveSelf()) {
    d.Fail("the shotgun was earned but is not in hand");
    co_return;
  }
  d.Shot("shotgun-earned");

  bool refilled = false;
  co_await d.StartRoutine(RefillByVideo(p, &refilled));
  if (!refilled) co_return;

  // A pause and resume: the ad break counts down, then its interstitial takes the screen.
  co_await Seconds(12);  // past the pacing delay since the last full-screen ad
  co_await d.StartRoutine(TapObject(d, FindIcon(world, Icon::Pause), &ok));
  co_await d.StartRoutine(TapOn(d, "Resume Button", &ok));
  if (!ok) co_return;
  std::function<bool()> counting = [&world] { return world.FindObjectOfType<ShowAd>() != nullptr; };
  bool reached = false;
  co_await d.StartRoutine(d.WaitFor(counting, 2, &reached));
  if (!reached) {
    d.Fail("no ad break after the resume");
    co_return;
  }
  co_await Seconds(0.3f);
  d.Shot("ad-break");
  co_await d.StartRoutine(CloseAd(d, 5, 1, &shown));
  if (!shown) {
    d.Fail("the ad break showed no interstitial");
    co_return;
  }
  co_await Seconds(1);
  if (world.time.timeScale != 1) {
    d.Fail("the game did not run again after the interstitial");
    co_return;
  }
  d.Shot("back-to-play");
  const std::string missing = MissingEvents(world);
  if (!missing.empty()) {
    d.Fail("analytics.jsonl lacks " + missing);
    co_return;
  }
  d.Succeed();
}

/// The next start of the game: back into the forest, where a death is undone
/// by a video.
Routine ReviveNextTime(Driver& d) {
  bool ok = false;
  co_await d.StartRoutine(IntoTheGame(d, &ok, nullptr, false));
  if (!ok) {
    d.Fail("could not get back into the forest");
    co_return;
  }
  co_await Seconds(2);
  co_await d.StartRoutine(DieAndReviveByVideo(d));
}

/// A later start with the short remote day: waits at the camp, seeing off what
/// comes, until the day after the first daybreak brings the periodic timer's
/// ad break; then closes its interstitial and plays on.
Routine TimedBreakNextTime(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  co_await d.StartRoutine(IntoTheGame(d, &ok, nullptr, false));
  if (!ok) {
    d.Fail("could not get back into the forest");
    co_return;
  }
  GameManager* hub = GameManager::Instance.Get();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  MyAdsFunctions* ads = MyAdsFunctions::instance.Get();
  if (!hub || !walker || !ads) {
    d.Fail("no hub, player or ads facade");
    co_return;
  }
  if (ads->DayDuration != kRemoteDay || ads->adTimerMAX[0] != kRemoteBreak) {
    d.Fail(fmt::format("the remote day ({} s) and break timer ({} s) did not arrive", ads->DayDuration,
                       ads->adTimerMAX[0]));
    co_return;
  }
  const int day = world.Get<Prefs>().GetInt("Day");
  double daybreak = -1;
  ShowAd* countdown = nullptr;
  for (const double until = world.time.time + 5 + kRemoteDay + kRemoteNight + kRemoteBreak + 40;
       !countdown && world.time.time < until;) {
    co_await d.StartRoutine(FendOffWolves(d, walker, hub, 8));
    co_await Seconds(0.25);
    if (daybreak < 0 && world.Get<Prefs>().GetInt("Day") > day) daybreak = world.time.time;
    countdown = world.FindObjectOfType<ShowAd>();
  }
  if (daybreak < 0 || !countdown) {
    d.Fail(daybreak < 0 ? "no daybreak after the short night" : "no ad break after the daybreak");
    co_return;
  }
  if (!countdown->timerAd) {
    d.Fail("the ad break after daybreak was not the periodic timer's");
    co_return;
  }
  const double waited = world.time.time - daybreak;
  d.Say(fmt::format("the periodic ad break came {:.1f} s after daybreak", waited));
  if (waited > kRemoteBreak + 10) {
    d.Fail(fmt::format("the periodic ad break came {:.1f} s after daybreak, its timer is {} s", waited, kRemoteBreak));
    co_return;
  }
  co_await Seconds(0.3f);
  d.Shot("timed-ad-break");
  // The interstitial stops game time: wait for it in real time.
  for (int tries = 0; tries < 50 && !world.FindObjectOfType<sdk::FullScreenAdView>(); ++tries)
    co_await RealSeconds(0.1);
  co_await RealSeconds(0.3);
  d.Shot("timed-interstitial");
  bool shown = false;
  co_await d.StartRoutine(CloseAd(d, 5, 1, &shown));
  if (!shown) {
    d.Fail("the periodic ad break showed no interstitial");
    co_return;
  }
  co_await Seconds(1);
  if (world.FindObjectOfType<sdk::FullScreenAdView>() || world.time.timeScale != 1 || !ads->adTimerStart) {
    d.Fail("after the periodic break the ad stayed, the game stood still, or the timer did not run again");
    co_return;
  }
  d.Shot("after-timed-break");
  d.Succeed();
}

const RegisterScript kRewards([] {
  Script s{"rewards", "forest",
           "accepted ads, closed one early for nothing, won the fire axe and the shotgun at their stands, refilled its "
           "shells by videos, met an ad break on resuming, the next time was revived by a video, and the time after "
           "met the periodic ad break that the first daybreak of a short remote day started",
           600, Rewards};
  // Some days on, past the tutorial, with the nights' monsters about.
  s.relaunches.push_back({false,
                          ReviveNextTime,
                          std::nullopt,
                          {{"FirstPlay", 1}, {"CraftingTableTutorial", 1}, {"Monster1", 1}, {"Day", 2}}});
  s.relaunches.push_back(
      {false,
       TimedBreakNextTime,
       fmt::format(R"({{"remoteConfig": {{"values": {{"DayDuration": {0}, "NightDuration": {1}, "AdTimerFirst": {2}, )"
                   R"("AdTimerSecond": {2}, "AdTimerThird": {2}, "AdTimerFourth": {2}}}}}}})",
                   kRemoteDay, kRemoteNight, kRemoteBreak),
       {{"CanShowInterAd", 1}, {"Day", 3}}});
  return s;
}());

}  // namespace
}  // namespace emberwood::autoplay
