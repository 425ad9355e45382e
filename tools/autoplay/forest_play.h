#pragma once
#include <glm/glm.hpp>

#include "content/forest/plan.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "tools/autoplay/driver.h"

namespace ember::kits {
class FirstPersonController;
}
class Ai;
class GameManager;

// How a player gets about the forest camp, shared by the scripts that play
// the forest game from its start: round the fence and through the gate, up
// to a tree with the axe, down to what lies on the ground, at the fire and at
// the crafting table.
namespace emberwood::autoplay {

/// Bearing of a point from the camp's middle, in degrees from +z towards +x.
float BearingOf(glm::vec3 p);

/// The player, the hub and the camp, found once the game has started.
struct Camp {
  Driver& d;
  ember::kits::FirstPersonController* walker;
  GameManager* hub;
  const ember::forest::Landmarks& l;

  glm::vec3 At() const;
  bool Inside() const;
  bool Arrow(size_t i) const;
  /// What the use button would use now.
  const ember::Object* Aimed() const;
  bool Offers(const ember::Object* target) const;
};

/// Out of the gate when inside, then round the outside of the fence to the bearing.
ember::Routine GoOutTo(Camp& c, float bearing, float radius);
/// In through the gate when outside.
ember::Routine GoIn(Camp& c);
/// Inside the camp the way runs round the fire, clear of the benches, then
/// straight out to the target, so the props between them are walked round.
ember::Routine GoInsideTo(Camp& c, glm::vec3 target, float near);
/// Stands by a small thing on the ground, from the near side first and then
/// round it, looks down at it until the use button offers it, and taps.
ember::Routine PickUp(Camp& c, ember::Object* thing, bool* picked);
ember::Routine RaiseAxe(Camp& c);
/// Walks up to the next standing tree, fells it with the axe and picks up its
/// logs; `shotName` (may be null) names a picture of the fallen tree.
ember::Routine FellAndGather(Camp& c, const char* shotName, bool* ok);
/// At the fire with the logs in hand, a log at a time until it burns at
/// `level` with at least `progress` percent of it, or the logs run out.
ember::Routine FeedFire(Camp& c, int level, float progress, bool* ok);
/// The metal pieces about the table, nearest first, picked into the bag one by one.
ember::Routine GatherMetal(Camp& c, int wanted, bool* ok);
/// Opens the table with the use button, picks the recipe and presses craft;
/// `crafted` tells whether the stock went down. While the table's tutorial
/// runs, the first opening offers the axe alone: then it closes and opens again.
ember::Routine CraftAtTable(Camp& c, int recipe, const char* shot, bool* crafted);
/// The nearest living animal that does not bite back.
Ai* NearestPrey(ember::World& world, glm::vec3 from);
/// To a point inside or outside the fence, by the gate when it is on the other side.
ember::Routine GoTo(Camp& c, glm::vec3 target, float near);
/// The torch in hand is switched on.
bool LampOn(const GameManager& hub);
ember::Routine Expect(Driver& d, bool holds, const char* what, bool* ok);

/// The first day's tutorial from the end of the opening, as its arrows lead:
/// fell trees and pick up their logs, feed the fire to level 2, try the table,
/// fell another tree, gather the metal by the table and craft the good axe,
/// with at least `logsAfter` logs left over once it is made.
ember::Routine FirstDayTutorial(Camp& c, int logsAfter, bool* ok);

}  // namespace emberwood::autoplay
