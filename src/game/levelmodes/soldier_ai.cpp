/*
 * Leads a judged person away: SoldierAi creates an escort from its template and hands it a path
 * and the person, then the escort's Mover walks the points frame by frame and releases the person
 * at the last one. MovePath and myai must be set before StartMoving, which uses both.
 */
#include "game/levelmodes/soldier_ai.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "game/levelmodes/ai_control.h"

using namespace ember;

void SoldierAi::GoOnKillPath() { SendEscort(KillPath); }
void SoldierAi::GoOnSavePath() { SendEscort(SavePath); }

void SoldierAi::SendEscort(const std::vector<Ref<Object>>& path) {
  Object& escort = GetWorld().Instantiate(Assistent);
  escort.SetActive(true);
  if (Mover* mover = escort.GetComponent<Mover>()) {
    mover->MovePath = path;
    mover->myai = MyAi;
    mover->StartMoving();
  }
}

void Mover::StartMoving() {
  if (MovePath.empty()) return;
  if (myai) myai->FollowTarget(Ref<Object>(Owner()));
  if (MovePath[0]) GetTransform().SetPosition(MovePath[0]->transform.Position());
  // The escort already stands on point 0, so the walk heads for point 1.
  currentIndex = 1;
  isMoving = true;
}

/// A path of one point leaves the escort standing there, with the person
/// still following him.
void Mover::Update() {
  if (!isMoving || currentIndex >= static_cast<int>(MovePath.size())) return;
  const Ref<Object>& point = MovePath[static_cast<size_t>(currentIndex)];
  if (!point) return;
  const glm::vec3 here = GetTransform().Position();
  const glm::vec3 to = point->transform.Position() - here;
  const float distance = glm::length(to);
  if (distance > 0) {
    // The step is capped at the distance left, so the escort cannot overshoot: at 2 m/s a 0.1 s
    // frame moves him 0.2 m, or 0.05 m if only that remains.
    GetTransform().SetPosition(here + to / distance * std::min(moveSpeed * GetWorld().time.deltaTime, distance));
    // Yaw is measured from +Z, so walking along +X gives 90 degrees. A purely vertical step has no
    // heading and keeps the old one.
    if (to.x != 0 || to.z != 0) GetTransform().SetRotation(EulerToQuat({0, glm::degrees(std::atan2(to.x, to.z)), 0}));
  }
  if (glm::distance(GetTransform().Position(), point->transform.Position()) >= 0.05f) return;
  if (++currentIndex < static_cast<int>(MovePath.size())) return;
  if (myai) myai->StopFollowing();
  isMoving = false;
}
