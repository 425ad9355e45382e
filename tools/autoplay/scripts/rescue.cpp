// The three missing children: from a save on the second day (the bed made,
// meat in the bag),
// sleeps through the night to the third day, when the first child goes
// missing, and brings it home; sleeps through another night for the second;
// quits, and on the next start the third is out at once; after its rescue the
// game starts once more to see all three by the fire and their posters found.
#include <fmt/format.h>

#include <string>

#include "engine/animation/timeline.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/set_check.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/rescue.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr float kNightWait = 300;  // game seconds: a day's hold and the dusk

bool Shown(const Ref<Object>& o) { return o && o->ActiveInHierarchy(); }

/// "found" or "missing" for each poster, as the board shows them.
std::string Posters(const GameManager& hub) {
  std::string all;
  for (const Ref<Object>& poster : hub.ChildernPosters) {
    const bool found = poster->Child(0)->ActiveSelf(), missing = poster->Child(1)->ActiveSelf();
    all += std::string(all.empty() ? "" : " ") + (found && !missing ? "found" : !found && missing ? "missing" : "?");
  }
  return all;
}

/// The child of the set as the camp shows it: "sitting", "waiting" or "gone".
std::string SetState(const GameManager& hub, int child) {
  const Ref<Object>& set = hub.ChildSavingSets[child - 1];
  if (!Shown(set)) return "hidden";
  const SetCheck* check = set->GetComponent<SetCheck>();
  if (Shown(check->SittingKid)) return "sitting";
  if (Shown(check->SavingChild)) return "waiting";
  return "none";
}

/// By the fire until the wounds have healed, as a careful player would before
/// setting out: fed, and seeing off any wolf that comes into the camp.
Routine RestUntilHealed(Driver& d, GameManager* hub, kits::FirstPersonController* walker) {
  for (double until = d.GetWorld().time.time + 90; hub->CurrentHealth < 80 && d.GetWorld().time.time < until;) {
    co_await d.StartRoutine(FendOffWolves(d, walker, hub, 8));
    co_await d.StartRoutine(EatWhenHungry(d, hub));
    co_await Seconds(1);
  }
}

/// Back to the camp's bed, waits for the dark by it, and sleeps through to the next day.
Routine SleepTillMorning(Driver& d, GameManager* hub, kits::FirstPersonController* walker, bool* slept) {
  *slept = false;
  Object* bed = hub->Env->FindChild("Camp/CraftedBed");
  if (!bed || !bed->ActiveInHierarchy()) co_return;
  const glm::vec3 at = bed->transform.Position();
  const int day = d.GetWorld().Get<Prefs>().GetInt("Day");
  for (double until = d.GetWorld().time.time + kNightWait; !hub->IsNight && d.GetWorld().time.time < until;) {
    co_await d.StartRoutine(FendOffWolves(d, walker, hub, 8));
    co_await d.StartRoutine(EatWhenHungry(d, hub));
    co_await Seconds(0.5);
  }
  if (!hub->IsNight) co_return;
  co_await d.StartRoutine(RestUntilHealed(d, hub, walker));
  bool offered = false;
  Prefs* store = &d.GetWorld().Get<Prefs>();
  for (int attempt = 0; attempt < 4 && !offered && hub->CurrentHealth > 0; ++attempt) {
    co_await d.StartRoutine(FendOffWolves(d, walker, hub, 8));
    if (store->GetInt("Day") > day) break;
    co_await d.StartRoutine(LookDownAt(d, walker, at, hub->InteractButton, &offered));
  }
  if (store->GetInt("Day") > day) {  // the dawn came on the way to bed
    d.Say(fmt::format("day {} came before bedtime", store->GetInt("Day")));
    *slept = true;
    co_return;
  }
  if (!offered) co_return;
  d.Shot("bed");
  d.Say(fmt::format("to bed on day {}, night {}", day, hub->IsNight));
  co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->InteractButton)));
  std::function<bool()> morning = [hub, store, day] {
    return store->GetInt("Day") > day && hub->SleepingCam && !hub->SleepingCam->ActiveSelf();
  };
  co_await d.StartRoutine(d.WaitFor(morning, 60, slept));
  d.Say(fmt::format("awake on day {}", store->GetInt("Day")));
}

struct Setup {
  GameManager* hub = nullptr;
  kits::FirstPersonController* walker = nullptr;
};

bool Find(Driver& d, Setup& s) {
  s.hub = GameManager::Instance.Get();
  s.walker = s.hub ? s.hub->FpeGamemenu.Get() : nullptr;  // found while an introduction has the player off
  if (!s.hub || !s.walker || s.hub->ChildSavingSets.size() != 3) {
    d.Fail(fmt::format("no forest game with three rescue sets (hub {}, player {}, {} sets)", s.hub != nullptr,
                       s.walker != nullptr, s.hub ? s.hub->ChildSavingSets.size() : 0));
    return false;
  }
  d.StartRoutine(DismissAds(d));
  return true;
}

/// Until the introduction hands the player back, then a meal if one is due.
Routine AfterTheIntroduction(Driver& d, GameManager* hub, kits::FirstPersonController* walker) {
  bool back = false;
  std::function<bool()> handedBack = [hub] { return !hub->Shield && hub->Player && hub->Player->ActiveSelf(); };
  co_await d.StartRoutine(d.WaitFor(handedBack, 15, &back));
  co_await d.StartRoutine(EatWhenHungry(d, hub));
  co_await d.StartRoutine(RestUntilHealed(d, hub, walker));
}

/// Sleeps to the morning the child goes missing, then brings it home.
Routine NightThenRescue(Driver& d, Setup s, int child, bool* done) {
  *done = false;
  bool slept = false;
  co_await d.StartRoutine(SleepTillMorning(d, s.hub, s.walker, &slept));
  if (s.hub->CurrentHealth <= 0) {
    d.Fail(fmt::format("the player died in the night before child {} goes missing", child));
    co_return;
  }
  if (!slept) {
    d.Fail(fmt::format("could not sleep through the night before child {} goes missing", child));
    co_return;
  }
  bool out = false;
  const Ref<Object> set = s.hub->ChildSavingSets[child - 1];
  std::function<bool()> missing = [set] { return set && set->ActiveInHierarchy(); };
  co_await d.StartRoutine(d.WaitFor(missing, 3, &out));
  if (!out) {
    d.Fail(fmt::format("day {} came and child {} is not missing", d.GetWorld().Get<Prefs>().GetInt("Day"), child));
    co_return;
  }
  co_await Seconds(2.5);  // the introduction's camera on its way out
  const Ref<Timeline> intro = set->GetComponent<SetCheck>()->Cutscene;
  if (intro && intro->Owner().ActiveSelf())
    d.Shot(fmt::format("child-{}-intro", child));
  else
    d.Say("the introduction played on the way to bed");
  co_await d.StartRoutine(AfterTheIntroduction(d, s.hub, s.walker));
  std::string why;
  co_await d.StartRoutine(RescueChild(d, child, &why));
  if (!why.empty()) {
    d.Fail(why);
    co_return;
  }
  *done = true;
}

Routine FirstTwo(Driver& d) {
  Setup s;
  if (!Find(d, s)) co_return;
  d.Shot("day-2");
  for (int child = 1; child <= 2; ++child) {
    bool done = false;
    co_await d.StartRoutine(NightThenRescue(d, s, child, &done));
    if (!done) co_return;
    if (Posters(*s.hub).substr(0, child == 1 ? 5 : 11) != (child == 1 ? "found" : "found found")) {
      d.Fail("the posters after rescue " + std::to_string(child) + " read " + Posters(*s.hub));
      co_return;
    }
  }
  d.Say("two children home; quitting");
  d.Succeed();
}

Routine TheThird(Driver& d) {
  co_await Seconds(0.5);
  Setup s;
  if (!Find(d, s)) co_return;
  co_await Seconds(0.5);
  if (SetState(*s.hub, 1) != "sitting" || SetState(*s.hub, 2) != "sitting" || SetState(*s.hub, 3) != "waiting") {
    d.Fail(fmt::format("after the restart the sets are {}, {}, {}", SetState(*s.hub, 1), SetState(*s.hub, 2),
                       SetState(*s.hub, 3)));
    co_return;
  }
  d.Shot("child-3-intro");
  co_await d.StartRoutine(AfterTheIntroduction(d, s.hub, s.walker));
  std::string why;
  co_await d.StartRoutine(RescueChild(d, 3, &why));
  if (!why.empty()) {
    d.Fail(why);
    co_return;
  }
  if (Posters(*s.hub) != "found found found") {
    d.Fail("the posters after the last rescue read " + Posters(*s.hub));
    co_return;
  }
  d.Succeed();
}

/// The game started once more: all three by the fire, the posters found, the last objective.
Routine AllHome(Driver& d) {
  co_await Seconds(0.5);
  Setup s;
  if (!Find(d, s)) co_return;
  co_await Seconds(0.5);
  Prefs& store = d.GetWorld().Get<Prefs>();
  for (int child = 1; child <= 3; ++child)
    if (SetState(*s.hub, child) != "sitting" || store.GetInt("Set" + std::to_string(child)) != 1) {
      d.Fail(fmt::format("child {} is {} after the restart", child, SetState(*s.hub, child)));
      co_return;
    }
  if (store.GetInt("CurrentSave") != 3 || Posters(*s.hub) != "found found found") {
    d.Fail(fmt::format("the save has {} rescued, the posters read {}", store.GetInt("CurrentSave"), Posters(*s.hub)));
    co_return;
  }
  // A look at them by the fire while they play.
  co_await d.StartRoutine(Face(d, s.walker, {0, 0, 0}));
  co_await Seconds(12);
  d.Shot("children-at-camp");
  co_await d.StartRoutine(WalkTo(d, s.walker, s.hub->Env->FindChild("Camp/NoticeBoard")->transform.Position(), 2.2f));
  co_await d.StartRoutine(Face(d, s.walker, s.hub->Env->FindChild("Camp/NoticeBoard")->transform.Position()));
  co_await Seconds(0.5);
  d.Shot("posters-found");
  d.Succeed();
}

const RegisterScript kRescue([] {
  Script s{"rescue", "forest", "brought the three missing children home, each in its turn, and the save kept them",
           900,      FirstTwo, "GamePlay"};
  s.save = {{"FirstPlay", 1}, {"CraftingTableTutorial", 1}, {"Axe0", 1}, {"Axe", 0}, {"Bed", 1}, {"Day", 2},
            {"Flesh", 12}};
  s.relaunches.push_back({false, TheThird, {}});
  s.relaunches.push_back({false, AllHome, {}});
  return s;
}());

}  // namespace
}  // namespace emberwood::autoplay
