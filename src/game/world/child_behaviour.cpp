/*
 * Runs an endless routine from each enabling, which waits a random time, plays one of two
 * timelines and puts the child back at SitPos.
 */
#include "game/world/child_behaviour.h"

#include "engine/animation/timeline.h"
#include "engine/core/world.h"

using namespace ember;

void ChildBehaviour::OnEnable() { StartRoutine(RandomBehaviourRoutine()); }

Routine ChildBehaviour::RandomBehaviourRoutine() {
  for (;;) {
    co_await Seconds(GetWorld().random.Range(minTimeToRandomAction, maxTimeToRandomAction));
    Ref<Timeline> action = GetWorld().random.Range(0.0f, 1.0f) > 0.5f ? DanceScene : RunAroundScene;
    isPerformingAction = true;
    if (action) action->Owner().SetActive(true);
    // Without a timeline the wait is zero and the child goes straight back to its seat.
    co_await Seconds(action ? action->Duration() : 0);
    if (action) action->Owner().SetActive(false);
    if (SitPos) {
      GetTransform().SetPosition(SitPos->transform.Position());
      GetTransform().SetRotation(SitPos->transform.Rotation());
    }
    isPerformingAction = false;
  }
}
