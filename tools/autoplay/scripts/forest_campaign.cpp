// The forest game from a fresh install to the eighth day and on: the first
// day's tutorial, the first monster's reveal and a first night in which the
// camp turns it back; then the game is quit and started again on its save.
// From there it lives as a player would: fells trees and gathers metal until
// every recipe that costs wood and metal is crafted, hunts, cooks and eats,
// fishes from a jetty, keeps the fire burning through the nights, drives a
// monster off with the torch, sleeps in the bed, brings the three missing
// children home and sees the second monster's reveal. At the end it reads the
// save and what it noted on the way, and names whatever did not happen.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/forest/plan.h"
#include "engine/animation/timeline.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/player_data.h"
#include "game/services/my_ads_functions.h"
#include "game/world/ai.h"
#include "game/world/camp_fire.h"
#include "game/world/horror_ai.h"
#include "game/world/lighting_manager.h"
#include "game/world/set_check.h"
#include "kits/firstperson/first_person_controller.h"
#include "sdk/local/full_screen_ad_view.h"
#include "tools/autoplay/camp_record.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/forest_play.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/rescue.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr int kLastDay = 8;

/// The recipes that cost wood and metal, in the order a player would want
/// them, with the key that marks each crafted (the bullets have none) and
/// their cost at the table.
struct Recipe {
  int index;
  const char* key;
  int wood, metal;
  const char* shot;
};
constexpr Recipe kRecipes[] = {
    {4, "Axe1", 1, 2, "craft-axe"},     {3, "FlashLight", 5, 7, "craft-torch"}, {10, "FishingRod", 15, 6, "craft-rod"},
    {2, "Bed", 20, 5, "craft-bed"},     {0, "Gun0", 12, 10, "craft-gun"},       {1, nullptr, 4, 10, "craft-bullets"},
    {9, "Trap", 20, 10, "craft-traps"}, {11, "Fence", 25, 15, "craft-fence"},
};
constexpr int kRecipeCount = sizeof(kRecipes) / sizeof(kRecipes[0]);

/// What the run saw happen, over both launches of the game.
struct Notes {
  bool firstReveal = false, secondReveal = false;
  bool chased = false, turnedBackAtCamp = false, stunnedByTorch = false, fledTheTorch = false;
  bool hunted = false, cooked = false, ateMeat = false, fished = false, ateFish = false;
  bool slept = false, resumed = false;
  bool bulletsCrafted = false;
  int dayAtQuit = 0;
  int revives = 0;
};
Notes notes;
double dayHoldStart = -1;  // game time the clock stopped at its day hour, -1 while it runs
bool lookout = false;      // while the days are lived, the watcher calls the player off their work

/// Seconds of daylight before dusk, as the sky tells it: the clock stands
/// still at its day hour for the day's length, then runs fast into the night.
float DaylightLeft(const GameManager& hub, double now) {
  const Melvar::LightingManager& clock = *hub.DaySystem;
  if (hub.IsNight) return 0;
  if (clock.isPaused && dayHoldStart >= 0) return clock.DayDuration - static_cast<float>(now - dayHoldStart);
  if (clock.TimeOfDay >= 5 && clock.TimeOfDay < 14) return clock.DayDuration + 5;
  return 0;
}

Prefs& Store(Driver& d) { return d.GetWorld().Get<Prefs>(); }
int Day(Driver& d) { return Store(d).GetInt("Day"); }
bool Crafted(Driver& d, const Recipe& r) { return r.key ? Store(d).GetInt(r.key) == 1 : notes.bulletsCrafted; }
bool Rescued(Driver& d, int child) { return Store(d).GetInt(fmt::format("Set{}", child + 1)) == 1; }
bool Playing(const Ref<Timeline>& scene) { return scene && scene->Owner().ActiveInHierarchy(); }

/// Watches the world every frame for what cannot be read back later: the
/// reveals while they play, the monsters chasing, turned back and fleeing.
Routine Watch(Driver& d) {
  struct Seen {
    Ref<HorrorAI> monster;
    float noticedAt = -1;  // metres off when it first came for the player, -1 before
    bool wasStunned = false;
  };
  std::vector<Seen> seen;
  float health = 100;
  for (;;) {
    GameManager* hub = GameManager::Instance.Get();
    if (hub && hub->pf) {
      if (hub->CurrentHealth < health) {
        const glm::vec3 at = hub->pf->Owner().transform.Position();
        std::string near;
        for (Ai* ai : d.GetWorld().FindObjectsOfType<Ai>())
          if (!ai->isDead && FlatDistance(ai->GetTransform().Position(), at) < 3) near += " " + ai->Owner().Name();
        for (HorrorAI* m : d.GetWorld().FindObjectsOfType<HorrorAI>())
          if (FlatDistance(m->Owner().transform.Position(), at) < 3) near += " " + m->Owner().Name();
        d.Say(fmt::format("hurt: health {:.0f}, near:{}", hub->CurrentHealth, near));
      }
      health = hub->CurrentHealth;

      const Melvar::LightingManager* clock = hub->DaySystem.Get();
      if (clock && clock->isPaused && std::abs(clock->TimeOfDay - 14) < 0.01f) {
        if (dayHoldStart < 0) dayHoldStart = d.GetWorld().time.time;
      } else {
        dayHoldStart = -1;
      }
      // The lookout: a wolf coming on, or dusk near with the player out of
      // the fence, breaks off whatever is being done, once each.
      if (lookout) {
        static bool wolfNear = false;
        static int duskDay = -1;
        const glm::vec3 at = hub->pf->Owner().transform.Position();
        bool near = false;
        for (Ai* ai : d.GetWorld().FindObjectsOfType<Ai>())
          near = near || (ai->aiType == AIType::Wolf && !ai->isDead && !ai->IsManualAgro &&
                          FlatDistance(at, ai->GetTransform().Position()) < 7);
        if (near && !wolfNear) {
          breakOff = true;
          d.Say("a wolf comes: breaking off");
        }
        wolfNear = near;
        const bool outside = glm::length(glm::vec2(at.x, at.z)) > forest::DefaultPlan().landmarks.fenceRadius;
        if (!hub->IsNight && duskDay != Day(d) && DaylightLeft(*hub, d.GetWorld().time.time) < 90) {
          duskDay = Day(d);
          if (outside) {
            breakOff = true;
            d.Say("dusk comes: breaking off for the camp");
          }
        }
      }
      if (Playing(hub->Monster1Scene) && !notes.firstReveal) {
        notes.firstReveal = true;
        d.Say("the first monster shows itself");
      }
      if (Playing(hub->Monster2Scene) && !notes.secondReveal) {
        notes.secondReveal = true;
        d.Say("the second monster shows itself");
      }
      const glm::vec3 player = hub->pf->Owner().transform.Position();
      for (HorrorAI* m : d.GetWorld().FindObjectsOfType<HorrorAI>()) {
        auto it = std::find_if(seen.begin(), seen.end(), [m](const Seen& s) { return s.monster.Get() == m; });
        if (it == seen.end()) {
          seen.push_back({Ref<HorrorAI>(*m)});
          it = seen.end() - 1;
          d.Say(fmt::format("{} is out there, {:.0f} m away", m->Owner().Name(),
                            FlatDistance(m->Owner().transform.Position(), player)));
        }
        const float distance = FlatDistance(m->Owner().transform.Position(), player);
        if (m->CanMove && !m->isReturning && distance < m->detectionRange) {
          // Coming on: closer by three metres since it first noticed the player.
          if (it->noticedAt < 0) it->noticedAt = distance;
          if (distance < it->noticedAt - 3 && !notes.chased) {
            notes.chased = true;
            d.Say(fmt::format("chased by {}", m->Owner().Name()));
          }
        }
        // The camp's sending back freezes it and marks it returning at once;
        // the light freezes it without, until the stun is over.
        if (!m->CanMove && m->isReturning && hub->IsSafe && !notes.turnedBackAtCamp) {
          notes.turnedBackAtCamp = true;
          d.Say(fmt::format("the camp turns {} back", m->Owner().Name()));
        }
        if (!m->CanMove && !m->isReturning && LampOn(*hub) && !it->wasStunned) {
          it->wasStunned = true;
          notes.stunnedByTorch = true;
          d.Say(fmt::format("{} stands stunned in the beam", m->Owner().Name()));
        }
      }
      for (const Seen& s : seen)
        if (s.wasStunned && !s.monster && !notes.fledTheTorch) {
          notes.fledTheTorch = true;
          d.Say("the stunned monster fled and is gone");
        }
      std::erase_if(seen, [](const Seen& s) { return !s.monster; });
      if (hub->SleepingCam && hub->SleepingCam->ActiveInHierarchy() && !notes.slept) {
        notes.slept = true;
        d.Say("asleep in the bed");
      }
      if (hub->IsDead && !d.Finished()) {
        // Dead: back on the feet at the camp for the price of a video.
        d.Say(fmt::format("died on day {}", Day(d)));
        breakOff = true;  // hands off the stick while the revive is chosen
        co_await Seconds(2.5);
        d.Shot("dead");
        bool tapped = false, shown = false;
        for (int attempt = 0; attempt < 3 && hub->IsDead; ++attempt) {
          breakOff = true;
          watchingVideo = true;  // watched to its end, not closed at once
          co_await d.StartRoutine(TapObject(d, hub->ReviveWithAdBtn.Get(), &tapped));
          if (tapped) co_await d.StartRoutine(CloseAd(d, 5, 5.5f, &shown));
          watchingVideo = false;
          co_await Seconds(1);
        }
        if (hub->IsDead) {
          MyAdsFunctions* ads = MyAdsFunctions::instance.Get();
          d.Fail(
              fmt::format("died on day {} and the video did not revive (tapped {}, video {}, ads {} {} {}, asked {})",
                          Day(d), tapped, shown, ads != nullptr, ads && ads->canShowRewarded,
                          ads && ads->IsRewardedAdAvailable(), hub->rewardedBtnClicked));
          co_return;
        }
        ++notes.revives;
        health = hub->CurrentHealth;
        d.Say(fmt::format("revived by the video ({} so far)", notes.revives));
      }
    }
    co_await NextFrame();
  }
}

/// While a cut-scene has the player, nothing is done.
Routine WaitCutScenes(Camp& c) {
  auto playing = [&c] {
    GameManager& hub = *c.hub;
    if (Playing(hub.StartScene) || Playing(hub.Monster1Scene) || Playing(hub.Monster2Scene)) return true;
    for (const Ref<Object>& set : hub.ChildSavingSets)
      if (set && set->ActiveInHierarchy())
        if (auto* check = set->GetComponent<SetCheck>(); check && Playing(check->Cutscene)) return true;
    return false;
  };
  bool shotTaken = false;
  for (int frame = 0; frame < 3000 && playing(); ++frame) {
    if (!shotTaken && frame == 60) {
      shotTaken = true;
      if (Playing(c.hub->Monster1Scene)) c.d.Shot("reveal-first-monster");
      if (Playing(c.hub->Monster2Scene)) c.d.Shot("reveal-second-monster");
    }
    co_await NextFrame();
  }
}

/// The nearest metal lying loose within `within` metres of the player that
/// is not in `skip`; at night only what lies inside the fire's safety.
Object* NearestMetal(Camp& c, float within, const std::vector<Object*>& skip, bool safeOnly) {
  Object* best = nullptr;
  auto consider = [&](Object* o) {
    if (o->tag != "Metal" || !o->ActiveInHierarchy() || std::find(skip.begin(), skip.end(), o) != skip.end()) return;
    const glm::vec3 p = o->transform.Position();
    if (FlatDistance(p, c.At()) > within) return;
    if (safeOnly && glm::length(glm::vec2(p.x, p.z)) > 13.5f) return;
    if (!best || FlatDistance(p, c.At()) < FlatDistance(best->transform.Position(), c.At())) best = o;
  };
  for (Object* root : c.d.GetWorld().Roots()) consider(root);
  for (Object* o : c.hub->Env->FindChild("Camp")->Children()) consider(o);
  return best;
}

Routine PickMetal(Camp& c, std::vector<Object*>& skip, bool safeOnly, bool* picked, float within = 22) {
  *picked = false;
  Object* piece = NearestMetal(c, within, skip, safeOnly);
  if (!piece) co_return;
  const Ref<Object> kept = *piece;
  const int before = c.hub->GetBagItemCount();
  co_await c.d.StartRoutine(FendOffWolves(c.d, c.walker, c.hub, 8));
  if (!kept) co_return;
  co_await c.d.StartRoutine(GoTo(c, kept->transform.Position(), 1.6f));
  if (!kept) co_return;
  bool offered = false;
  co_await c.d.StartRoutine(PickUp(c, kept.Get(), &offered));
  *picked = c.hub->GetBagItemCount() > before;
  if (!*picked && kept) skip.push_back(kept.Get());
}

/// The first recipe not yet crafted, or none.
const Recipe* NextRecipe(Driver& d) {
  for (const Recipe& r : kRecipes)
    if (!Crafted(d, r)) return &r;
  return nullptr;
}

Routine CraftNext(Camp& c, const Recipe& r, bool* ok) {
  bool crafted = false;
  co_await c.d.StartRoutine(CraftAtTable(c, r.index, r.shot, &crafted));
  if (c.d.Finished()) co_return;
  if (r.index == 1 && crafted) notes.bulletsCrafted = true;
  if (!crafted && breakOff) co_return;  // the table is still there once the wolf is seen to
  *ok = Crafted(c.d, r);
  c.d.Say(fmt::format("crafted recipe {} on day {}: {}", r.index, Day(c.d), *ok ? "yes" : "no"));
  // A craft that did not take is tried again on the next visit; only a table
  // that keeps refusing what the stock pays for is a fault.
  static int refused = 0;
  if (!*ok && ++refused >= 4)
    c.d.Fail(fmt::format("the table did not craft recipe {} with {} logs and {} metal", r.index,
                         c.hub->TotalLogsInInventory, c.hub->GetBagItemCount()));
}

/// Out of the gate to the nearest rabbit or hen, down with it, its meat into
/// the bag; back at the fire the meat in hand cooks, and it is eaten.
Routine HuntCookAndEat(Camp& c) {
  GameManager& hub = *c.hub;
  Driver& d = c.d;
  co_await d.StartRoutine(GoOutTo(c, c.l.gateAngle, c.l.fenceRadius + 4));
  Ai* found = NearestPrey(d.GetWorld(), c.At());
  if (!found) co_return;
  Ref<Ai> prey(*found);
  d.Say("hunting " + prey->Owner().Name());
  co_await d.StartRoutine(RaiseAxe(c));
  bool killed = false;
  co_await d.StartRoutine(RunDown(d, c.walker, prey, hub.AttackButton, &killed, false, 60));
  if (!killed) co_return;
  co_await Seconds(1.6);
  Object* meat = NearestNamed(d.GetWorld(), "RawMeat (Clone)", c.At());
  if (!meat) co_return;
  const int carried = hub.TotalFleshInInventory;
  bool offered = false;
  co_await d.StartRoutine(LookDownAt(d, c.walker, meat->transform.Position(), hub.InteractButton, &offered));
  if (!offered) co_return;
  co_await d.StartRoutine(d.Tap(ShareOf(d, *hub.InteractButton)));
  co_await Seconds(1.0);
  co_await d.StartRoutine(LevelView(d, c.walker));
  if (hub.TotalFleshInInventory <= carried) co_return;
  notes.hunted = true;
  d.Shot("meat-in-the-bag");

  // The meat in hand, into the fire's heat until it cooks.
  co_await d.StartRoutine(GoIn(c));
  if (!hub.pf->HandWithFlesh->ActiveSelf()) {
    co_await d.StartRoutine(d.Tap(ShareOf(d, *hub.FleshToggleBtn)));
    co_await Seconds(1.2);
  }
  const glm::vec3 fire = hub.CampFire->Owner().transform.Position();
  co_await d.StartRoutine(WalkTo(d, c.walker, fire, 2.0f));
  bool cooked = false;
  std::function<bool()> isCooked = [&d] { return Store(d).GetInt("CookedMeat") == 1; };
  co_await d.StartRoutine(d.WaitFor(isCooked, 4, &cooked));
  if (!cooked) {
    d.Say("the meat did not cook at the fire");
    co_return;
  }
  notes.cooked = true;
  co_await Seconds(1);
  d.Shot("meat-cooked");
  const float hunger = hub.CurrentHunger;
  const int before = hub.TotalFleshInInventory;
  co_await d.StartRoutine(d.Tap(ShareOf(d, *hub.EatBtn)));
  co_await Seconds(1);
  notes.ateMeat = hub.TotalFleshInInventory == before - 1 && Store(d).GetInt("CookedMeat") == 0 &&
                  hub.CurrentHunger >= std::min(hunger + 50, hub.TotalHunger) - 0.01f;
  d.Say(fmt::format("ate the cooked meat: hunger {:.0f} -> {:.0f}", hunger, hub.CurrentHunger));
}

/// With the rod, to the jetty nearest the camp: cast, reel in, eat the fish.
Routine FishAndEat(Camp& c) {
  GameManager& hub = *c.hub;
  Driver& d = c.d;
  Object* lake = hub.Env->FindChild("Lake");
  Object* spot = nullptr;
  for (Object* child : lake->Children())
    if (child->Name().starts_with("FishingSpot") && (!spot || FlatDistance(child->transform.Position(), {0, 0, 0}) <
                                                                  FlatDistance(spot->transform.Position(), {0, 0, 0})))
      spot = child;
  if (!spot) co_return;
  const glm::vec3 stand = spot->FindChild("PlayerStand")->transform.Position();
  const glm::vec3 shoreEnd = spot->transform.Position();
  co_await d.StartRoutine(GoOutTo(c, c.l.gateAngle, c.l.fenceRadius + 4));
  co_await d.StartRoutine(FendOffWolves(d, c.walker, c.hub, 8));
  co_await d.StartRoutine(WalkTo(d, c.walker, c.l.lakeShore, 1.5f));
  co_await d.StartRoutine(FendOffWolves(d, c.walker, c.hub, 8));
  co_await d.StartRoutine(d.Tap(ShareOf(d, *hub.EquipFishingRoadBtn)));
  co_await Seconds(1.2);
  co_await d.StartRoutine(WalkTo(d, c.walker, shoreEnd + (shoreEnd - stand) * 0.4f, 0.8f));
  co_await d.StartRoutine(WalkTo(d, c.walker, stand, 0.5f));
  bool offered = false;
  std::function<bool()> castShown = [&hub] { return hub.StartFishBtn->ActiveInHierarchy(); };
  co_await d.StartRoutine(d.WaitFor(castShown, 3, &offered));
  if (!offered) co_return;
  co_await d.StartRoutine(d.Tap(ShareOf(d, *hub.StartFishBtn)));
  bool bite = false;
  std::function<bool()> catchShown = [&hub] { return hub.CatchFishBtn->ActiveInHierarchy(); };
  co_await d.StartRoutine(d.WaitFor(catchShown, 10, &bite));
  if (!bite) co_return;
  d.Shot("fish-bites");
  co_await d.StartRoutine(d.Tap(ShareOf(d, *hub.CatchFishBtn)));
  co_await Seconds(2.8);
  Ref<Object> fish;
  for (Object* root : d.GetWorld().Roots())
    if (root->Name() == "Fish (Clone)") fish = *root;
  if (!fish) co_return;
  notes.fished = true;
  d.Shot("fish-landed");
  const float hunger = hub.CurrentHunger;
  co_await d.StartRoutine(Face(d, c.walker, fish->transform.Position()));
  co_await d.StartRoutine(LookDownUntil(d, *hub.InteractButton, 120));
  if (hub.InteractButton->ActiveInHierarchy()) {
    co_await d.StartRoutine(d.Tap(ShareOf(d, *hub.InteractButton)));
    co_await Seconds(0.5);
  }
  notes.ateFish = !fish && hub.CurrentHunger >= std::min(hunger + 30, hub.TotalHunger) - 0.01f;
  co_await d.StartRoutine(LevelView(d, c.walker));
  // The axe back in hand for the way home.
  co_await d.StartRoutine(RaiseAxe(c));
}

/// Out past the fire's safety in the dark with the torch off, lets the
/// monster that comes get near, and stuns it with the beam until it flees.
Routine TorchNight(Camp& c) {
  GameManager& hub = *c.hub;
  Driver& d = c.d;
  co_await d.StartRoutine(GoOutTo(c, c.l.gateAngle + 180, 19));
  // Waiting out the dusk for what comes, the wolves kept off meanwhile.
  HorrorAI* monster = nullptr;
  for (int wait = 0; wait < 100 && !monster && !(hub.IsNight && hub.HaveSpawned); ++wait) {
    co_await d.StartRoutine(FendOffWolves(d, c.walker, c.hub, 8));
    if (!hub.pf->HandWithFlashLight->ActiveSelf()) {
      co_await d.StartRoutine(d.Tap(ShareOf(d, *hub.EquipLightBtn)));
      co_await Seconds(1.2);
      if (LampOn(hub)) co_await d.StartRoutine(d.Tap(ShareOf(d, *hub.LightOnOffBtn)));
    }
    co_await Seconds(0.7);
    monster = d.GetWorld().FindObjectOfType<HorrorAI>();
  }
  if (!monster) {
    co_await d.StartRoutine(RaiseAxe(c));
    co_return;
  }
  const Ref<Object> body = monster->Owner();
  auto distance = [&] { return FlatDistance(body->transform.Position(), c.At()); };
  for (int look = 0; look < 160 && body && distance() > 8; ++look) {
    co_await d.StartRoutine(Face(d, c.walker, body->transform.Position()));
    co_await Seconds(0.2);
  }
  if (!body) co_return;
  co_await d.StartRoutine(Face(d, c.walker, body->transform.Position()));
  co_await d.StartRoutine(LevelView(d, c.walker));  // the beam on the monster, not on the ground before it
  d.Shot("monster-near-in-the-dark");
  co_await d.StartRoutine(d.Tap(ShareOf(d, *hub.LightOnOffBtn)));
  bool stunned = false;
  co_await d.StartRoutine(d.WaitFor([&] { return !body || !monster->CanMove; }, 2, &stunned));
  co_await Seconds(0.5);
  d.Shot("monster-in-the-beam");
  bool fleeing = false;
  co_await d.StartRoutine(d.WaitFor([&] { return !body || monster->isReturning; }, 8, &fleeing));
  if (LampOn(hub)) co_await d.StartRoutine(d.Tap(ShareOf(d, *hub.LightOnOffBtn)));
  bool gone = false;
  co_await d.StartRoutine(d.WaitFor([&] { return !body; }, 25, &gone));
  co_await d.StartRoutine(RaiseAxe(c));
  co_await d.StartRoutine(GoIn(c));
}

/// Into the bed at nightfall and asleep until the next day's noon.
Routine SleepInBed(Camp& c) {
  Object* bed = c.hub->Env->FindChild("Camp/CraftedBed");
  const int day = Day(c.d);
  co_await c.d.StartRoutine(GoInsideTo(c, bed->transform.Position(), 1.8f));
  co_await c.d.StartRoutine(Face(c.d, c.walker, bed->transform.Position()));
  bool offered = false;
  std::function<bool()> offers = [&c, bed] { return c.Offers(bed); };
  co_await c.d.StartRoutine(TiltUntil(c.d, offers, 110, 0.004f, &offered));
  if (!offered) {
    co_await c.d.StartRoutine(LevelView(c.d, c.walker));
    co_return;
  }
  co_await c.d.StartRoutine(c.d.Tap(ShareOf(c.d, *c.hub->InteractButton)));
  bool morning = false;
  std::function<bool()> woke = [&c, day] { return Day(c.d) > day && !c.hub->SleepingCam->ActiveInHierarchy(); };
  co_await c.d.StartRoutine(c.d.WaitFor(woke, 60, &morning));
  co_await c.d.StartRoutine(LevelView(c.d, c.walker));
  if (morning) c.d.Shot(fmt::format("woke-on-day-{}", Day(c.d)));
}

/// The nearest apple: one a felled tree let fall, or one on a bush.
std::vector<Ref<Object>> unreachableApples;

Routine EatAnApple(Camp& c) {
  Object* best = nullptr;
  std::erase_if(unreachableApples, [](const Ref<Object>& o) { return !o; });
  auto consider = [&](Object* o) {
    if (o->ActiveInHierarchy() &&
        std::none_of(unreachableApples.begin(), unreachableApples.end(),
                     [o](const Ref<Object>& r) { return r.Get() == o; }) &&
        (!best || FlatDistance(o->transform.Position(), c.At()) < FlatDistance(best->transform.Position(), c.At())))
      best = o;
  };
  for (Object* root : c.d.GetWorld().Roots())
    if (root->Name() == "ApplePickup (Clone)") consider(root);
  if (Object* bushes = c.hub->Env->FindChild("AppleBushes"))
    for (Object* bush : bushes->Children())
      for (Object* apple : bush->Children())
        if (apple->Name().starts_with("Apple")) consider(apple);
  if (!best) co_return;
  const Ref<Object> apple = *best;
  const float hunger = c.hub->CurrentHunger;
  co_await c.d.StartRoutine(GoTo(c, apple->transform.Position(), 1.6f));
  if (!apple) co_return;
  bool eaten = false;
  co_await c.d.StartRoutine(PickUp(c, apple.Get(), &eaten));
  if (!eaten && apple) unreachableApples.push_back(apple);
  co_await c.d.StartRoutine(LevelView(c.d, c.walker));
  c.d.Say(fmt::format("an apple: hunger {:.0f} -> {:.0f}", hunger, c.hub->CurrentHunger));
}

/// The set of the child now missing in the forest, or -1.
int MissingChild(Camp& c) {
  for (size_t k = 0; k < c.hub->ChildSavingSets.size(); ++k) {
    const Ref<Object>& set = c.hub->ChildSavingSets[k];
    if (set && set->ActiveInHierarchy() && !Rescued(c.d, static_cast<int>(k))) return static_cast<int>(k);
  }
  return -1;
}

bool FireLow(const Camp& c, float below) { return c.hub->CampFire->CurrentProgression < below; }

/// Metal still wanted for every recipe not yet crafted.
int MetalWanted(Driver& d) {
  int metal = 0;
  for (const Recipe& r : kRecipes)
    if (!Crafted(d, r)) metal += r.metal;
  return metal;
}

/// Gathers toward the next recipe: the scraps about the player while the
/// recipe wants metal, or one lying a few steps off while later ones do; then
/// trees for wood (and the ore they drop), and only with wood enough the
/// scraps further off.
Routine GatherToward(Camp& c, const Recipe& r, std::vector<Object*>& skip) {
  const int woodWanted = r.wood + 4;  // and some for the fire
  const int metal = c.hub->GetBagItemCount();
  const bool woodShort = c.hub->TotalLogsInInventory < woodWanted;
  // Short of both, a scrap is worth a short walk, a tree the longer one.
  const float worthIt = metal < r.metal ? (woodShort ? 12.0f : 22.0f) : metal < MetalWanted(c.d) ? 8.0f : 0.0f;
  bool ok = false;
  if (worthIt > 0 && NearestMetal(c, worthIt, skip, c.hub->IsNight)) {
    co_await c.d.StartRoutine(PickMetal(c, skip, c.hub->IsNight, &ok, worthIt));
    co_return;
  }
  if (metal < r.metal && !woodShort) {
    co_await c.d.StartRoutine(PickMetal(c, skip, c.hub->IsNight, &ok, 70));
    if (ok) co_return;
  }
  // Logs left lying when a wolf called the player off are the cheapest wood.
  if (woodShort) {
    static std::vector<Ref<Object>> unreachable;
    std::erase_if(unreachable, [](const Ref<Object>& o) { return !o; });
    Object* log = nullptr;
    for (Object* root : c.d.GetWorld().Roots())
      if (root->Name() == "LogPickup (Clone)" && FlatDistance(root->transform.Position(), c.At()) < 25 &&
          std::none_of(unreachable.begin(), unreachable.end(),
                       [root](const Ref<Object>& r) { return r.Get() == root; }) &&
          (!log || FlatDistance(root->transform.Position(), c.At()) < FlatDistance(log->transform.Position(), c.At())))
        log = root;
    if (log) {
      const Ref<Object> kept = *log;
      co_await c.d.StartRoutine(GoTo(c, kept->transform.Position(), 1.6f));
      bool picked = false;
      if (kept && !breakOff) co_await c.d.StartRoutine(PickUp(c, kept.Get(), &picked));
      if (!picked && kept && !breakOff) unreachable.push_back(kept);
      co_await c.d.StartRoutine(LevelView(c.d, c.walker));
      co_return;
    }
  }
  co_await c.d.StartRoutine(FendOffWolves(c.d, c.walker, c.hub, 8));
  const int logs = c.hub->TotalLogsInInventory;
  co_await c.d.StartRoutine(FellAndGather(c, nullptr, &ok));
  c.d.Say(fmt::format("a tree felled: {} logs more", c.hub->TotalLogsInInventory - logs));
  skip.clear();  // the woods' scraps move on with the player
  // A hungry player eats the apples the tree let fall.
  for (int apple = 0; apple < 2 && c.hub->CurrentHunger < 70; ++apple) {
    Object* fruit = NearestNamed(c.d.GetWorld(), "ApplePickup (Clone)", c.At());
    if (!fruit || FlatDistance(fruit->transform.Position(), c.At()) > 8) break;
    bool eaten = false;
    co_await c.d.StartRoutine(PickUp(c, fruit, &eaten));
    if (!eaten) break;
  }
}

Routine LureToCamp(Camp& c);

/// A wolf at the player's heels, one that bites whether it was provoked or
/// not, is fought before anything else.
Routine FightBiter(Camp& c) {
  for (int fought = 0; fought < 3; ++fought) {
    Ai* biter = nullptr;
    for (Ai* ai : c.d.GetWorld().FindObjectsOfType<Ai>())
      if (ai->aiType == AIType::Wolf && !ai->isDead && FlatDistance(ai->GetTransform().Position(), c.At()) < 3)
        biter = ai;
    if (!biter) co_return;
    c.d.Say("fighting off " + biter->Owner().Name() + " at close quarters");
    co_await c.d.StartRoutine(RaiseAxe(c));
    bool killed = false;
    co_await c.d.StartRoutine(RunDown(c.d, c.walker, Ref<Ai>(*biter), c.hub->AttackButton, &killed, false, 15));
  }
}

/// A day's and a night's living, one choice at a time, until the day after
/// the last milestone with everything done.
bool AllDone(Camp& c) {
  for (int k = 0; k < 3; ++k)
    if (!Rescued(c.d, k)) return false;
  return !NextRecipe(c.d) && notes.hunted && notes.cooked && notes.ateMeat && notes.fished && notes.ateFish &&
         notes.slept && notes.fledTheTorch && notes.secondReveal;
}

Routine LiveOn(Camp& c) {
  Driver& d = c.d;
  GameManager& hub = *c.hub;
  std::vector<Object*> skip;
  int reported = -1;
  lookout = true;
  while (!d.Finished()) {
    while (hub.IsDead && !d.Finished()) co_await Seconds(0.5);
    breakOff = false;
    co_await d.StartRoutine(WaitCutScenes(c));
    if (d.Finished()) co_return;
    const int day = Day(d);
    if (day != reported) {
      reported = day;
      d.Say(fmt::format("day {}: {} logs, {} metal, fire level {} at {:.0f}%, hunger {:.0f}, health {:.0f}", day,
                        hub.TotalLogsInInventory, hub.GetBagItemCount(), hub.CampFire->currentLevel,
                        hub.CampFire->CurrentProgression, hub.CurrentHunger, hub.CurrentHealth));
      if (day > 1) d.Shot(fmt::format("day-{}", day));
    }
    if (day >= kLastDay && AllDone(c)) co_return;
    // By night, without the torch, the fire is not left for a wolf.
    const bool holdTheFire = hub.IsNight && Store(d).GetInt("FlashLight") != 1;
    co_await d.StartRoutine(FendOffWolves(d, c.walker, c.hub, holdTheFire ? 3.5f : 6));
    co_await d.StartRoutine(FightBiter(c));
    bool ok = false;
    const Recipe* next = NextRecipe(d);

    if (hub.IsNight && !hub.HaveSpawned) {
      // One monster comes each night for a player out of the fire's
      // safety: the torch sees it off; without one, the fire must burn.
      if (!notes.turnedBackAtCamp && Store(d).GetInt("Monster2") != 1 && !FireLow(c, 30)) {
        co_await d.StartRoutine(LureToCamp(c));
        continue;
      }
      if (Store(d).GetInt("FlashLight") == 1) {
        co_await d.StartRoutine(TorchNight(c));
        continue;
      }
      if (FireLow(c, 45) && hub.TotalLogsInInventory > 0) {
        co_await d.StartRoutine(FeedFire(c, 1, 70, &ok));
        continue;
      }
      co_await d.StartRoutine(GoInsideTo(c, hub.CampFire->Owner().transform.Position() + glm::vec3(0, 0, 2.4f), 0.8f));
      co_await Seconds(1);
      continue;
    }
    if (!hub.IsNight && next && hub.TotalLogsInInventory >= next->wood && hub.GetBagItemCount() >= next->metal) {
      co_await d.StartRoutine(CraftNext(c, *next, &ok));
      continue;
    }
    // Dusk coming: ready for the night rather than caught out at a tree.
    if (!hub.IsNight && DaylightLeft(hub, d.GetWorld().time.time) < 90) {
      if (Store(d).GetInt("FlashLight") == 1) {
        co_await d.StartRoutine(TorchNight(c));
      } else {
        if (FireLow(c, 50) && hub.TotalLogsInInventory > 0) co_await d.StartRoutine(FeedFire(c, 1, 55, &ok));
        co_await d.StartRoutine(
            GoInsideTo(c, hub.CampFire->Owner().transform.Position() + glm::vec3(0, 0, 2.4f), 0.8f));
        co_await Seconds(1);
      }
      continue;
    }
    // Once the night's monster is gone the dark holds no more of them: the
    // bed, or on with the work.
    if (hub.IsNight && Store(d).GetInt("Bed") == 1) {
      co_await d.StartRoutine(SleepInBed(c));
      continue;
    }

    // Hungry: an apple, from the ground or a bush. Hurt: back to the fire
    // to mend, which only a fed body does.
    // An empty stomach does no harm of itself, it only keeps wounds from
    // mending: the day's work comes first until hunger runs low.
    if ((hub.CurrentHunger < 25 && hub.CurrentHealth >= 50) || (hub.CurrentHealth < 50 && hub.CurrentHunger < 35)) {
      if (hub.TotalFleshInInventory > 0)
        co_await d.StartRoutine(EatWhenHungry(d, c.hub, 50));
      else if (!hub.IsNight && DaylightLeft(hub, d.GetWorld().time.time) > 60 && Store(d).GetInt("FlashLight") == 1)
        co_await d.StartRoutine(HuntCookAndEat(c));  // the meat is cooked and eaten at once
      else
        co_await d.StartRoutine(EatAnApple(c));
      continue;
    }
    if (hub.CurrentHealth < 50) {
      co_await d.StartRoutine(GoInsideTo(c, hub.CampFire->Owner().transform.Position() + glm::vec3(0, 0, 2.4f), 0.8f));
      for (int wait = 0; wait < 60 && hub.CurrentHealth < 85 && hub.CurrentHunger > 0; ++wait) {
        co_await d.StartRoutine(FendOffWolves(d, c.walker, c.hub, 4));
        co_await Seconds(1);
      }
      continue;
    }
    // By day: a missing child first, while the whole day lies ahead.
    if (int child = MissingChild(c); child >= 0 && DaylightLeft(hub, d.GetWorld().time.time) > 150) {
      std::string why;
      co_await d.StartRoutine(RaiseAxe(c));
      co_await d.StartRoutine(RescueChild(d, child + 1, &why));
      if (!why.empty()) {
        // Something got in the way (a wolf, the dark): back to the camp and try again.
        static int tries[3] = {};
        d.Say(fmt::format("child {} not rescued this time: {}", child + 1, why));
        if (!breakOff && ++tries[child] >= 4) {
          d.Fail(fmt::format("child {} was not rescued: {}", child + 1, why));
          co_return;
        }
      }
      co_await d.StartRoutine(GoIn(c));
      continue;
    }
    if (!notes.ateMeat && Store(d).GetInt("FlashLight") == 1) {
      co_await d.StartRoutine(HuntCookAndEat(c));
      if (!notes.ateMeat) d.Say("the hunt came to nothing this time");
      continue;
    }
    if (!notes.ateFish && Store(d).GetInt("FishingRod") == 1 && hub.CurrentHunger < 70) {
      co_await d.StartRoutine(FishAndEat(c));
      co_await d.StartRoutine(GoIn(c));
      continue;
    }
    if (next) {
      co_await d.StartRoutine(GatherToward(c, *next, skip));
      continue;
    }
    // Everything made: keep the fire up and wait for the days to come.
    if (FireLow(c, 50) && hub.TotalLogsInInventory > 0) {
      co_await d.StartRoutine(FeedFire(c, 1, 80, &ok));
      continue;
    }
    if (hub.TotalLogsInInventory < 10) {
      co_await d.StartRoutine(FellAndGather(c, nullptr, &ok));
      continue;
    }
    co_await d.StartRoutine(GoInsideTo(c, hub.CampFire->Owner().transform.Position() + glm::vec3(0, 0, 2.4f), 0.8f));
    co_await Seconds(3);
  }
}

bool Started(Driver& d, Camp** camp) {
  GameManager* hub = GameManager::Instance.Get();
  auto* walker = d.GetWorld().FindObjectOfType<kits::FirstPersonController>();
  if (!hub || !walker || !hub->pf || !hub->CampFire || !hub->levelManager || !hub->DaySystem) {
    d.Fail("the game has no hub, player, campfire or clock");
    return false;
  }
  static std::optional<Camp> current;
  current.reset();
  current.emplace(Camp{d, walker, hub, forest::DefaultPlan().landmarks});
  *camp = &*current;
  return true;
}

/// Out past the fire's safety at night until the monster sent for the player
/// comes for them, then back to the fire, watching it come on until the camp
/// turns it back.
Routine LureToCamp(Camp& c) {
  Driver& d = c.d;
  GameManager& hub = *c.hub;
  bool ok = false;
  if (!d.GetWorld().FindObjectOfType<HorrorAI>() && !hub.HaveSpawned) {
    co_await d.StartRoutine(GoOutTo(c, c.l.gateAngle, c.l.fenceRadius + 5));
    co_await d.StartRoutine(d.WaitFor([&d] { return d.GetWorld().FindObjectOfType<HorrorAI>() != nullptr; }, 20, &ok));
  }
  HorrorAI* found = d.GetWorld().FindObjectOfType<HorrorAI>();
  if (!found) co_return;
  const Ref<Object> monster = found->Owner();
  // Let it come on a while, to be sure what it wants.
  for (int look = 0; look < 30 && monster && FlatDistance(monster->transform.Position(), c.At()) > 11; ++look) {
    co_await d.StartRoutine(Face(d, c.walker, monster->transform.Position()));
    co_await Seconds(0.3);
  }
  if (monster) d.Shot("something-comes");
  co_await d.StartRoutine(GoInsideTo(c, hub.CampFire->Owner().transform.Position() + glm::vec3(0, 0, 2.4f), 0.8f));
  for (int look = 0; look < 100 && monster && !notes.turnedBackAtCamp; ++look) {
    co_await d.StartRoutine(Face(d, c.walker, monster->transform.Position()));
    co_await Seconds(0.3);
  }
  if (notes.turnedBackAtCamp) d.Shot("turned-back-at-the-camp");
}

/// The first launch: the tutorial, the first monster and the first night.
Routine FirstLaunch(Driver& d) {
  notes = Notes{};
  watchingVideo = false;
  d.StartRoutine(Watch(d));
  d.StartRoutine(DismissAds(d));
  bool ok = false;
  co_await d.StartRoutine(IntoTheGame(d, &ok, "menu"));
  if (!ok) co_return;
  Camp* camp = nullptr;
  if (!Started(d, &camp)) co_return;
  Camp& c = *camp;
  GameManager& hub = *c.hub;
  d.Shot("the-camp");
  co_await d.StartRoutine(FirstDayTutorial(c, 6, &ok));
  if (!ok) co_return;
  d.Shot("good-axe-in-hand");

  // The first axe brings the night and, with it, the first monster's reveal.
  bool revealed = false;
  co_await d.StartRoutine(d.WaitFor([&hub] { return Playing(hub.Monster1Scene); }, 15, &revealed));
  co_await d.StartRoutine(WaitCutScenes(c));
  bool night = false;
  co_await d.StartRoutine(d.WaitFor([&hub] { return hub.IsNight; }, 30, &night));
  if (!revealed || !night) {
    d.Fail("the first axe brought no night or no first monster");
    co_return;
  }
  d.Shot("first-night");
  // The fire fed for the night; then a step out into the dark, and what
  // comes for the player out there is led back into the firelight.
  co_await d.StartRoutine(FeedFire(c, 2, 80, &ok));
  if (!notes.turnedBackAtCamp) co_await d.StartRoutine(LureToCamp(c));
  // Through the night by the fire.
  while (hub.IsNight && !d.Finished()) {
    if (FireLow(c, 30) && hub.TotalLogsInInventory > 0) co_await d.StartRoutine(FeedFire(c, 1, 60, &ok));
    co_await Seconds(1);
  }
  co_await Seconds(3);
  // A death at dawn is seen through its video before the game is left.
  bool up = false;
  co_await d.StartRoutine(d.WaitFor([&hub] { return !hub.IsDead; }, 60, &up));
  if (d.Finished()) co_return;
  d.Shot("first-morning");
  notes.dayAtQuit = Day(d);
  CampRecord::Of(hub).Write(CampRecord::FileBeside(Store(d)));
  d.Say(fmt::format("quitting on the morning of day {}", notes.dayAtQuit));
  d.Succeed();
}

/// The game started again on its save, and lived on to the last day.
Routine SecondLaunch(Driver& d) {
  watchingVideo = false;  // a video the last launch was watching went with it
  d.StartRoutine(Watch(d));
  d.StartRoutine(DismissAds(d));
  CampRecord left;
  const bool haveRecord = CampRecord::Read(CampRecord::FileBeside(Store(d)), left);
  bool ok = false;
  co_await d.StartRoutine(IntoTheGame(d, &ok, "menu-again"));
  if (!ok) co_return;
  Camp* camp = nullptr;
  if (!Started(d, &camp)) co_return;
  Camp& c = *camp;
  GameManager& hub = *c.hub;
  co_await Seconds(1);
  d.Shot("camp-again");
  const CampRecord found = CampRecord::Of(hub);
  notes.resumed = haveRecord && found.SameAs(left) && Day(d) == notes.dayAtQuit && !hub.IsTutorial;
  if (!notes.resumed) {
    d.Fail(fmt::format("the save did not bring the camp back: left {} on day {}, found {} on day {}", left.Describe(),
                       notes.dayAtQuit, found.Describe(), Day(d)));
    co_return;
  }
  co_await d.StartRoutine(LiveOn(c));
  if (d.Finished()) co_return;

  // What the save says, and what was seen on the way.
  std::vector<std::string> missing;
  auto need = [&missing](bool held, const char* what) {
    if (!held) missing.emplace_back(what);
  };
  need(Day(d) >= kLastDay, "the eighth day was not reached");
  for (const Recipe& r : kRecipes)
    if (!Crafted(d, r)) missing.push_back(fmt::format("recipe {} was not crafted", r.index));
  for (int k = 0; k < 3; ++k)
    if (!Rescued(d, k)) missing.push_back(fmt::format("child {} is still missing", k + 1));
  need(Store(d).GetInt("CurrentSave") == 3, "the save does not count three children home");
  need(Store(d).GetInt("Monster1") == 1 && Store(d).GetInt("Monster2") == 1, "a monster was never unlocked");
  need(notes.firstReveal, "the first monster's reveal was not seen");
  need(notes.secondReveal, "the second monster's reveal was not seen");
  need(notes.chased, "no monster chased the player");
  need(notes.turnedBackAtCamp, "the camp never turned a monster back");
  need(notes.stunnedByTorch && notes.fledTheTorch, "no monster fled the torch");
  need(notes.hunted, "nothing was hunted");
  need(notes.cooked, "no meat was cooked");
  need(notes.ateMeat, "no cooked meat was eaten");
  need(notes.fished && notes.ateFish, "no fish was caught and eaten");
  need(notes.slept, "the bed was never slept in");
  d.Shot("the-end");
  if (missing.empty()) {
    d.Say(fmt::format("day {}: all done, {} revive(s) by video on the way", Day(d), notes.revives));
    d.Succeed();
  } else {
    std::string why;
    for (const std::string& m : missing) why += (why.empty() ? "" : "; ") + m;
    d.Fail(why);
  }
}

const RegisterScript kCampaign([] {
  Script s{"forest-campaign", "forest",
           "from a fresh install to day 8: everything crafted, hunted, cooked, fished, slept, both monsters seen "
           "off, three children home, with a quit and a resume on the way",
           12000, FirstLaunch};
  // Days as a tuned build plays them: the remote day length stretched to
  // five minutes, so a day holds the work of a day.
  s.servicesJson = R"({"remoteConfig": {"values": {"DayDuration": 300}}})";
  s.relaunches.push_back({false, SecondLaunch, std::nullopt});
  return s;
}());

}  // namespace
}  // namespace emberwood::autoplay
