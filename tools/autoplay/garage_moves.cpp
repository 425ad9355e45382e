/*
 * Plays the first two steps of a garage job by touch: it enters the level, then walks two legs,
 * waiting after each for the level's objective count to catch up. The result travels through the
 * caller's `ok`, which has to be read after each wait before going on.
 */
#include "tools/autoplay/garage_moves.h"

#include <fmt/format.h>

#include "game/gameplay/game_manager.h"
#include "game/levelmodes/game_level.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
using namespace ember;

glm::vec3 Of(World& world, const char* name) {
  Object* o = world.Find(name);
  return o ? o->transform.Position() : glm::vec3(0);
}

Routine WaitStep(Driver& d, GameLevel* level, int step, float seconds, bool* ok) {
  // At least, not exactly: a count already at 2 satisfies a wait for step 1.
  co_await d.StartRoutine(d.WaitFor([level, step] { return level->ObjectiveCount >= step; }, seconds, ok));
  if (!*ok) d.Fail(fmt::format("the job stayed at step {} (waiting for {})", level->ObjectiveCount, step));
}

Routine WalkUpToTheCar(Driver& d, int job, GameLevel** level, kits::FirstPersonController** walker, bool* ok) {
  World& world = d.GetWorld();
  co_await d.StartRoutine(IntoLevel(d, job, ok));
  if (!*ok) co_return;
  co_await Seconds(1.5f);
  d.Shot("road");
  GameManager* hub = GameManager::Instance.Get();
  *level = hub ? hub->CurreentLevel.Get() : nullptr;
  *walker = world.FindObjectOfType<kits::FirstPersonController>();
  // Both out pointers are written before this check, so after a failure they may be null or belong
  // to another job.
  if (!*level || !*walker || (*level)->LevelNo != job) {
    *ok = false;
    d.Fail(fmt::format("no garage job {} or player", job));
    co_return;
  }
  const float y = (*walker)->Owner().transform.Position().y;
  const std::string zone = fmt::format("Level{}/Zones/PathZone", job);
  const glm::vec3 path = Of(world, zone.c_str());
  // WalkTo reports no result and may stop short when stuck, so the wait after it decides whether
  // the leg worked.
  co_await d.StartRoutine(WalkTo(d, *walker, {path.x, y, path.z}, 0.5f));
  co_await d.StartRoutine(WaitStep(d, *level, 1, 3, ok));
  if (!*ok) co_return;
  // Into the zone round the car, just past its edge by the car's right flank.
  co_await d.StartRoutine(WalkTo(d, *walker, {21.0f, y, 1.4f}, 0.5f));
  co_await d.StartRoutine(WaitStep(d, *level, 2, 3, ok));
}

}  // namespace emberwood::autoplay
