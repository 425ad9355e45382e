// Death in the woods: from a save a few days in, walks out of the camp and
// stands there with no fight left, until the wolves or the night's monster
// have their way. The revive
// countdown runs out untouched, the panel's restart brings a fresh game of the
// same save: full health and stomach, back at the spawn, every stored key kept.
// The device's remote values shorten the day and the night and time the ad
// breaks: the first game's clock had started before they came and keeps its
// own, the restarted game's holds theirs and its daybreak starts the timer;
// the analytics file then holds the game's events with their typed values.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "content/forest/plan.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/services/my_ads_functions.h"
#include "game/services/show_ad.h"
#include "game/world/horror_ai.h"
#include "game/world/lighting_manager.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/camp_record.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/event_lines.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;
using Json = nlohmann::json;

constexpr float kSceneDay = 120;  // the clock's day hold before any remote value came
constexpr float kRemoteDay = 45;  // the device's remote value for it
constexpr float kRemoteNight = 30;
constexpr float kRemoteBreak = 10;  // seconds from daybreak to the first timed ad break

/// Game seconds the clock stands at the hour of a pause (14 by day, 1 by
/// night), from the pause to the clock running on; -1 while not measured (or
/// the clock went away first).
Routine TimeTheHold(Ref<Melvar::LightingManager> clock, float hour, std::shared_ptr<float> held) {
  *held = -1;
  while (clock && !(clock->isPaused && clock->TimeOfDay == hour)) co_await NextFrame();
  if (!clock) co_return;
  const double from = clock->GetWorld().time.time;
  while (clock && clock->isPaused) co_await NextFrame();
  if (clock) *held = static_cast<float>(clock->GetWorld().time.time - from);
}

/// Game times of the next daybreak (the stored day passing `day`) and of the
/// first ad break after it; -1 until each comes.
Routine WatchDaybreak(World& world, int day, std::shared_ptr<double> daybreak, std::shared_ptr<double> adBreak) {
  *daybreak = *adBreak = -1;
  while (world.Get<Prefs>().GetInt("Day") <= day) co_await NextFrame();
  *daybreak = world.time.time;
  while (!world.FindObjectOfType<ShowAd>()) co_await NextFrame();
  *adBreak = world.time.time;
}

/// Every stored key as text, whatever its type, to compare a save before and after.
std::map<std::string, std::string> StoredKeys(const Prefs& prefs) {
  std::map<std::string, std::string> keys;
  for (const std::string& key : prefs.Keys())
    keys[key] = fmt::format("{}|{}|{}", prefs.GetInt(key, -7), prefs.GetFloat(key, -7), prefs.GetString(key, "~"));
  return keys;
}

int CountdownShown(const GameManager& hub) { return std::atoi(hub.countdownText->text.c_str()); }

/// The game's own events and their parameters' types, as the analytics file holds them.
std::string MissingEvents(World& world) {
  const std::vector<Json> lines = EventLines(world);
  std::string missing;
  auto need = [&](bool ok, const char* what) {
    if (!ok) missing += fmt::format("{}{}", missing.empty() ? "" : "; ", what);
  };
  need(EventsNamed(lines, "analytics", "GamePlay_Started").size() == 2, "GamePlay_Started at each game's start");
  need(EventsNamed(lines, "secondary", "GamePlay_Started").size() == 2, "GamePlay_Started to the second service");
  need(!EventsNamed(lines, "analytics", "Game_Played_For_1_Minute").empty(), "Game_Played_For_1_Minute");
  need(!EventsNamed(lines, "analytics", "game_1_minute").empty(), "game_1_minute of the play time");
  const std::vector<Json> sessions = EventsNamed(lines, "attribution", "SESSION");
  need(!EventsNamed(lines, "analytics", "Session_1_Minutes").empty() && !sessions.empty() &&
           sessions[0]["parameters"].value("SESSION", "") == "Session_1_Minutes",
       "Session_1_Minutes to analytics and attribution");
  const std::vector<Json> consent = EventsNamed(lines, "analytics", "consent");
  need(!consent.empty() && ParameterIs(consent.back(), "ad_storage", Json::value_t::boolean) &&
           ParameterIs(consent.back(), "analytics_storage", Json::value_t::boolean),
       "the consent settings as booleans");
  const std::vector<Json> crash = EventsNamed(lines, "crash", "collection");
  need(!crash.empty() && ParameterIs(crash[0], "enabled", Json::value_t::boolean), "crash collection switched on");
  return missing;
}

Routine ForestDeath(Driver& d) {
  World& world = d.GetWorld();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  GameManager* hub = GameManager::Instance.Get();
  auto* clock = world.FindObjectOfType<Melvar::LightingManager>();
  if (!walker || !hub || !hub->RevivePnl || !hub->countdownText || !hub->fillImage || !clock) {
    d.Fail("no player, hub, revive panel or clock in the scene");
    co_return;
  }
  d.StartRoutine(DismissAds(d));
  d.Shot("camp");

  co_await d.StartRoutine(OutOnTheLakePath(d, walker));
  if (hub->IsSafe) {
    d.Fail("still inside the camp's safe area on the lake path");
    co_return;
  }
  d.Shot("out-on-the-path");
  bool dead = false;
  co_await d.StartRoutine(GiveUpToTheNight(d, walker, hub, 420, &dead));
  if (!dead) {
    d.Fail("nothing out there killed a player who stood still");
    co_return;
  }
  d.Say(fmt::format("died at {:.0f} s, health {:.0f}, night {}", world.time.time, hub->CurrentHealth, hub->IsNight));
  co_await NextFrame();
  if (!hub->RevivePnl->ActiveInHierarchy() || !hub->ReviveWithAdBtn->ActiveInHierarchy() ||
      CountdownShown(*hub) != 10 || hub->CurrentHealth != 0 || !walker->Frozen()) {
    d.Fail(fmt::format("death did not bring the revive panel at 10 with the player held (shows '{}', health {})",
                       hub->countdownText->text, hub->CurrentHealth));
    co_return;
  }
  if (world.FindObjectOfType<HorrorAI>()) {
    d.Fail("a night monster stayed after the death");
    co_return;
  }
  d.Shot("dead");
  // The remote values came once this game's clock had started: it keeps the scene's day.
  const float firstDay = clock->DayDuration;
  const int remoteDay = MyAdsFunctions::instance ? MyAdsFunctions::instance->DayDuration : -1;
  const std::map<std::string, std::string> saved = StoredKeys(world.Get<Prefs>());
  const CampRecord camp = CampRecord::Of(*hub);

  // The countdown: ring and number run down together; nobody touches the revive.
  co_await Seconds(4);
  const int shown = CountdownShown(*hub);
  const float ring = hub->fillImage->fillAmount;
  if (shown < 5 || shown > 7 || static_cast<int>(std::ceil(ring * 10 - 0.001f)) != shown) {
    d.Fail(fmt::format("4 s after death the countdown shows {} with the ring at {:.2f}", shown, ring));
    co_return;
  }
  d.Shot("countdown");
  co_await Seconds(6.5);
  if (hub->countdownText->text != "0" || hub->fillImage->fillAmount != 0 || hub->ReviveWithAdBtn->ActiveSelf() ||
      !hub->IsDead || !hub->RevivePnl->ActiveInHierarchy()) {
    d.Fail(fmt::format("the countdown's end left '{}', the ring at {:.2f} and the revive button {}",
                       hub->countdownText->text, hub->fillImage->fillAmount,
                       hub->ReviveWithAdBtn->ActiveSelf() ? "up" : "gone"));
    co_return;
  }
  d.Shot("countdown-over");

  bool ok = false;
  co_await d.StartRoutine(TapOn(d, "Retry Button", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WaitScene(d, "Loading", 5, &ok));
  if (!ok) co_return;
  d.Shot("loading");
  co_await d.StartRoutine(WaitScene(d, "GamePlay", 30, &ok));
  if (!ok) co_return;
  co_await Seconds(1);

  // A fresh game of the same save.
  hub = GameManager::Instance.Get();
  walker = world.FindObjectOfType<kits::FirstPersonController>();
  clock = world.FindObjectOfType<Melvar::LightingManager>();
  if (!hub || !walker || !clock) {
    d.Fail("the restart brought no game");
    co_return;
  }
  const double restarted = world.time.time;
  // Shared with the watchers, which may outlive this routine by a frame when it fails.
  auto dayHeld = std::make_shared<float>(-1.0f), nightHeld = std::make_shared<float>(-1.0f);
  auto daybreakAt = std::make_shared<double>(-1.0), adBreakAt = std::make_shared<double>(-1.0);
  d.StartRoutine(TimeTheHold(Ref<Melvar::LightingManager>(*clock), 14, dayHeld));
  d.StartRoutine(TimeTheHold(Ref<Melvar::LightingManager>(*clock), 1, nightHeld));
  d.StartRoutine(WatchDaybreak(world, world.Get<Prefs>().GetInt("Day"), daybreakAt, adBreakAt));
  const forest::Landmarks& l = forest::DefaultPlan().landmarks;
  const float fromSpawn = FlatDistance(walker->Owner().transform.Position(), l.playerSpawn);
  if (hub->IsDead || hub->CurrentHealth != hub->TotalHealth || hub->CurrentHunger != hub->TotalHunger ||
      hub->RevivePnl->ActiveInHierarchy() || !hub->ReviveWithAdBtn->ActiveSelf() || walker->Frozen() ||
      fromSpawn > 1.5f) {
    d.Fail(fmt::format(
        "the restarted game is not a fresh one: dead {}, health {}, hunger {}, panel {}, {:.1f} m "
        "from the spawn",
        hub->IsDead, hub->CurrentHealth, hub->CurrentHunger, hub->RevivePnl->ActiveInHierarchy(), fromSpawn));
    co_return;
  }
  // A restart forgets nothing stored; only the way back into the game is written.
  const std::map<std::string, std::string> after = StoredKeys(world.Get<Prefs>());
  for (const auto& [key, value] : saved) {
    const auto again = after.find(key);
    if (again == after.end()) {
      d.Fail(fmt::format("the restart lost the stored '{}'", key));
      co_return;
    }
    const bool counts = key == "ToGame" || key == "TimeFor" || key.starts_with("PLAYTIME_");
    if (!counts && again->second != value) {
      d.Fail(fmt::format("the restart changed the stored '{}' from {} to {}", key, value, again->second));
      co_return;
    }
  }
  const CampRecord back = CampRecord::Of(*hub);
  if (back.logs != camp.logs || back.bag != camp.bag || back.axe != camp.axe) {
    d.Fail(fmt::format("the camp came back as {}, not as {}", back.Describe(), camp.Describe()));
    co_return;
  }
  d.Say("restarted: " + back.Describe());
  d.Shot("restarted");

  // The remote lengths came after the first clock had started; the second one holds them,
  // and the remote timer brings an ad break that long after the next daybreak.
  // Meanwhile the player waits at the camp, seeing off the wolves that come in.
  for (const double until = world.time.time + kRemoteDay + kRemoteNight + kRemoteBreak + 40;
       *adBreakAt < 0 && world.time.time < until;) {
    co_await d.StartRoutine(FendOffWolves(d, walker, hub, 8));
    co_await Seconds(0.25);
  }
  const float secondDay = *dayHeld, night = *nightHeld;
  const double daybreak = *daybreakAt, adBreak = *adBreakAt;
  d.Say(
      fmt::format("the first game's clock kept a day of {:.0f} s; after the restart the day held {:.1f} s and the "
                  "night {:.1f} s",
                  firstDay, secondDay, night));
  if (firstDay != kSceneDay || remoteDay != kRemoteDay || std::abs(secondDay - kRemoteDay) > 0.5f ||
      std::abs(night - kRemoteNight) > 0.5f) {
    d.Fail(
        fmt::format("the day lasted {:.0f} s, then held {:.1f} s and the night {:.1f} s (remote {}), not {} and "
                    "then {} and {}",
                    firstDay, secondDay, night, remoteDay, kSceneDay, kRemoteDay, kRemoteNight));
    co_return;
  }
  const double waited = adBreak - daybreak;
  if (daybreak < 0 || adBreak < 0 || waited < kRemoteBreak - 0.5 || waited > kRemoteBreak + 1) {
    d.Fail(daybreak < 0
               ? std::string("no daybreak after the short night")
               : fmt::format("the timed ad break came {:.1f} s after daybreak, not {} s", waited, kRemoteBreak));
    co_return;
  }
  co_await Seconds(0.3);
  d.Shot("timed-ad-break");
  d.Say(fmt::format("a timed ad break {:.1f} s after daybreak", waited));
  // A minute into the restarted game its minute tick has come, whatever the first game's length.
  co_await Seconds(std::max(0.0, restarted + 62 - world.time.time));

  const std::string missing = MissingEvents(world);
  if (!missing.empty()) {
    d.Fail("analytics.jsonl lacks " + missing);
    co_return;
  }
  d.Succeed();
}

const RegisterScript kForestDeath([] {
  Script s{"forest-death",
           "forest",
           "died out in the woods, let the revive countdown run out, restarted the same save, whose day and "
           "night held their remote lengths and whose daybreak brought a timed ad break",
           600,
           ForestDeath,
           "GamePlay"};
  s.save = {{"FirstPlay", 1},
            {"CraftingTableTutorial", 1},
            {"CanShowInterAd", 1},
            {"Monster1", 1},
            {"Day", 2},
            {"Axe1", 1},
            {"Axe", 1},
            {"Woods", 5}};
  s.servicesJson =
      fmt::format(R"({{"remoteConfig": {{"values": {{"DayDuration": {}, "NightDuration": {}, "AdTimerFirst": {}}}}}}})",
                  kRemoteDay, kRemoteNight, kRemoteBreak);
  return s;
}());

}  // namespace
}  // namespace emberwood::autoplay
