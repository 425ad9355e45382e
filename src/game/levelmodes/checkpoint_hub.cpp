#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/gun_control.h"
#include "game/levelmodes/level_handler.h"
#include "game/levelmodes/therma_meter.h"

using namespace ember;

// The hub's side of the checkpoint levels: the buttons of the HUD reach the
// level's controller through these.

namespace {

void Show(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

ThermaMeter* MeterOf(const Ref<Object>& held) { return held ? held->GetComponent<ThermaMeter>() : nullptr; }

}  // namespace

void GameManager::SkipScene() {
  if (CLevel) CLevel->SkipScenee();
}

void GameManager::CallPerson() {
  if (CLevel) CLevel->CallPerson();
}

void GameManager::KillPath() {
  PlayClick();
  if (CLevel) CLevel->TakePersonToKill();
}

void GameManager::SavePath() {
  PlayClick();
  if (CLevel) CLevel->TakePersonToSsafe();
}

void GameManager::ThrowObj() {
  PlayClick();
  Show(ThrowButton, false);
  if (CLevel) CLevel->ThrowObj();
}

/// Brings the held thermometer to the person; it measures once there.
void GameManager::CheckTempDown() {
  if (!CurrentHolding || !pf || !pf->CheckingTempPos) return;
  tempPressedAt = GetWorld().time.time;
  Object& held = *CurrentHolding;
  const Transform& spot = pf->CheckingTempPos->transform;
  Tweens::Kill(held);
  Ref<Object> meter(held);
  Tweens::Move(held, spot.Position(), 0.5f).OnComplete([meter] {
    if (ThermaMeter* m = MeterOf(meter)) m->Checking = true;
  });
  Tweens::Rotate(held, spot.Rotation(), 0.5f);
}

/// A quick tap of the measure button (or its key) leaves the thermometer at
/// the person until the reading ends, which then takes it back; letting go of
/// a longer hold takes it back at once.
void GameManager::MeasureReleased() {
  const bool tapped = tempPressedAt >= 0 && GetWorld().time.time - tempPressedAt < kMeasureTapSeconds;
  tempPressedAt = -1;
  if (!tapped) CheckTempUp();
}

/// Takes it back to the hand; a reading not finished by then is lost.
void GameManager::CheckTempUp() {
  tempPressedAt = -1;
  if (!CurrentHolding || !pf || !pf->ThermoMeterPos) return;
  Object& held = *CurrentHolding;
  const Transform& hand = pf->ThermoMeterPos->transform;
  Tweens::Kill(held);
  Ref<Object> meter(held);
  Tweens::Move(held, hand.Position(), 0.5f).OnStart([meter] {
    if (ThermaMeter* m = MeterOf(meter)) m->Checking = false;
  });
  Tweens::Rotate(held, hand.Rotation(), 0.5f);
}

void GameManager::DefaultPos() {
  if (!CurrentHolding || !pf || !pf->ThermoMeterPos) return;
  if (CurrentHolding->Name().find("Temperature") == std::string::npos) return;
  const Transform& hand = pf->ThermoMeterPos->transform;
  CurrentHolding->transform.SetPositionAndRotation(hand.Position(), hand.Rotation());
}

void GameManager::KillSoldierSpawn() {
  if (!killsoldier.empty() && GetWorld().templates.Has(killsoldier))
    GetWorld().Instantiate(killsoldier).SetActive(true);
}

void GameManager::SafeSoldierSpawn() {
  if (!safesolder.empty() && GetWorld().templates.Has(safesolder)) GetWorld().Instantiate(safesolder).SetActive(true);
}

void GameManager::NoInfectiont() {
  if (onetime) return;
  PlayEffect(Infection, 1.5f);
  onetime = true;
  StartRoutine(Resetbool());
}

void GameManager::NoInfectionS() {
  if (onetime2) return;
  PlayEffect(Infection, 1.5f);
  onetime2 = true;
  StartRoutine(Resetbool());
}

Routine GameManager::Resetbool() {
  co_await Seconds(7);
  onetime = false;
  onetime2 = false;
}

void GameManager::resetAchivement() {
  for (const Ref<Object>* mark : {&AchivementPnl, &survivor, &killedInfected, &Killedwrong, &SavedWrong})
    Show(*mark, false);
}

void GameManager::SHootDown() {
  if (!pf) return;
  for (const Ref<GunControl>* gun : {&pf->gun, &pf->AQM, &pf->Pistol})
    if (*gun && (*gun)->Owner().ActiveInHierarchy()) (*gun)->DownFire();
}

void GameManager::SHootup() {
  if (!pf) return;
  for (const Ref<GunControl>* gun : {&pf->gun, &pf->AQM, &pf->Pistol})
    if (*gun && (*gun)->Owner().ActiveInHierarchy()) (*gun)->UpFire();
}
