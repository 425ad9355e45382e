// Walks out of the camp through the gate to the nearest choppable tree, raises
// the axe, fells the tree with the attack button and picks up one of its logs.
#include <cmath>

#include "content/forest/plan.h"
#include "engine/core/world.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/hit_able.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

Routine Chop(Driver& d) {
  World& world = d.GetWorld();
  auto* walker = world.FindObjectOfType<kits::FirstPersonController>();
  GameManager* hub = GameManager::Instance.Get();
  Object* trees = hub && hub->Env ? hub->Env->FindChild("Camp/ChoppableTrees") : nullptr;
  if (!walker || !hub || !hub->pf || !trees || trees->Children().empty()) {
    d.Fail("no player, hub or choppable trees in the scene");
    co_return;
  }
  co_await d.StartRoutine(WatchOpening(d));
  const forest::Landmarks& l = forest::DefaultPlan().landmarks;
  // The tree nearest the gate, by bearing.
  Object* tree = nullptr;
  float best = 360;
  for (Object* candidate : trees->Children()) {
    const glm::vec3 p = candidate->transform.Position();
    const float off = std::abs(std::remainder(glm::degrees(std::atan2(p.x, p.z)) - l.gateAngle, 360.0f));
    if (off < best) best = off, tree = candidate;
  }
  const glm::vec3 trunk = tree->transform.Position();
  const float treeBearing = glm::degrees(std::atan2(trunk.x, trunk.z));
  const glm::vec3 out = glm::normalize(glm::vec3(trunk.x, 0, trunk.z));
  d.Shot("spawn");

  // Out through the gate, round the outside of the tree ring, and up to the trunk.
  co_await d.StartRoutine(WalkTo(d, walker, OnBearing(l.gateAngle, l.fenceRadius - 2), 0.6f));
  co_await d.StartRoutine(WalkTo(d, walker, OnBearing(l.gateAngle, l.fenceRadius + 3.5f), 0.6f));
  co_await d.StartRoutine(WalkTo(d, walker, OnBearing(treeBearing, l.fenceRadius + 4), 0.6f));
  co_await d.StartRoutine(WalkTo(d, walker, trunk + out * 1.2f, 0.25f));
  co_await d.StartRoutine(Face(d, walker, trunk));
  if (FlatDistance(walker->Owner().transform.Position(), trunk) > 1.5f) {
    d.Fail("could not get within an arm's length of " + tree->Name());
    co_return;
  }
  if (!hub->pf->axe->ActiveSelf()) {
    co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->AxeToggleBtn)));
    co_await Seconds(1.2);
  }
  d.Shot("at-the-tree");
  HitAble* hit = tree->GetComponent<HitAble>();
  for (int swing = 0; swing < 6 && hit->currentHits < hit->HitsToKill; ++swing) {
    co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->AttackButton)));
    co_await Seconds(0.3);
    if (swing == 0) d.Shot("swing");
    co_await Seconds(0.9);
  }
  if (!hit->isFalling && hit->currentHits < hit->HitsToKill) {
    d.Fail("the axe did not fell the tree");
    co_return;
  }
  co_await Seconds(0.8);
  d.Shot("falling");
  co_await Seconds(2.2);
  d.Shot("felled");

  // Walk to the nearest log and look down at it until the use button offers it.
  Object* log = NearestNamed(world, "LogPickup (Clone)", walker->Owner().transform.Position());
  if (!log) {
    d.Fail("the tree dropped no logs");
    co_return;
  }
  const int before = hub->TotalLogsInInventory;
  bool offered = false;
  co_await d.StartRoutine(LookDownAt(d, walker, log->transform.Position(), hub->InteractButton, &offered));
  if (!offered) {
    d.Fail("the use button never offered the log");
    co_return;
  }
  d.Shot("log-in-view");
  co_await d.StartRoutine(d.Tap(ShareOf(d, *hub->InteractButton)));
  co_await Seconds(1.0);
  d.Shot("picked");
  if (hub->TotalLogsInInventory > before)
    d.Succeed();
  else
    d.Fail("the log did not reach the bag");
}

const RegisterScript kChop({"chop", "forest", "walked out of the camp, felled a tree and picked up a log", 180, Chop,
                            "GamePlay"});

}  // namespace
}  // namespace emberwood::autoplay
