// A first game that ends in a meal of fish: fells trees and gathers their logs
// and metal, feeds the fire until the crafting table opens, crafts the fishing
// rod, walks to the jetty nearest the camp with the rod in hand, casts, reels
// in and eats the fish it landed.
#include <fmt/format.h>

#include <cmath>

#include "content/forest/plan.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/icon_image.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/camp_fire.h"
#include "game/world/hit_able.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr int kAxeRecipe = 4, kRodRecipe = 10;
constexpr int kRodWood = 15, kRodMetal = 6;
constexpr int kFireLogs = 5;  // from out to the second level, which opens the table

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

/// The panel's round button with the close icon.
Object* CloseButton(const Object& panel) {
  for (IconImage* glyph : panel.GetComponentsInChildren<IconImage>())
    if (glyph->icon == Icon::Close)
      for (Object* o = &glyph->Owner(); o; o = o->Parent())
        if (o->GetComponent<Button>()) return o;
  return nullptr;
}

/// Walks to a pick-up, looks down at it and uses it; false when it was not offered.
Routine PickUp(Play& p, Ref<Object> item, bool* picked) {
  *picked = false;
  if (!item) co_return;
  const glm::vec3 at = item->transform.Position();
  co_await p.d.StartRoutine(WalkTo(p.d, p.walker, at, 1.1f));
  co_await p.d.StartRoutine(Face(p.d, p.walker, at));
  co_await p.d.StartRoutine(LevelView(p.d, p.walker));
  co_await p.d.StartRoutine(LookDownUntil(p.d, *p.hub->InteractButton, 90));
  if (!p.Shown(p.hub->InteractButton) || !item) co_return;
  co_await p.d.StartRoutine(p.Tap(*p.hub->InteractButton));
  co_await Seconds(0.6);
  *picked = !item;
}

/// Fells the tree with the axe and gathers the logs and metal it dropped.
Routine FellAndGather(Play& p, Object* tree, bool* felled) {
  *felled = false;
  HitAble* hit = tree->GetComponent<HitAble>();
  const glm::vec3 trunk = tree->transform.Position();
  const glm::vec3 out = glm::normalize(glm::vec3(trunk.x, 0, trunk.z));
  co_await p.d.StartRoutine(WalkTo(p.d, p.walker, trunk + out * 1.2f, 0.25f));
  co_await p.d.StartRoutine(Face(p.d, p.walker, trunk));
  co_await p.d.StartRoutine(LevelView(p.d, p.walker));
  // Wait for a felled tree to stand up again.
  bool standing = false;
  std::function<bool()> up = [hit] { return !hit->isFalling && hit->currentHits == 0 && hit->MainObj->ActiveSelf(); };
  co_await p.d.StartRoutine(p.d.WaitFor(up, 12, &standing));
  if (!p.hub->pf->axe->ActiveSelf()) {
    co_await p.d.StartRoutine(p.Tap(*p.hub->AxeToggleBtn));
    co_await Seconds(1.2);
  }
  for (int swing = 0; swing < 8 && !hit->isFalling && hit->currentHits < hit->HitsToKill; ++swing) {
    co_await p.d.StartRoutine(p.Tap(*p.hub->AttackButton));
    co_await Seconds(1.2);
  }
  if (!hit->isFalling) co_return;
  *felled = true;
  co_await Seconds(3);
  // Everything it dropped, nearest first.
  for (int round = 0; round < 6; ++round) {
    Ref<Object> nearest;
    for (Object* root : p.world.Roots())
      if ((root->Name() == "LogPickup (Clone)" || root->Name() == "IronPickup (Clone)") &&
          FlatDistance(root->transform.Position(), trunk) < 7 &&
          (!nearest ||
           FlatDistance(root->transform.Position(), p.At()) < FlatDistance(nearest->transform.Position(), p.At())))
        nearest = *root;
    if (!nearest) break;
    bool picked = false;
    co_await p.d.StartRoutine(PickUp(p, nearest, &picked));
    if (!picked && nearest) p.world.Destroy(*nearest);  // out of reach: leave it, and do not try again
  }
}

/// Out through the gate and round the outside of the fence to a bearing.
Routine OutThroughGate(Play& p, float bearing) {
  const forest::Landmarks& l = p.l;
  co_await p.d.StartRoutine(WalkTo(p.d, p.walker, OnBearing(l.gateAngle, l.fenceRadius - 2), 0.6f));
  co_await p.d.StartRoutine(WalkTo(p.d, p.walker, OnBearing(l.gateAngle, l.fenceRadius + 3.5f), 0.6f));
  co_await p.d.StartRoutine(WalkTo(p.d, p.walker, OnBearing(bearing, l.fenceRadius + 4), 0.6f));
}

Routine InThroughGate(Play& p) {
  const forest::Landmarks& l = p.l;
  co_await p.d.StartRoutine(WalkTo(p.d, p.walker, OnBearing(l.gateAngle, l.fenceRadius + 3.5f), 0.6f));
  co_await p.d.StartRoutine(WalkTo(p.d, p.walker, OnBearing(l.gateAngle, l.fenceRadius - 2), 0.6f));
}

/// Aims at the fire with the logs in hand and puts them in until it levels up.
Routine FeedFire(Play& p, bool* fed) {
  const glm::vec3 fire = p.l.campCenter;
  co_await p.d.StartRoutine(WalkTo(p.d, p.walker, fire, 2.4f));
  co_await p.d.StartRoutine(Face(p.d, p.walker, fire));
  co_await p.d.StartRoutine(LevelView(p.d, p.walker));
  if (!p.hub->pf->HandLog->ActiveSelf()) {
    co_await p.d.StartRoutine(p.Tap(*p.hub->LogToggleBtn));
    co_await Seconds(1.2);
  }
  co_await p.d.StartRoutine(LookDownUntil(p.d, *p.hub->PutInFireBtn, 90));
  for (int log = 0; log < 8 && p.hub->CampFire->currentLevel < 2 && p.Shown(p.hub->PutInFireBtn); ++log) {
    co_await p.d.StartRoutine(p.Tap(*p.hub->PutInFireBtn));
    co_await Seconds(0.5);
  }
  *fed = p.hub->CampFire->currentLevel >= 2;
}

/// Opens the table with the use button and crafts a recipe. While the table's
/// tutorial runs, the first opening offers the axe alone: then it closes and
/// opens again.
Routine Craft(Play& p, int recipe, const char* key, bool* crafted) {
  *crafted = false;
  const glm::vec3 table = p.hub->levelManager->CraftingTable->transform.Position();
  for (int opening = 0; opening < 2; ++opening) {
    if (!p.Shown(p.hub->CraftingPanal)) {
      co_await p.d.StartRoutine(WalkTo(p.d, p.walker, table, 2.2f));
      co_await p.d.StartRoutine(Face(p.d, p.walker, table));
      co_await p.d.StartRoutine(LevelView(p.d, p.walker));
      co_await p.d.StartRoutine(LookDownUntil(p.d, *p.hub->InteractButton, 70));
      if (!p.Shown(p.hub->InteractButton)) {
        p.d.Shot("table-not-offered");
        co_return;
      }
      co_await p.d.StartRoutine(p.Tap(*p.hub->InteractButton));
      co_await Seconds(0.8);
    }
    if (p.hub->ItemsButtons[static_cast<size_t>(recipe)]->interactable) break;
    Object* close = CloseButton(*p.hub->CraftingPanal);
    if (!close) {
      p.d.Shot("recipe-locked");
      co_return;
    }
    co_await p.d.StartRoutine(p.Tap(*close));
    co_await Seconds(0.5);
  }
  co_await p.d.StartRoutine(p.Tap(p.hub->ItemsButtons[static_cast<size_t>(recipe)]->Owner()));
  co_await Seconds(0.3);
  p.d.Shot(std::string("recipe-") + key);
  co_await p.d.StartRoutine(p.Tap(*p.hub->CraftButton));
  co_await Seconds(1);
  if (p.Shown(p.hub->CraftingPanal))
    if (Object* close = CloseButton(*p.hub->CraftingPanal)) co_await p.d.StartRoutine(p.Tap(*close));
  *crafted = p.world.Get<Prefs>().GetInt(key) == 1;
}

/// Fells the tree again and again until the bag and the log pile hold enough.
Routine GatherFor(Play& p, Object* tree, int wood, int metal, bool* enough) {
  Prefs& store = p.world.Get<Prefs>();
  for (int fell = 0; fell < 70 && (store.GetInt("Woods") < wood || p.hub->GetBagItemCount() < metal); ++fell) {
    bool felled = false;
    co_await p.d.StartRoutine(FellAndGather(p, tree, &felled));
    if (!felled) p.d.Say("the tree did not fall");
  }
  *enough = store.GetInt("Woods") >= wood && p.hub->GetBagItemCount() >= metal;
  p.d.Say(fmt::format("{} logs and {} metal", store.GetInt("Woods"), p.hub->GetBagItemCount()));
}

Routine Fishing(Driver& d) {
  World& world = d.GetWorld();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  GameManager* hub = GameManager::Instance.Get();
  Object* trees = hub && hub->Env ? hub->Env->FindChild("Camp/ChoppableTrees") : nullptr;
  Object* lake = hub && hub->Env ? hub->Env->FindChild("Lake") : nullptr;
  if (!walker || !hub || !hub->pf || !trees || !lake || !hub->CampFire) {
    d.Fail("no player, hub, trees, lake or campfire in the scene");
    co_return;
  }
  Play p{d, world, walker, hub};
  const forest::Landmarks& l = p.l;
  d.StartRoutine(DismissAds(d));  // the ad breaks come once the fire reaches level 2
  d.Shot("spawn");

  // The tree nearest the gate, reached through the gate and round the outside of the fence.
  Object* tree = NearestBearing(*trees, l.gateAngle);
  const float treeBearing = glm::degrees(std::atan2(tree->transform.Position().x, tree->transform.Position().z));

  // Logs for the fire: the table opens at its second level.
  co_await d.StartRoutine(OutThroughGate(p, treeBearing));
  for (int fell = 0; fell < 4 && hub->TotalLogsInInventory < kFireLogs + 1; ++fell) {
    bool felled = false;
    co_await d.StartRoutine(FellAndGather(p, tree, &felled));
  }
  d.Shot("first-logs");
  if (hub->CampFire->currentLevel < 2) {
    co_await d.StartRoutine(InThroughGate(p));
    bool fed = false;
    co_await d.StartRoutine(FeedFire(p, &fed));
    if (!fed) {
      d.Fail("the fire did not reach its second level");
      co_return;
    }
    d.Shot("fire-level-two");
  }

  // The metal lying about the camp, then logs and ore until the rod can be made.
  Object* camp = hub->Env->FindChild("Camp");
  for (int round = 0; round < 8; ++round) {
    Ref<Object> scrap;
    for (Object* piece : camp->Children())
      if (piece->Name() == "ScrapMetal (Clone)" && (!scrap || FlatDistance(piece->transform.Position(), p.At()) <
                                                                  FlatDistance(scrap->transform.Position(), p.At())))
        scrap = *piece;
    if (!scrap) break;
    bool picked = false;
    co_await d.StartRoutine(PickUp(p, scrap, &picked));
    if (!picked && scrap) break;
  }
  d.Shot("scrap-gathered");

  // The good axe first: it ends the table's tutorial, after which trees drop ore too.
  bool crafted = false;
  co_await d.StartRoutine(Craft(p, kAxeRecipe, "Axe1", &crafted));
  if (!crafted) {
    d.Fail("the good axe was not crafted");
    co_return;
  }
  d.Shot("axe-crafted");
  co_await d.StartRoutine(OutThroughGate(p, treeBearing));
  bool enough = false;
  co_await d.StartRoutine(GatherFor(p, tree, kRodWood, kRodMetal, &enough));
  if (!enough) {
    d.Fail("could not gather the rod's wood and metal");
    co_return;
  }
  d.Shot("gathered");
  co_await d.StartRoutine(InThroughGate(p));
  co_await d.StartRoutine(Craft(p, kRodRecipe, "FishingRod", &crafted));
  if (!crafted) {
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
  co_await d.StartRoutine(p.Tap(*hub->EquipFishingRoadBtn));
  co_await Seconds(1.2);
  co_await d.StartRoutine(WalkTo(d, walker, OnBearing(l.gateAngle, l.fenceRadius + 3.5f), 0.8f));
  co_await d.StartRoutine(WalkTo(d, walker, l.lakeShore, 1.5f));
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

const RegisterScript kFishing({"fishing", "forest", "crafted the rod, cast from a jetty, landed a fish and ate it",
                               2400, Fishing, "GamePlay"});

}  // namespace
}  // namespace emberwood::autoplay
