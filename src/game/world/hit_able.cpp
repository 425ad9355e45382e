/*
 * Counts the hits on a tree, fells it on the last one, drops its loot and restores it after a
 * delay. GetHit leads to FallTree, whose tween ends in Fallen, and Fallen schedules ResetObject.
 * currentHits stays at HitsToKill from the last hit until that reset, which is why the stump
 * ignores hits.
 */
#include "game/world/hit_able.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/ease.h"
#include "engine/animation/tweens.h"
#include "engine/core/world.h"

using ember::Tweens;

void HitAble::Start() {
  defaultRotation = MainObj->transform.LocalRotation();
  meshRenderer = MainObj->GetComponent<ember::MeshRenderer>();
  objCollider = GetComponent<ember::Collider>();
  // Needs the rotation, renderer and collider gathered above, so it has to come after them.
  ResetObject();
  playerTransform = GetWorld().FindWithTag("Player");
}

void HitAble::GetHit() {
  if (isFalling || currentHits >= HitsToKill) return;
  ++currentHits;
  Tweens::ShakePosition(*MainObj, 0.2f, 0.15f, 20, 90, true);
  StartRoutine(TempDisableCollider());
  if (currentHits >= HitsToKill) FallTree();
}

ember::Routine HitAble::TempDisableCollider() {
  objCollider->SetEnabled(false);
  co_await ember::Seconds(0.3);
  // After the last hit the collider stays off until ResetObject.
  if (currentHits < HitsToKill) objCollider->SetEnabled(true);
}

void HitAble::FallTree() {
  if (isFalling) return;
  isFalling = true;
  Tweens::ShakeRotation(*MainObj, 0.4f, 5, 10, 90, true);
  if (IntereactSound) IntereactSound->Play();
  glm::vec3 direction{0, 0, 1};
  if (playerTransform) {
    const glm::vec3 away = MainObj->transform.Position() - playerTransform->transform.Position();
    direction = glm::length(away) > 0.00001f ? glm::normalize(away) : glm::vec3(0);
  }
  float heading = 0;
  if (direction != glm::vec3(0)) {
    // Measured from +z towards +x: a tree 3 m along +x from the player gets 90, and one along -x
    // gives -90, which becomes 270.
    heading = glm::degrees(std::atan2(direction.x, direction.z));
    if (heading < 0) heading += 360;
  }
  // Turned to face away from the player and pitched forward, so the crown
  // falls away from whoever swung the axe, never onto them.
  Tweens::Rotate(*MainObj, glm::vec3(22, heading, 0), 2.5f)
      .SetEase(ember::Ease::InOutSine)
      .OnComplete([self = ember::Ref<HitAble>(this)] {
        // The tree may be destroyed during the 2.5 s fall, so the reference is checked first.
        if (HitAble* tree = self.Get()) tree->Fallen();
      });
}

void HitAble::Fallen() {
  SpawnLogsAndApples();
  meshRenderer->SetEnabled(false);
  objCollider->SetEnabled(false);
  WoodStampAfterBreaking->SetActive(true);
  Invoke(&HitAble::ResetObject, RespawnTimer);
  isFalling = false;
}

ember::Object& HitAble::Drop(const std::string& templateName, float height) {
  ember::Random& random = GetWorld().random;
  // Separate statements fix the order of the random draws, which C++ leaves open between function
  // arguments.
  const float x = random.Range(-0.3f, 0.3f);
  const float y = height + random.Range(0.0f, 0.2f);
  const float z = random.Range(-0.3f, 0.3f);
  const float yaw = random.Range(0.0f, 360.0f);
  const float roll = random.Range(-10.0f, 10.0f);
  ember::Object& piece = GetWorld().Instantiate(templateName);
  const ember::Transform& at = SpawnPos->transform;
  piece.transform.SetPositionAndRotation(at.Position() + glm::vec3(x, y, z),
                                         at.Rotation() * ember::EulerToQuat({0, yaw, roll}));
  return piece;
}

void HitAble::SpawnLogsAndApples() {
  // This case drops three logs whatever HitsToKill is, and neither iron nor apples.
  if (InCraftingTutorial()) {
    for (int i = 0; i < 3; ++i) Highlight(Drop(LogsToSpawn, 0.3f * i));
    HideCraftingArrow();
    return;
  }
  const bool tutorial = InTutorial();
  for (int i = 0; i < HitsToKill; ++i) {
    ember::Object& log = Drop(LogsToSpawn, 0.3f * i);
    if (tutorial) Highlight(log);
  }
  // With the default chance of 0.25 a draw of 0.2 drops a piece and 0.3 does not.
  if (!tutorial && !IronForSpawn.empty() && GetWorld().random.Value() < IronChance) Drop(IronForSpawn, 0.3f);
  for (int i = 0; i < 2; ++i) {
    ember::Object& apple = GetWorld().Instantiate(ApplesToSpawn);
    apple.transform.SetPositionAndRotation(SpawnPos->transform.Position(), SpawnPos->transform.Rotation());
  }
}

void HitAble::ResetObject() {
  currentHits = 0;
  isFalling = false;
  objCollider->SetEnabled(true);
  MainObj->transform.SetLocalRotation(defaultRotation);
  meshRenderer->SetEnabled(true);
  WoodStampAfterBreaking->SetActive(false);
}
