/*
 * Drives a monster by a choice of state in each Update, with routines for whatever is timed.
 * CanMove is off while it stands frozen, isReturning is on while it flees, and isOnCooldown holds
 * back the next bite. GoBack and TouchedWithLight set these flags and start the routines that lead
 * to its removal. cause_ records which of them did, because only a retreat from the safe area can
 * turn back into a hunt.
 */
#include "game/world/horror_ai.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"

using namespace ember;

namespace {

constexpr float kFreezeSeconds = 6;   // standing at the camp's edge, or stunned by light
constexpr float kRetreatSeconds = 6;  // running off before it is gone
constexpr float kBiteWindUp = 1;
constexpr float kRayLift = 3;    // the ground ray starts this far above the feet
constexpr float kSinkSpeed = 5;  // m/s down onto lower ground; up is at once
constexpr float kFootLift = 0.05f;

bool IsPartOf(const Object& part, const Object& whole) {
  for (const Object* o = &part; o; o = o->Parent())
    if (o == &whole) return true;
  return false;
}

/// Every monster there is, so that asking of a tree or a crate whether it is
/// one costs a few comparisons rather than a search of its components.
std::vector<const HorrorAI*>& Monsters() {
  static std::vector<const HorrorAI*> all;
  return all;
}

}  // namespace

HorrorAI::HorrorAI() { Monsters().push_back(this); }

HorrorAI::~HorrorAI() { std::erase(Monsters(), this); }

// Climbs from the part towards the root, comparing owners, and searches for the component only on
// a match. With no monster above the part the result is null.
HorrorAI* HorrorAI::Of(const Object& part) {
  for (const Object* o = &part; o; o = o->Parent())
    for (const HorrorAI* monster : Monsters())
      if (&monster->Owner() == o) return part.GetComponentInParent<HorrorAI>();
  return nullptr;
}

void HorrorAI::OnEnable() {
  GameManager* hub = GameManager::Instance.Get();
  if (hub && hub->pf) player = hub->pf->Owner();
  if (StartSound) ad->PlayOneShot(StartSound, 2);
}

void HorrorAI::Start() { SetAnimation("Idle"); }

void HorrorAI::ApplyAITypeSettings() {
  struct Tuning {
    float walk, run, reach, notice;
  };
  static constexpr Tuning kDeer{2, 4, 2, 12}, kWolf{3, 6, 1.5f, 15};
  const Tuning& t = aiType == AIType::Deer ? kDeer : kWolf;
  walkSpeed = t.walk;
  runSpeed = t.run;
  attackRange = t.reach;
  detectionRange = t.notice;
}

// Clearing all four first leaves just the requested state on. Flee copies isReturning as it is
// now, so callers change that flag before calling.
void HorrorAI::SetAnimation(std::string_view state) {
  if (!animator) return;
  for (const char* name : {"Idle", "Walk", "Run", "Attack"}) animator->SetBool(name, false);
  animator->SetBool(state, true);
  animator->SetBool("Flee", isReturning);
}

void HorrorAI::Update() {
  if (!player) return;
  const float d = glm::distance(GetTransform().Position(), player->transform.Position());
  // A frozen monster still bites a player who comes within reach.
  if (!CanMove) {
    if (d < attackRange && !isOnCooldown)
      StartRoutine(AttackRoutine());
    else
      SetAnimation("Idle");
  } else if (isReturning) {
    RunBackwards();
    const GameManager* hub = GameManager::Instance.Get();
    if (cause_ == Retreat::SafeArea && hub && hub->IsNight && !hub->IsSafe) {
      // The player left the camp in the dark: back on the hunt.
      isReturning = false;
      isOnCooldown = false;
      CanMove = true;
      cause_ = Retreat::None;
      RunTowards();
      // Ends the pending removal, whose timer would otherwise run on into the new hunt.
      StopRetreteRoutine();
    }
  } else if (!isOnCooldown) {
    // With the wolf's tuning it bites under 1.5 m, runs under 7.5, walks under 15 and idles beyond
    // that.
    if (d < attackRange) {
      StartRoutine(AttackRoutine());
    } else if (d < detectionRange * 0.5f) {
      RunTowards();
      StartApproachSound();
    } else if (d < detectionRange) {
      WalkTowards();
      StartApproachSound();
    } else {
      SetAnimation("Idle");
      ad->Stop();
    }
  }
  StickToGround();
}

// Started only when silent, so the breathing runs through instead of
// stuttering from its first sample every frame.
void HorrorAI::StartApproachSound() {
  if (!ad->IsPlaying()) ad->Play();
}

void HorrorAI::MoveTowards(const glm::vec3& target, float speed) {
  const glm::vec3 offset = target - GetTransform().Position();
  const float length = glm::length(offset);
  // Normalised in three dimensions and flattened afterwards, so a height difference slows the
  // approach: a target 3 m across and 4 m up gives 0.6 of the speed. A zero offset gives no
  // movement.
  const glm::vec3 u = length > 0.00001f ? offset / length : glm::vec3(0);
  const glm::vec3 flat(u.x, 0, u.z);
  FaceDirection(flat);
  GetTransform().Translate(flat * speed * GetWorld().time.deltaTime);
}

void HorrorAI::RunTowards() {
  SetAnimation("Run");
  MoveTowards(player->transform.Position(), runSpeed);
}

void HorrorAI::WalkTowards() {
  SetAnimation("Walk");
  MoveTowards(player->transform.Position(), walkSpeed);
}

void HorrorAI::RunBackwards() {
  SetAnimation("Run");
  const glm::vec3 offset = GetTransform().Position() - player->transform.Position();
  const float length = glm::length(offset);
  const glm::vec3 u = length > 0.00001f ? offset / length : glm::vec3(0);
  const glm::vec3 flat(u.x, 0, u.z);
  FaceDirection(flat);
  GetTransform().Translate(flat * runSpeed * GetWorld().time.deltaTime);
}

void HorrorAI::FaceDirection(const glm::vec3& direction) {
  Transform& t = GetTransform();
  // This is the squared length, so a direction shorter than 0.1 keeps the present heading.
  if (glm::dot(direction, direction) > 0.01f) t.LookAt(t.Position() + direction);
}

void HorrorAI::FacePlayer() {
  if (!player) return;
  glm::vec3 offset = player->transform.Position() - GetTransform().Position();
  // Levelled so that the body does not tilt towards a player standing higher or lower.
  offset.y = 0;
  FaceDirection(offset);
}

void HorrorAI::StickToGround() {
  Transform& t = GetTransform();
  glm::vec3 p = t.Position();
  const glm::vec3 origin = p + glm::vec3(0, kRayLift, 0);
  // The first hit that is not the monster's own body decides.
  const RaycastHit* ground = nullptr;
  const auto hits = Physics::RaycastAll(GetWorld(), origin, {0, -1, 0}, groundCheckDistance + 2, ~groundMask);
  for (const RaycastHit& hit : hits)
    if (!IsPartOf(hit.collider->Owner(), Owner())) {
      ground = &hit;
      break;
    }
  // When the first thing under the ray is on another layer, or nothing is hit, the height is kept
  // but raised to 0 if below it.
  if (ground && ground->collider->Owner().layer == Layers::Ground) {
    // With ground at 2 m the target is 2.05. From 1 m the monster snaps up at once; from 3 m, in a
    // 0.02 s frame, it sinks 0.1 to 2.9.
    const float target = glm::max(ground->point.y + kFootLift, 0.0f);
    if (p.y < target)
      p.y = target;
    else
      p.y = glm::max(target, p.y - kSinkSpeed * GetWorld().time.deltaTime);
  } else {
    p.y = glm::max(p.y, 0.0f);
  }
  t.SetPosition(p);
}

void HorrorAI::StopRetreteRoutine() {
  if (retreatRoutine) StopRoutine(retreatRoutine);
  retreatRoutine = {};
}

Routine HorrorAI::AttackRoutine() {
  isOnCooldown = true;
  FacePlayer();
  SetAnimation("Attack");
  co_await Seconds(kBiteWindUp);
  if (AttackSound) ad->PlayOneShot(AttackSound, 1);
  GameManager* hub = GameManager::Instance.Get();
  // The distance is measured again after the wind-up, so a player who got out of reach in that
  // second takes no damage.
  if (player && hub && glm::distance(GetTransform().Position(), player->transform.Position()) <= attackRange)
    hub->SetPlayerDamage(DmgPerHit);
  SetAnimation("Idle");
  co_await Seconds(attackCooldown);
  isOnCooldown = false;
}

// A call during a retreat is ignored, so the timer is not restarted. If nothing interrupts it, the
// monster stands for 6 s, flees for 6 s and is then removed.
void HorrorAI::GoBack() {
  if (isReturning) return;
  CanMove = false;
  FacePlayer();
  isReturning = true;
  cause_ = Retreat::SafeArea;
  isOnCooldown = false;
  StopRetreteRoutine();
  retreatRoutine = StartRoutine(DestroyAfterRetreat());
}

Routine HorrorAI::DestroyAfterRetreat() {
  co_await Seconds(kFreezeSeconds);
  CanMove = true;
  co_await Seconds(kRetreatSeconds);
  // Checked after the waits, since a retreat that was called off must not end in removal.
  if (isReturning) GetWorld().Destroy(Owner());
}

void HorrorAI::TouchedWithLight() {
  // This also cuts off a bite in progress, which can then no longer clear isOnCooldown, so the
  // flags are reset by hand below. Each new touch restarts the full 6 s stun.
  StopAllRoutines();
  retreatRoutine = {};
  CanMove = false;
  isReturning = false;
  isOnCooldown = false;
  cause_ = Retreat::None;
  StartRoutine(TouchedWithLightRoutine());
}

Routine HorrorAI::TouchedWithLightRoutine() {
  SetAnimation("Idle");
  co_await Seconds(kFreezeSeconds);
  // Set before SetAnimation so that Flee goes on; the Light cause keeps Update from resuming the
  // hunt.
  isReturning = true;
  cause_ = Retreat::Light;
  CanMove = true;
  SetAnimation("Run");
  retreatRoutine = StartRoutine(DestroyAfterLightRetreat());
}

// Runs off on top of the per-frame retreat, so a monster fleeing the light
// covers twice its run speed.
Routine HorrorAI::DestroyAfterLightRetreat() {
  for (float left = kRetreatSeconds; left > 0;) {
    RunBackwards();
    left -= GetWorld().time.deltaTime;
    if (left <= 0) break;
    co_await NextFrame();
  }
  GetWorld().Destroy(Owner());
}
