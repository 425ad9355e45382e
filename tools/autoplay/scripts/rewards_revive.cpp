// The revive by a rewarded ad: from a save a few days in, dies out in the
// night, and with the countdown still running takes the panel's offer of a
// video. Watched to the end, it brings the player back at the camp's spawn
// with full health, free to walk; the analytics file holds the video's
// impression and revenue with their typed values.
#include <fmt/format.h>

#include <cmath>

#include "content/forest/plan.h"
#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"
#include "game/world/horror_ai.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/event_lines.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;
using Json = nlohmann::json;

/// The rewarded video's reports: its lifecycle event, the impression with its
/// revenue to both analytics services and to attribution.
std::string MissingAdEvents(World& world) {
  const std::vector<Json> lines = EventLines(world);
  std::string missing;
  auto need = [&](bool ok, const char* what) {
    if (!ok) missing += fmt::format("{}{}", missing.empty() ? "" : "; ", what);
  };
  need(!EventsNamed(lines, "analytics", "ad_rewarded").empty(), "ad_rewarded");
  const std::vector<Json> impressions = EventsNamed(lines, "analytics", "ad_impression");
  bool typed = false;
  for (const Json& i : impressions)
    typed = typed || (ParameterIs(i, "value", Json::value_t::number_float) &&
                      ParameterIs(i, "ad_platform", Json::value_t::string) &&
                      ParameterIs(i, "ad_format", Json::value_t::string) && i["parameters"]["currency"] == "USD");
  need(typed, "an ad_impression of the mediation with a double value and text fields");
  const std::vector<Json> revenue = EventsNamed(lines, "attribution", "ad_revenue");
  need(!revenue.empty(), "the impression's ad_revenue to attribution");
  bool rewardRevenue = false;
  for (const Json& r : EventsNamed(lines, "secondary", "ad_revenue"))
    rewardRevenue = rewardRevenue || r["parameters"].value("type", "") == "reward";
  need(rewardRevenue, "the rewarded revenue to the second service");
  return missing;
}

Routine RewardsRevive(Driver& d) {
  World& world = d.GetWorld();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  GameManager* hub = GameManager::Instance.Get();
  if (!walker || !hub || !hub->RevivePnl || !hub->ReviveWithAdBtn) {
    d.Fail("no player, hub or revive panel in the scene");
    co_return;
  }
  co_await d.StartRoutine(OutOnTheLakePath(d, walker));
  d.Shot("out-on-the-path");
  bool dead = false;
  co_await d.StartRoutine(GiveUpToTheNight(d, walker, hub, 420, &dead));
  if (!dead) {
    d.Fail("nothing out there killed a player who stood still");
    co_return;
  }
  co_await Seconds(2.5);
  d.Shot("dead");

  bool ok = false;
  co_await d.StartRoutine(TapObject(d, hub->ReviveWithAdBtn.Get(), &ok));
  bool shown = false;
  co_await d.StartRoutine(CloseAd(d, 5, 5.5f, &shown));
  if (!ok || !shown) {
    d.Fail("the revive button brought no video");
    co_return;
  }
  co_await Seconds(1);
  const forest::Landmarks& l = forest::DefaultPlan().landmarks;
  const glm::vec3 at = walker->Owner().transform.Position();
  const float turned = std::abs(std::remainder(walker->Yaw() - l.spawnYaw, 360.0f));
  if (hub->IsDead || hub->CurrentHealth != hub->TotalHealth || hub->CurrentHunger != hub->TotalHunger ||
      hub->RevivePnl->ActiveInHierarchy() || !hub->ReviveWithAdBtn->ActiveSelf() || walker->Frozen() ||
      FlatDistance(at, l.playerSpawn) > 1.5f || turned > 5) {
    d.Fail(fmt::format(
        "the watched video did not revive the player at the spawn: dead {}, health {}, panel {}, "
        "{:.1f} m from the spawn, {:.0f} degrees off its heading",
        hub->IsDead, hub->CurrentHealth, hub->RevivePnl->ActiveInHierarchy(), FlatDistance(at, l.playerSpawn), turned));
    co_return;
  }
  if (world.FindObjectOfType<HorrorAI>()) {
    d.Fail("a night monster waits at the camp after the revive");
    co_return;
  }
  d.Shot("revived");
  // Back on their feet: a few steps toward the fire.
  co_await d.StartRoutine(WalkTo(d, walker, l.campCenter, 2.5f));
  if (FlatDistance(walker->Owner().transform.Position(), at) < 1) {
    d.Fail("the revived player cannot walk");
    co_return;
  }
  const std::string missing = MissingAdEvents(world);
  if (!missing.empty()) {
    d.Fail("analytics.jsonl lacks " + missing);
    co_return;
  }
  d.Succeed();
}

const RegisterScript kRewardsRevive([] {
  Script s{"rewards-revive", "forest",  "died out in the night and was revived at the camp by a rewarded video", 560,
           RewardsRevive,    "GamePlay"};
  s.save = {{"FirstPlay", 1}, {"CraftingTableTutorial", 1}, {"Monster1", 1}, {"Day", 2}, {"Axe1", 1}, {"Axe", 1}};
  return s;
}());

}  // namespace
}  // namespace emberwood::autoplay
