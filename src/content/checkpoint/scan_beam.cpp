/*
 * Each frame a ray from the eye checks whether the view rests on the level's current person; after
 * an unbroken `sweepSeconds` that person is remembered as scanned and the level or the game
 * manager is told the result.
 */
#include "content/checkpoint/scan_beam.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/ai_control.h"
#include "game/levelmodes/cloth_scaner.h"
#include "game/levelmodes/level_handler.h"

namespace ember::checkpoint {

void ScanBeam::Update() {
  GameManager* hub = GameManager::Instance.Get();
  LevelHandler* level = hub ? hub->CLevel.Get() : nullptr;
  AiControl* person = level ? level->CurrentAi.Get() : nullptr;
  if (!scanner || !scanner->InUse() || !eye || !person || person->IsDead() || person == scanned_) {
    aimed_ = 0;
    return;
  }
  const Transform& view = eye->Owner().transform;
  const auto hit = Physics::Raycast(GetWorld(), view.Position(), view.Forward(), reach);
  // A miss, or someone else standing in the way, sets the count back to zero, so short glances do
  // not add up.
  if (!hit || hit->collider->Owner().GetComponentInParent<AiControl>() != person) {
    aimed_ = 0;
    return;
  }
  aimed_ += GetWorld().time.deltaTime;
  if (aimed_ < sweepSeconds) return;
  scanned_ = person;
  aimed_ = 0;
  if (person->IsInfected) {
    if (level->LevelNo == 2) level->PlayInfection();
  } else if (person->HalfInfected) {
    level->PlayHalfInfectedscan();
  } else {
    hub->NoInfectiont();
  }
  if (level->LevelNo == 2) level->afterScanning();
}

}  // namespace ember::checkpoint
