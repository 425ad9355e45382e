#include "tools/autoplay/forest_play.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/icon_image.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/ai.h"
#include "game/world/camp_fire.h"
#include "game/world/hit_able.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
using namespace ember;

float BearingOf(glm::vec3 p) { return glm::degrees(std::atan2(p.x, p.z)); }

glm::vec3 Camp::At() const { return walker->Owner().transform.Position(); }
bool Camp::Inside() const { return glm::length(glm::vec2(At().x, At().z)) < l.fenceRadius; }
bool Camp::Arrow(size_t i) const {
  const auto& arrows = hub->levelManager->arrows;
  return i < arrows.size() && arrows[i] && arrows[i]->ActiveSelf();
}
const Object* Camp::Aimed() const {
  const kits::Interactable* current = hub->interactionmanageer ? hub->interactionmanageer->Current() : nullptr;
  return current ? &current->Owner() : nullptr;
}
bool Camp::Offers(const Object* target) const { return hub->InteractButton->ActiveInHierarchy() && Aimed() == target; }

/// Out of the gate when inside, then round the outside of the fence to the bearing.
Routine GoOutTo(Camp& c, float bearing, float radius) {
  if (c.Inside()) {
    co_await c.d.StartRoutine(WalkTo(c.d, c.walker, OnBearing(c.l.gateAngle, c.l.fenceRadius - 2), 0.6f));
    co_await c.d.StartRoutine(WalkTo(c.d, c.walker, OnBearing(c.l.gateAngle, c.l.fenceRadius + 3.5f), 0.6f));
  }
  const float ring = c.l.fenceRadius + 4;
  float from = BearingOf(c.At());
  for (int step = 0; step < 12; ++step) {
    const float left = std::remainder(bearing - from, 360.0f);
    if (std::abs(left) < 1) break;
    from += glm::clamp(left, -30.0f, 30.0f);
    co_await c.d.StartRoutine(WalkTo(c.d, c.walker, OnBearing(from, std::max(ring, radius)), 0.8f));
  }
}

/// In through the gate when outside.
Routine GoIn(Camp& c) {
  if (c.Inside()) co_return;
  co_await c.d.StartRoutine(GoOutTo(c, c.l.gateAngle, c.l.fenceRadius + 3.5f));
  co_await c.d.StartRoutine(WalkTo(c.d, c.walker, OnBearing(c.l.gateAngle, c.l.fenceRadius + 3.5f), 0.6f));
  co_await c.d.StartRoutine(WalkTo(c.d, c.walker, OnBearing(c.l.gateAngle, c.l.fenceRadius - 2.5f), 0.6f));
}

/// Inside the camp the way runs round the fire, clear of the benches, then
/// straight out to the target, so the props between them are walked round.
Routine GoInsideTo(Camp& c, glm::vec3 target, float near) {
  co_await c.d.StartRoutine(GoIn(c));
  constexpr float kRing = 3.6f;
  float from = BearingOf(c.At());
  const float to = BearingOf(target);
  co_await c.d.StartRoutine(WalkTo(c.d, c.walker, OnBearing(from, kRing), 0.6f));
  for (int step = 0; step < 12; ++step) {
    const float left = std::remainder(to - from, 360.0f);
    if (std::abs(left) < 1) break;
    from += glm::clamp(left, -40.0f, 40.0f);
    co_await c.d.StartRoutine(WalkTo(c.d, c.walker, OnBearing(from, kRing), 0.6f));
  }
  co_await c.d.StartRoutine(WalkTo(c.d, c.walker, target, near));
}

/// Stands by a small thing on the ground, from the near side first and then
/// round it, looks down at it until the use button offers it, and taps.
Routine PickUp(Camp& c, Object* thing, bool* picked) {
  *picked = false;
  // The thing may go while the player walks up to it (the woods cull what
  // is left behind, a revive carries the player off), so it is held by a Ref.
  const Ref<Object> target = *thing;
  const std::string name = thing->Name();
  const glm::vec3 at = thing->transform.Position();
  const float fromPlayer = BearingOf(c.At() - at);
  bool offered = false;
  for (float turn : {0.0f, 90.0f, -90.0f, 180.0f}) {
    co_await c.d.StartRoutine(LevelView(c.d, c.walker));
    co_await c.d.StartRoutine(WalkTo(c.d, c.walker, at + OnBearing(fromPlayer + turn, 1.0f), 0.35f));
    if (!target) co_return;
    co_await c.d.StartRoutine(Face(c.d, c.walker, at));
    std::function<bool()> offers = [&c, target] { return target && c.Offers(target.Get()); };
    co_await c.d.StartRoutine(TiltUntil(c.d, offers, 110, 0.004f, &offered));
    if (offered || !target) break;
  }
  if (!offered) {
    c.d.Say(fmt::format("{} at ({:.1f}, {:.1f}) was out of reach", name, at.x, at.z));
    co_return;
  }
  co_await c.d.StartRoutine(c.d.Tap(ShareOf(c.d, *c.hub->InteractButton)));
  co_await Seconds(0.6);
  *picked = true;
}

Routine RaiseAxe(Camp& c) {
  if (c.hub->pf->axe->ActiveSelf()) co_return;
  co_await c.d.StartRoutine(c.d.Tap(ShareOf(c.d, *c.hub->AxeToggleBtn)));
  co_await Seconds(1.2);
}

namespace {
/// The standing tree nearest the gate; one already cut into, left when
/// something called the player away, is finished first.
HitAble* NextTree(Camp& c) {
  HitAble* best = nullptr;
  float bestOff = 1e9f;
  for (Object* tree : c.hub->Env->FindChild("Camp/ChoppableTrees")->Children()) {
    auto* hit = tree->GetComponent<HitAble>();
    if (!hit || hit->isFalling || !hit->meshRenderer->Enabled()) continue;
    float off = std::abs(std::remainder(BearingOf(tree->transform.Position()) - c.l.gateAngle, 360.0f));
    if (hit->currentHits == 0) off += 360;
    if (off < bestOff) bestOff = off, best = hit;
  }
  return best;
}
}  // namespace

/// Walks up to the next tree, fells it with the axe and picks up what it dropped.
Routine FellAndGather(Camp& c, const char* shotName, bool* ok) {
  *ok = false;
  HitAble* hit = NextTree(c);
  if (!hit) {
    c.d.Fail("no standing tree to chop");
    co_return;
  }
  Object& tree = hit->Owner();
  const glm::vec3 trunk = tree.transform.Position();
  const glm::vec3 out = glm::normalize(glm::vec3(trunk.x, 0, trunk.z));
  co_await c.d.StartRoutine(GoOutTo(c, BearingOf(trunk), c.l.fenceRadius + 4));
  co_await c.d.StartRoutine(FendOffWolves(c.d, c.walker, c.hub, 8));
  co_await c.d.StartRoutine(WalkTo(c.d, c.walker, trunk + out * 1.2f, 0.25f));
  co_await c.d.StartRoutine(Face(c.d, c.walker, trunk));
  co_await c.d.StartRoutine(LevelView(c.d, c.walker));
  if (breakOff) co_return;
  if (FlatDistance(c.At(), trunk) > 1.5f) {
    c.d.Fail("could not get within an arm's length of " + tree.Name());
    co_return;
  }
  co_await c.d.StartRoutine(RaiseAxe(c));
  for (int swing = 0; swing < 8 && !hit->isFalling && hit->meshRenderer->Enabled(); ++swing) {
    // A hen or a wolf may have jostled the player off the trunk between swings.
    if (FlatDistance(c.At(), trunk) > 1.4f) co_await c.d.StartRoutine(WalkTo(c.d, c.walker, trunk + out * 1.2f, 0.25f));
    co_await c.d.StartRoutine(Face(c.d, c.walker, trunk));
    // Logs taken into hand over the axe hide the attack button: the axe
    // button brings the axe back (a second tap when the first lowered it).
    for (int tap = 0; tap < 2 && !c.hub->AttackButton->ActiveInHierarchy(); ++tap) {
      co_await c.d.StartRoutine(c.d.Tap(ShareOf(c.d, *c.hub->AxeToggleBtn)));
      co_await Seconds(1.2);
    }
    co_await c.d.StartRoutine(c.d.Tap(ShareOf(c.d, *c.hub->AttackButton)));
    co_await Seconds(1.2);
  }
  if (!hit->isFalling && hit->meshRenderer->Enabled()) {
    c.d.Shot("tree-stands");
    c.d.Fail(fmt::format("the axe did not fell {}: {} of {} hits told, {:.1f} m from its trunk", tree.Name(),
                         hit->currentHits, hit->HitsToKill, FlatDistance(c.At(), trunk)));
    co_return;
  }
  co_await Seconds(0.6);
  if (shotName) c.d.Shot(shotName);
  co_await Seconds(2.6);
  // Every log that fell near, nearest first; one out of reach is left lying.
  std::vector<Object*> lying;
  for (int tries = 0; tries < 8; ++tries) {
    Object* log = nullptr;
    for (Object* root : c.d.GetWorld().Roots())
      if (root->Name() == "LogPickup (Clone)" && FlatDistance(root->transform.Position(), trunk) < 7 &&
          std::find(lying.begin(), lying.end(), root) == lying.end() &&
          (!log || FlatDistance(root->transform.Position(), c.At()) < FlatDistance(log->transform.Position(), c.At())))
        log = root;
    if (!log || breakOff) break;
    co_await c.d.StartRoutine(FendOffWolves(c.d, c.walker, c.hub, 8));
    bool picked = false;
    co_await c.d.StartRoutine(PickUp(c, log, &picked));
    if (!picked) lying.push_back(log);
  }
  co_await c.d.StartRoutine(LevelView(c.d, c.walker));
  *ok = true;
}

Routine FeedFire(Camp& c, int level, float progress, bool* ok) {
  *ok = false;
  CampFire& campFire = *c.hub->CampFire;
  co_await c.d.StartRoutine(GoIn(c));
  const glm::vec3 fire = campFire.Owner().transform.Position();
  co_await c.d.StartRoutine(WalkTo(c.d, c.walker, fire, 2.1f));
  co_await c.d.StartRoutine(Face(c.d, c.walker, fire));
  if (!c.hub->pf->HandLog->ActiveSelf() && c.hub->LogToggleBtn->ActiveInHierarchy()) {
    co_await c.d.StartRoutine(c.d.Tap(ShareOf(c.d, *c.hub->LogToggleBtn)));
    co_await Seconds(1.2);
  }
  bool offered = false;
  std::function<bool()> button = [&c] { return c.hub->PutInFireBtn->ActiveInHierarchy(); };
  co_await c.d.StartRoutine(TiltUntil(c.d, button, 90, 0.004f, &offered));
  if (!offered) {
    c.d.Say("the put-in-fire button never showed at the fire");
    co_await c.d.StartRoutine(LevelView(c.d, c.walker));
    co_return;
  }
  c.d.Shot("at-the-fire");
  const int before = campFire.currentLevel;
  auto short_ = [&] { return campFire.currentLevel < level || campFire.CurrentProgression < progress; };
  for (int log = 0; log < 40 && short_() && c.hub->TotalLogsInInventory > 0 && button(); ++log) {
    co_await c.d.StartRoutine(c.d.Tap(ShareOf(c.d, *c.hub->PutInFireBtn)));
    co_await Seconds(0.5);
  }
  co_await Seconds(1.5);
  if (campFire.currentLevel > before) c.d.Shot(fmt::format("fire-level-{}", campFire.currentLevel));
  co_await c.d.StartRoutine(LevelView(c.d, c.walker));
  *ok = !short_();
}

namespace {
/// The panel's round button with the close icon.
Object* CloseButton(const Object& panel) {
  for (IconImage* glyph : panel.GetComponentsInChildren<IconImage>())
    if (glyph->icon == Icon::Close)
      for (Object* o = &glyph->Owner(); o; o = o->Parent())
        if (o->GetComponent<Button>()) return o;
  return nullptr;
}

/// Up to the table and open it with the use button.
Routine OpenTable(Camp& c, bool* open) {
  *open = false;
  Object* table = c.hub->levelManager->CraftingTable.Get();
  const glm::vec3 at = table->transform.Position();
  co_await c.d.StartRoutine(GoInsideTo(c, at, 2.2f));
  co_await c.d.StartRoutine(Face(c.d, c.walker, at));
  co_await c.d.StartRoutine(LevelView(c.d, c.walker));
  bool offered = false;
  std::function<bool()> offers = [&c, table] { return c.Offers(table); };
  co_await c.d.StartRoutine(TiltUntil(c.d, offers, 90, 0.004f, &offered));
  if (!offered) {
    c.d.Say("the use button never offered the crafting table");
    co_return;
  }
  co_await c.d.StartRoutine(c.d.Tap(ShareOf(c.d, *c.hub->InteractButton)));
  std::function<bool()> panelOpen = [&c] { return c.hub->CraftingPanal->ActiveInHierarchy(); };
  co_await c.d.StartRoutine(c.d.WaitFor(panelOpen, 2, open));
  co_await Seconds(0.5);
}
}  // namespace

Routine CraftAtTable(Camp& c, int recipe, const char* shot, bool* crafted) {
  *crafted = false;
  GameManager& hub = *c.hub;
  const auto index = static_cast<size_t>(recipe);
  for (int opening = 0; opening < 2; ++opening) {
    bool open = hub.CraftingPanal->ActiveInHierarchy();
    if (!open) co_await c.d.StartRoutine(OpenTable(c, &open));
    if (!open && breakOff) co_return;  // called away on the way to the table
    if (!open) {
      // Jostled off the table by a wolf or a hen: see it off, and once more.
      co_await c.d.StartRoutine(FendOffWolves(c.d, c.walker, c.hub, 4));
      co_await c.d.StartRoutine(OpenTable(c, &open));
      if (!open && breakOff) co_return;
    }
    if (!open) {
      c.d.Fail("the crafting panel did not open");
      co_return;
    }
    if (hub.ItemsButtons[index]->interactable) break;
    Object* close = CloseButton(*hub.CraftingPanal);
    if (!close || opening == 1) {
      c.d.Fail(fmt::format("recipe {} is locked at the table", recipe));
      co_return;
    }
    co_await c.d.StartRoutine(c.d.Tap(ShareOf(c.d, *close)));
    co_await Seconds(0.5);
  }
  const int wood = hub.WoodInCrafting, metal = hub.IronInCrafting;
  co_await c.d.StartRoutine(c.d.Tap(ShareOf(c.d, hub.ItemsButtons[index]->Owner())));
  co_await Seconds(0.4);
  if (shot) c.d.Shot(shot);
  co_await c.d.StartRoutine(c.d.Tap(ShareOf(c.d, *hub.CraftButton)));
  co_await Seconds(1.0);
  if (hub.CraftingPanal->ActiveInHierarchy())
    if (Object* close = CloseButton(*hub.CraftingPanal)) {
      co_await c.d.StartRoutine(c.d.Tap(ShareOf(c.d, *close)));
      co_await Seconds(0.4);
    }
  co_await c.d.StartRoutine(LevelView(c.d, c.walker));
  *crafted = hub.RequiredWood + hub.RequiredMetal > 0 && hub.TotalLogsInInventory <= wood - hub.RequiredWood &&
             hub.GetBagItemCount() <= metal - hub.RequiredMetal;
}

/// The metal pieces about the table, nearest first, picked into the bag one by one.
Routine GatherMetal(Camp& c, int wanted, bool* ok) {
  *ok = false;
  const glm::vec3 table = c.hub->levelManager->CraftingTable->transform.Position();
  const int before = c.hub->GetBagItemCount();
  std::vector<Object*> lying;
  for (int tries = 0; tries < 2 * wanted + 2 && c.hub->GetBagItemCount() < before + wanted; ++tries) {
    Object* piece = nullptr;
    for (Object* o : c.hub->Env->FindChild("Camp")->Children())
      if (o->tag == "Metal" && o->ActiveInHierarchy() && FlatDistance(o->transform.Position(), table) < 7 &&
          std::find(lying.begin(), lying.end(), o) == lying.end() &&
          (!piece || FlatDistance(o->transform.Position(), c.At()) < FlatDistance(piece->transform.Position(), c.At())))
        piece = o;
    if (!piece) break;
    co_await c.d.StartRoutine(LevelView(c.d, c.walker));
    co_await c.d.StartRoutine(GoInsideTo(c, piece->transform.Position(), 1.6f));
    bool picked = false;
    co_await c.d.StartRoutine(PickUp(c, piece, &picked));
    if (!picked) lying.push_back(piece);
  }
  co_await c.d.StartRoutine(LevelView(c.d, c.walker));
  *ok = c.hub->GetBagItemCount() >= before + wanted;
  if (!*ok) c.d.Fail(fmt::format("picked {} of {} metal pieces", c.hub->GetBagItemCount() - before, wanted));
}

Ai* NearestPrey(World& world, glm::vec3 from) {
  Ai* best = nullptr;
  for (Ai* ai : world.FindObjectsOfType<Ai>())
    if (!ai->isDead && ai->aiType != AIType::Wolf &&
        (!best ||
         FlatDistance(from, ai->GetTransform().Position()) < FlatDistance(from, best->GetTransform().Position())))
      best = ai;
  return best;
}

Routine GoTo(Camp& c, glm::vec3 target, float near) {
  const bool inside = glm::length(glm::vec2(target.x, target.z)) < c.l.fenceRadius - 0.5f;
  if (inside) {
    co_await c.d.StartRoutine(GoInsideTo(c, target, near));
  } else {
    const float radius = glm::length(glm::vec2(target.x, target.z));
    if (c.Inside() || radius < c.l.fenceRadius + 4)
      co_await c.d.StartRoutine(GoOutTo(c, BearingOf(target), c.l.fenceRadius + 4));
    co_await c.d.StartRoutine(WalkTo(c.d, c.walker, target, near));
  }
}

bool LampOn(const GameManager& hub) {
  const Object* lamp = hub.pf->HandWithFlashLight->FindChild("Pivot/Lamp");
  return lamp && lamp->ActiveSelf();
}

Routine Expect(Driver& d, bool holds, const char* what, bool* ok) {
  *ok = holds;
  if (!holds) d.Fail(what);
  co_return;
}

Routine FirstDayTutorial(Camp& c, int logsAfter, bool* ok) {
  Driver& d = c.d;
  GameManager* hub = c.hub;
  *ok = false;
  co_await Seconds(1.5);
  d.Shot("tutorial-chop");
  co_await d.StartRoutine(Expect(d, c.Arrow(0), "no arrow showed the trees to chop", ok));
  if (!*ok) co_return;

  // Five logs bring the fire to level 2; a tree drops three.
  for (int tree = 0; tree < 4 && hub->TotalLogsInInventory < 5; ++tree) {
    co_await d.StartRoutine(FellAndGather(c, tree == 0 ? "first-tree-down" : "another-tree-down", ok));
    if (!*ok) co_return;
  }
  d.Shot("logs-gathered");
  co_await d.StartRoutine(Expect(d, hub->TotalLogsInInventory >= 5 && c.Arrow(1),
                                 "gathered too few logs, or no arrow showed the fire", ok));
  if (!*ok) co_return;
  co_await d.StartRoutine(FeedFire(c, 2, 0, ok));
  if (!*ok) {
    d.Fail(fmt::format("the fire stayed at level {}", hub->CampFire->currentLevel));
    co_return;
  }
  co_await d.StartRoutine(
      Expect(d, hub->CraftingTutorial && c.Arrow(2), "level 2 did not lead on to the crafting table", ok));
  if (!*ok) co_return;

  // The first try at the table tells what the axe needs and sends the player back to the trees.
  bool crafted = false;
  co_await d.StartRoutine(CraftAtTable(c, 4, "crafting-the-good-axe", &crafted));
  if (d.Finished()) co_return;
  if (hub->pf->axe != hub->pf->Axes[1]) {
    d.Shot("table-says-what-it-needs");
    co_await d.StartRoutine(Expect(d, c.Arrow(3), "no arrow sent the player back to the trees", ok));
    if (!*ok) co_return;
    // The third log picked up shows the way to the metal; a log out of reach means another tree.
    for (int tree = 0; tree < 3 && !c.Arrow(4); ++tree) {
      co_await d.StartRoutine(FellAndGather(c, tree == 0 ? "tree-for-the-axe" : "one-more-tree", ok));
      if (!*ok) co_return;
    }
    co_await d.StartRoutine(Expect(d, c.Arrow(4), "no arrow showed the metal pieces", ok));
    if (!*ok) co_return;
    // One piece more than the axe needs, so the bag still holds one to find again.
    co_await d.StartRoutine(GatherMetal(c, 3, ok));
    if (!*ok) co_return;
    d.Shot("metal-in-the-bag");
    co_await d.StartRoutine(Expect(d, c.Arrow(5), "no arrow led back to the table", ok));
    if (!*ok) co_return;
    for (int tree = 0; tree < 4 && hub->TotalLogsInInventory < logsAfter + 1; ++tree) {
      co_await d.StartRoutine(FellAndGather(c, "wood-for-the-night", ok));
      if (!*ok) co_return;
    }
    co_await d.StartRoutine(CraftAtTable(c, 4, "crafting-the-good-axe", &crafted));
    if (d.Finished()) co_return;
  }
  *ok = hub->pf->axe == hub->pf->Axes[1];
  if (!*ok) d.Fail("the good axe was not crafted");
}
}  // namespace emberwood::autoplay
