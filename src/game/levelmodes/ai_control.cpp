/*
 * Moves a person through the checkpoint frame by frame and handles their death. Call sends them to
 * endPoint, where Reached makes them the level's CurrentAi and shows the decision button;
 * FollowTarget then hands their movement to an escort. Following takes precedence over walking to
 * a point, and isdead ends both and blocks later orders. Diewithgun settles the level's counts and
 * despawns the body, while Die only makes it fall.
 */
#include "game/levelmodes/ai_control.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/level_handler.h"
#include "game/levelmodes/rules_setter.h"

using namespace ember;

namespace {

constexpr float kArrived = 0.05f;  // m

void Show(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

// Yaw in degrees from +Z towards +X: direction (1, 0, 0) gives 90 and (0, 0, 1) gives 0. Height is
// ignored.
float YawOf(const glm::vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

void AiControl::Start() {
  for (auto& piece : Body)
    if (piece) piece->material = IsInfected ? InfectedMaterial : SafeMaterial;
  if (!RandomClothmaterial.empty()) {
    // Range leaves out its upper bound, so the index stays inside the list. One pick serves all
    // the pieces, which keeps the clothing uniform.
    const auto& pick = RandomClothmaterial[static_cast<size_t>(
        GetWorld().random.Range(0, static_cast<int>(RandomClothmaterial.size())))];
    for (auto& piece : Cloth)
      if (piece) piece->material = pick;
  }
  if (startPoint) GetTransform().SetPosition(startPoint->transform.Position());
  // Has to come before Idle, which sets the walk flag through Anim.
  Anim = GetComponent<Animator>();
  Idle();
  // In line from the first frame: looking up the road at the checkpoint.
  glm::vec3 look;
  if (StandingFacing(look)) GetTransform().SetRotation(EulerToQuat({0, YawOf(look), 0}));
}

void AiControl::Update() {
  if (isdead) return;
  const float dt = GetWorld().time.deltaTime;
  if (isFollowing && followTarget) {
    const glm::vec3 target = followTarget->transform.Position();
    if (glm::distance(GetTransform().Position(), target) > InteractionRange) {
      if (Anim) Anim->SetBool("Walk", true);
      WalkToward(target, dt);
      return;
    }
    // Close enough to the escort: there is no return here, so the person still turns to face them
    // below.
    Idle();
  } else if (isMoving && targetPoint) {
    const glm::vec3 target = targetPoint->transform.Position();
    if (Anim) Anim->SetBool("Walk", true);
    WalkToward(target, dt);
    // Measured again after the step, so arrival is noticed in the same frame.
    if (glm::distance(GetTransform().Position(), target) < kArrived) Reached();
    return;
  }
  glm::vec3 look;
  if (StandingFacing(look)) TurnToward(look, dt);
}

void AiControl::WalkToward(const glm::vec3& point, float dt) {
  const glm::vec3 here = GetTransform().Position();
  const glm::vec3 to = point - here;
  const float distance = glm::length(to);
  // Capped at the distance left, so a step cannot overshoot and swing back and forth round the
  // point. At 3 m/s and 0.02 s a full step is 0.06 m; with 0.04 m to go it is 0.04 m.
  const float step = std::min(moveSpeed * dt, distance);
  // At zero distance the division has no meaning, so the position is left alone.
  if (distance > 0) GetTransform().SetPosition(here + to / distance * step);
  TurnToward(to, dt);
}

/// Turns about the vertical axis only, at TurnSpeed, towards `direction`.
void AiControl::TurnToward(const glm::vec3& direction, float dt) {
  // A direction with almost no horizontal part has no usable yaw, so the present facing is kept.
  if (direction.x * direction.x + direction.z * direction.z < 1e-6f) return;
  const glm::vec3 forward = GetTransform().Forward();
  const float now = YawOf(forward), wanted = YawOf(direction);
  // Brings the difference into -180 to 180, so the turn takes the shorter way: from 170 to -170
  // the raw -340 becomes 20.
  const float error = std::remainder(wanted - now, 360.0f);
  // At 300 degrees a second and a frame of 0.02 s, the turn is at most 6 degrees.
  const float step = std::clamp(error, -TurnSpeed * dt, TurnSpeed * dt);
  GetTransform().SetRotation(EulerToQuat({0, now + step, 0}));
}

/// Who a standing person looks at: the escort they wait for, else the
/// player behind the desk.
bool AiControl::StandingFacing(glm::vec3& direction) const {
  const glm::vec3 here = GetTransform().Position();
  if (isFollowing && followTarget) {
    direction = followTarget->transform.Position() - here;
    return true;
  }
  GameManager* hub = GameManager::Instance.Get();
  if (!hub || !hub->Playerpos) return false;
  direction = hub->Playerpos->transform.Position() - here;
  return true;
}

void AiControl::Idle() {
  if (Anim) Anim->SetBool("Walk", false);
}

void AiControl::Reached() {
  isMoving = false;
  Idle();
  // Only a walk begun by Call goes on to the decision.
  if (targetPoint != endPoint || !isGoingToEndPoint) return;
  isGoingToEndPoint = false;
  GameManager& hub = *GameManager::Instance;
  if (hub.CLevel) {
    hub.CLevel->CurrentAi = Ref<AiControl>(this);
    if (hub.CLevel->LevelNo == 2) hub.CLevel->aftercall();
  }
  Show(hub.DecisionBtn, true);
  Log::Info("Reached endPoint via Call() ✅");
}

void AiControl::Call() {
  // Someone already following an escort cannot be called back to the checkpoint.
  if (isdead || !endPoint || isFollowing) return;
  targetPoint = endPoint;
  isMoving = true;
  isGoingToEndPoint = true;
}

void AiControl::FollowTarget(Ref<Object> target) {
  if (isdead || !target) return;
  followTarget = target;
  isFollowing = true;
  isMoving = false;
  isGoingToEndPoint = false;
}

void AiControl::StopFollowing() {
  if (isdead) return;
  isFollowing = false;
  followTarget = {};
  Idle();
}

void AiControl::DmgAi(float dmg) {
  if (isdead) return;
  Currenthealth -= dmg;
  if (Currenthealth <= 0) Diewithgun();
}

/// Shot by the player: counted as examined, and judged as a kill, but a
/// healthy person shot costs no coins (unlike a wrong decision).
void AiControl::Diewithgun() {
  if (isdead) return;
  // Sets isdead first, so further damage returns early and cannot count this death twice.
  FallDown();
  shot_ = true;
  GameManager& hub = *GameManager::Instance;
  if (LevelHandler* level = hub.CLevel.Get()) {
    auto& queue = level->Ais;
    const auto at = std::find(queue.begin(), queue.end(), Ref<AiControl>(this));
    if (at != queue.end()) {
      // Taken out at once, so when Decide later searches the queue for this person it finds
      // nothing to erase. The call button returns only if someone is left to call.
      queue.erase(at);
      if (!queue.empty()) Show(hub.CallBtn, true);
    }
    // A decision has already counted this person, so only the despawn remains.
    if (Judged) {
      StartRoutine(Despawn());
      return;
    }
    // Makes a later Decide about this person return before it counts anything.
    Judged = true;
    Show(hub.AchivementPnl, true);
    if (IsInfected) {
      Show(hub.killedInfected, true);
      if (level->Rules) level->Rules->IncreaseKill();
    } else {
      Show(hub.Killedwrong, true);
      level->WrongSurvivorCheck();
    }
    // Right or wrong, the shot adds one to the people examined, which can complete levels 2 and 3.
    level->SurvivorChecker();
    if (level->Rules) level->Rules->IncreaseSurvivorCheck();
  }
  StartRoutine(Despawn());
}

Routine AiControl::Despawn() {
  co_await Seconds(5);
  // Clears the result marks along with the body, since this path does not go through
  // AchivementChecker and its timer.
  if (GameManager::Instance) GameManager::Instance->resetAchivement();
  Owner().SetActive(false);
}

/// Executed at the end of the kill path: nothing is counted.
void AiControl::Die() {
  if (isdead) return;
  FallDown();
}

void AiControl::FallDown() {
  if (Collider* body = GetComponent<Collider>()) body->SetEnabled(false);
  isMoving = false;
  isGoingToEndPoint = false;
  isFollowing = false;
  followTarget = {};
  // Update tests this before anything else, so the targetPoint left over is not walked to.
  isdead = true;
  if (Anim) {
    Anim->SetBool("Walk", false);
    Anim->SetBool("dead", true);
  }
  Log::Info("{} is now dead ❌", Owner().Name());
}
