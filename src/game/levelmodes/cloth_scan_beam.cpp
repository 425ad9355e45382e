/*
 * Times how long the view rests on the level's current person and reports the result once the time
 * is full. Update measures each frame, Found passes the verdict to the level or the hub, and
 * ShowBar keeps the on-screen bar in step.
 */
#include "game/levelmodes/cloth_scan_beam.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/ai_control.h"
#include "game/levelmodes/level_handler.h"

using namespace ember;

namespace {

/// The person the player's view rests on, if any.
AiControl* Aimed(World& world, float reach) {
  Camera* view = Camera::Main(world);
  if (!view) return nullptr;
  const Transform& eye = view->Owner().transform;
  auto hit = Physics::Raycast(world, eye.Position(), eye.Forward(), reach);
  // The ray may strike a child's collider, so the person is sought up the hierarchy.
  return hit ? hit->collider->Owner().GetComponentInParent<AiControl>() : nullptr;
}

}  // namespace

void ClothScanBeam::Update() {
  GameManager* hub = GameManager::Instance.Get();
  LevelHandler* level = hub ? hub->CLevel.Get() : nullptr;
  AiControl* person = level ? level->CurrentAi.Get() : nullptr;
  const bool onPerson = person && !person->IsDead() && person != scanned_.Get() && Aimed(GetWorld(), reach) == person;
  if (!onPerson) {
    // Looking away for a single frame loses all progress.
    progress_ = 0;
    ShowBar(false);
    return;
  }
  progress_ += GetWorld().time.deltaTime;
  ShowBar(true);
  // With scanTime 1.5, 0.75 s on the person fills half the bar.
  if (hub->ScanFiller) hub->ScanFiller->fillAmount = std::clamp(progress_ / scanTime, 0.0f, 1.0f);
  if (progress_ < scanTime) return;
  // Stored before Found runs and kept through OnDisable, so showing the beam again does not reread
  // this person.
  scanned_ = Ref<AiControl>(person);
  progress_ = 0;
  ShowBar(false);
  Found(*person);
}

void ClothScanBeam::OnDisable() {
  progress_ = 0;
  ShowBar(false);
}

void ClothScanBeam::Found(AiControl& person) {
  GameManager& hub = *GameManager::Instance;
  LevelHandler& level = *hub.CLevel;
  // Both flags set means both calls are made.
  if (person.HalfInfected) level.PlayHalfInfectedscan();
  if (person.IsInfected)
    level.PlayInfection();
  else if (!person.HalfInfected)
    hub.NoInfectiont();
  if (!level.TutorialDone) level.afterScanning();
}

void ClothScanBeam::ShowBar(bool on) {
  if (on == barShown_) return;
  barShown_ = on;
  GameManager* hub = GameManager::Instance.Get();
  if (!hub || !hub->ScanFillObj) return;
  hub->ScanFillObj->SetActive(on);
  if (!on && hub->ScanFiller) hub->ScanFiller->fillAmount = 0;
}
