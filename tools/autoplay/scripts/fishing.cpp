// A meal of fish: from a save some way into the game (the good axe made, the
// fire at its second level, the wood and metal for the rod gathered), crafts
// the fishing rod at the table, walks to the jetty nearest the camp with the
// rod in hand, casts, reels in and eats the fish it landed.
#include <fmt/format.h>

#include <cmath>

#include "content/forest/plan.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/camp_fire.h"
#include "game/world/hit_able.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/forest_play.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr int kRodRecipe = 10;

struct Play {
  Driver& d;
  World& world;
  kits::FirstPersonController* walker;
  GameManager* hub;
  const forest::Landmarks& l = forest::DefaultPlan().landmarks;

  glm::vec3 At() const { return walker->Owner().transform.Position(); }
  Routine Tap(const Object& button) { return d.Tap(ShareOf(d, button)); }
  bool Shown(const Ref<Object>& o) const { return o && o->ActiveInHierarchy(); }
};

Routine Fishing(Driver& d) {
  World& world = d.GetWorld();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  GameManager* hub = GameManager::Instance.Get();
  Object* lake = hub && hub->Env ? hub->Env->FindChild("Lake") : nullptr;
  if (!walker || !hub || !hub->pf || !lake) {
    d.Fail("no player, hub or lake in the scene");
    co_return;
  }
  Play p{d, world, walker, hub};
  const forest::Landmarks& l = p.l;
  d.StartRoutine(DismissAds(d));  // the ad breaks come once the fire reaches level 2
  d.Shot("spawn");

  // Wood and metal for the rod are in the save: crafting it is the first thing.
  bool crafted = false;
  Camp c{d, walker, hub, l};
  co_await d.StartRoutine(CraftAtTable(c, kRodRecipe, "recipe-FishingRod", &crafted));
  if (d.Finished()) co_return;
  if (world.Get<Prefs>().GetInt("FishingRod") != 1) {
    d.Fail("the rod was not crafted");
    co_return;
  }
  d.Shot("rod-crafted");

  // Rod in hand, out to the jetty nearest the camp.
  Object* spot = nullptr;
  for (Object* child : lake->Children())
    if (child->Name().starts_with("FishingSpot") && (!spot || FlatDistance(child->transform.Position(), {0, 0, 0}) <
                                                                  FlatDistance(spot->transform.Position(), {0, 0, 0})))
      spot = child;
  const glm::vec3 stand = spot->FindChild("PlayerStand")->transform.Position();
  const glm::vec3 shoreEnd = spot->transform.Position();
  // Out of the gate with the axe, seeing off any wolf that comes for the
  // player before the rod comes out; then the path to the shore.
  co_await d.StartRoutine(WalkTo(d, walker, OnBearing(l.gateAngle, l.fenceRadius + 3.5f), 0.8f));
  co_await d.StartRoutine(FendOffWolves(d, walker, hub, 8));
  co_await d.StartRoutine(WalkTo(d, walker, l.lakeShore, 1.5f));
  co_await d.StartRoutine(FendOffWolves(d, walker, hub, 8));
  co_await d.StartRoutine(p.Tap(*hub->EquipFishingRoadBtn));
  co_await Seconds(1.2);
  co_await d.StartRoutine(WalkTo(d, walker, shoreEnd + (shoreEnd - stand) * 0.4f, 0.8f));
  co_await d.StartRoutine(WalkTo(d, walker, stand, 0.5f));
  bool offered = false;
  std::function<bool()> castShown = [hub] { return hub->StartFishBtn->ActiveInHierarchy(); };
  co_await d.StartRoutine(d.WaitFor(castShown, 3, &offered));
  d.Shot("on-the-jetty");
  if (!offered) {
    d.Fail("the jetty did not offer a cast");
    co_return;
  }
  co_await d.StartRoutine(p.Tap(*hub->StartFishBtn));
  co_await Seconds(2.5);
  d.Shot("cast");
  bool bite = false;
  std::function<bool()> catchShown = [hub] { return hub->CatchFishBtn->ActiveInHierarchy(); };
  co_await d.StartRoutine(d.WaitFor(catchShown, 8, &bite));
  if (!bite) {
    d.Fail("no catch button after the cast");
    co_return;
  }
  d.Shot("bite");
  co_await d.StartRoutine(p.Tap(*hub->CatchFishBtn));
  co_await Seconds(2.8);
  Ref<Object> fish;
  for (Object* root : world.Roots())
    if (root->Name() == "Fish (Clone)") fish = *root;
  if (!fish) {
    d.Fail("no fish was landed");
    co_return;
  }
  d.Shot("landed");
  const float hunger = hub->CurrentHunger;
  co_await d.StartRoutine(Face(d, walker, fish->transform.Position()));
  co_await d.StartRoutine(LookDownUntil(d, *hub->InteractButton, 120));
  if (!p.Shown(hub->InteractButton)) {
    d.Fail("the use button never offered the fish");
    co_return;
  }
  co_await d.StartRoutine(p.Tap(*hub->InteractButton));
  co_await Seconds(0.5);
  d.Shot("eaten");
  if (!fish && hub->CurrentHunger >= std::min(hunger + 30, hub->TotalHunger))
    d.Succeed();
  else
    d.Fail("the fish was not eaten");
}

/// Some days in: the good axe made, the fire at its second level, fifteen logs
/// and six pieces of scrap metal in the bag.
void SaveBeforeTheRod(const std::string& dataDir, const std::string& mode, uint64_t) {
  World world(WorldOptions{1, std::make_shared<ManualWallClock>()});
  Prefs& store = world.Get<Prefs>();
  store.Open(Prefs::PathFor(dataDir, mode));
  for (const auto& [key, value] : std::initializer_list<std::pair<const char*, int>>{{"FirstPlay", 1},
                                                                                     {"CraftingTableTutorial", 1},
                                                                                     {"Axe0", 1},
                                                                                     {"Axe1", 1},
                                                                                     {"Axe", 1},
                                                                                     {"Campfire_Level", 2},
                                                                                     {"Woods", 15},
                                                                                     {"Iron", 6}})
    store.SetInt(key, value);
  store.SetString("BagStacks", "1:6");
  store.SetString("BagOrder", "1,1,1,1,1,1");
  store.Flush();
}

const RegisterScript kFishing([] {
  Script s{"fishing", "forest", "crafted the rod, cast from a jetty, landed a fish and ate it",
           600,       Fishing,  "GamePlay"};
  s.prepare = SaveBeforeTheRod;
  return s;
}());

}  // namespace
}  // namespace emberwood::autoplay
