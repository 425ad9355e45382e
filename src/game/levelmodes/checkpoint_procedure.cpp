#include <algorithm>
#include <string>

#include "engine/animation/tween_animation.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/achivement_checker.h"
#include "game/levelmodes/ai_control.h"
#include "game/levelmodes/cloth_scaner.h"
#include "game/levelmodes/gun_control.h"
#include "game/levelmodes/level_handler.h"
#include "game/levelmodes/rules_setter.h"
#include "game/levelmodes/soldier_ai.h"
#include "game/levelmodes/therma_meter.h"

using namespace ember;

// The procedure at the checkpoint: calling, the hand tools, the decision,
// the escort and its judgement, and the healing counter.

namespace {

void Show(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

bool Named(const Object& object, const char* part) { return object.Name().find(part) != std::string::npos; }

SoundManager* Sound() { return SoundManager::Instance.Get(); }

void PlayFx(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (clip && Sound() && Sound()->FX) Sound()->FX->PlayOneShot(clip, volumeScale);
}

void PlayTween(const Ref<Object>& object) {
  if (object)
    if (auto* tween = object->GetComponent<TweenAnimation>()) tween->Play();
}

/// Takes a tool out of the physics and into the hand's anchor.
void Hold(Object& g, Object& anchor) {
  g.SetParent(&anchor, true);
  if (auto* body = g.GetComponent<Rigidbody>()) body->isKinematic = true;
  if (auto* collider = g.GetComponent<Collider>()) collider->SetEnabled(false);
}

}  // namespace

void LevelHandler::CallPerson() {
  if (Ais.empty() || !Ais.front()) return;
  Show(GameManager::Instance->CallBtn, false);
  Ais.front()->Call();
  CurrentAi = Ais.front();
  if (Sound()) Sound()->playComein();
}

void LevelHandler::TakePersonToKill() { StartRoutine(MakingSOlderMoveOnKill()); }
void LevelHandler::TakePersonToSsafe() { StartRoutine(MakingSOlderMoveOnSafe()); }

Routine LevelHandler::MakingSOlderMoveOnKill() { return Decide(false); }
Routine LevelHandler::MakingSOlderMoveOnSafe() { return Decide(true); }

/// The escort leads the person away; a second later the decision is judged
/// against the hidden truth, and two seconds after that the next person may
/// be called. The queue loses the person judged, whoever is at its front by
/// then. The first decision about a person is the one counted: a second
/// press, or a shot on the way out, counts nothing more.
Routine LevelHandler::Decide(bool save) {
  Ref<AiControl> person = CurrentAi;
  if (!person || person->Judged) co_return;
  person->Judged = true;
  GameManager& hub = *GameManager::Instance;
  if (save)
    hub.SafeSoldierSpawn();
  else
    hub.KillSoldierSpawn();
  if (Sound()) Sound()->PlyaFollowme();
  if (CurrentSoldier) {
    CurrentSoldier->MyAi = person;
    if (save)
      CurrentSoldier->GoOnSavePath();
    else
      CurrentSoldier->GoOnKillPath();
  }
  co_await Seconds(1);
  if (person) {
    if (!save && person->IsInfected) {
      if (Rules) Rules->IncreaseKill();
    } else if (save && !person->IsInfected) {
      if (Rules) Rules->IncreaseSave();
    } else {
      ++WrongCount;
    }
    if (Achievement) Achievement->CheckAchievement(person, save);
    SurvivorChecker();
    if (Rules) Rules->IncreaseSurvivorCheck();
  }
  co_await Seconds(2);
  const auto at = std::find(Ais.begin(), Ais.end(), person);
  if (person && at != Ais.end()) Ais.erase(at);
  if (Ais.empty()) co_return;
  if (LevelNo == 2 && save) AfterSafae();
  Show(hub.CallBtn, true);
}

void LevelHandler::SurvivorChecker() {
  ++CurrentSurvivor;
  if (CurrentKillTxt) CurrentKillTxt->SetText(std::to_string(CurrentSurvivor));
  if ((LevelNo == 2 || LevelNo == 3) && CurrentSurvivor == TotalSurvivor) StartRoutine(LastCheck());
}

Routine LevelHandler::LastCheck() {
  co_await Seconds(1);
  SwitchToTalk(5);
  co_await Seconds(5.3);
  GameManager::Instance->WintheGame(1);
}

void LevelHandler::WrongSurvivorCheck() { ++WrongCount; }

/// Levels 6 and 7: one wounded person bandaged.
void LevelHandler::UpdateSurvivor() {
  if (Rules) Rules->IncreaseSave();
  PlayFx(BandageSound, 1.5f);
  if (!Rules || Rules->CurrentSave != Rules->TotalSave) return;
  if (LevelNo == 6) StartRoutine(Lastsaved());
  if (LevelNo == 7) {
    ObjectiveUpdate();
    ShowTalk(1);
  }
}

Routine LevelHandler::Lastsaved() {
  co_await Seconds(1);
  ShowTalk(1);
  co_await Seconds(7);
  GameManager::Instance->WintheGame(1);
}

void LevelHandler::MoveObjectInHand(Object& g) {
  GameManager& hub = *GameManager::Instance;
  if (hub.CurrentHolding) {
    Show(hub.handerror, true);
    return;
  }
  if (!hub.pf) return;
  playerData& rig = *hub.pf;
  Ref<Object> tool(g);
  if (Named(g, "Scanner") && rig.ScannerPos) {
    Hold(g, *rig.ScannerPos);
    Show(hub.PlayerUiCanvas, false);
    Tweens::MoveLocal(g, glm::vec3(0), 1).OnComplete([this, tool] {
      if (tool) InHand(*tool);
    });
  }
  if (Named(g, "Temperature") && rig.ThermoMeterPos) {
    Hold(g, *rig.ThermoMeterPos);
    if (auto* meter = g.GetComponent<ThermaMeter>()) meter->Yellow();
    Show(hub.PlayerUiCanvas, false);
    Tweens::MoveLocal(g, glm::vec3(0), 1).OnComplete([this, tool] {
      if (tool) InHand(*tool);
    });
  }
  auto takeGun = [&](const Ref<GunControl>& gun, const char* purpose, bool mayBeFree) {
    if (mayBeFree && IsFree) {
      IsFree = false;
      g.SetActive(false);
      if (gun) gun->Owner().SetActive(true);
      hub.CurrentHolding = tool;
      Show(hub.FireBtn, true);
      Show(hub.ThrowButton, true);
    } else {
      hub.objforgun = tool;
      hub.ShowRewardedAdFor(purpose);
    }
  };
  if (Named(g, "Gun")) takeGun(rig.gun, "Gun", true);
  if (Named(g, "AQM")) takeGun(rig.AQM, "AQM", true);
  if (Named(g, "Pistol")) takeGun(rig.Pistol, "Pistol", false);
}

/// A tool has reached the hand. The measure button comes with the
/// thermometer: without it the thermometer could not be used.
void LevelHandler::InHand(Object& g) {
  GameManager& hub = *GameManager::Instance;
  const bool scanner = Named(g, "Scanner");
  if (scanner) {
    if (auto* hum = g.GetComponent<AudioSource>()) hum->Play();
  } else if (Sound()) {
    Sound()->PlaySScanHelp();
  }
  hub.CurrentHolding = g;
  // Square to the hand that holds it (the hand's own turn, which is where the
  // measure takes the thermometer back to), whichever way the player faces.
  g.transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
  if (scanner) {
    if (auto* beam = g.GetComponent<ClothScaner>()) beam->ActivateScanner();
  } else {
    Show(hub.TempBtn, true);
  }
  Show(hub.PlayerUiCanvas, true);
  Show(hub.ThrowButton, true);
  if (!TutorialDone) NextLook();
}

void LevelHandler::ThrowObj() {
  GameManager& hub = *GameManager::Instance;
  Ref<Object> held = hub.CurrentHolding;
  if (!held) return;
  Object& h = *held;
  if (hub.pf) {
    playerData& rig = *hub.pf;
    const std::pair<const char*, Ref<GunControl>> guns[] = {{"Gun", rig.gun}, {"Pistol", rig.Pistol}, {"AQM", rig.AQM}};
    for (const auto& [name, gun] : guns)
      if (Named(h, name)) {
        Show(hub.FireBtn, false);
        if (gun) {
          gun->UpFire();
          gun->Owner().SetActive(false);
        }
      }
  }
  Tweens::Kill(h);  // out of the hand: no move toward it may finish later
  if (auto* collider = h.GetComponent<Collider>()) collider->SetEnabled(true);
  if (auto* body = h.GetComponent<Rigidbody>()) {
    body->isKinematic = false;
    body->useGravity = true;
    h.SetParent(nullptr, true);
    glm::vec3 direction(0, 0, 1);
    if (Camera* view = Camera::Main(GetWorld())) {
      const Transform& eye = view->Owner().transform;
      direction = glm::normalize(eye.Forward() + eye.Up() * 0.5f);
    }
    body->AddForce(direction * 5.0f, Rigidbody::ForceMode::Impulse);
  }
  if (Named(h, "Scanner")) {
    if (auto* beam = h.GetComponent<ClothScaner>()) beam->DeactivateScanner();
    if (auto* hum = h.GetComponent<AudioSource>()) hum->Stop();
  }
  if (Named(h, "Temperature")) {
    if (auto* meter = h.GetComponent<ThermaMeter>()) {
      meter->GoingBackOrigPos();
      meter->Checking = false;
    }
    Show(hub.TempBtn, false);
  }
  hub.CurrentHolding = {};
}

void LevelHandler::PlayHalfInfectedtemp() {
  if (onetimehalft) return;
  onetimehalft = true;
  GameManager& hub = *GameManager::Instance;
  Show(hub.MedicalDecision, true);
  PlayTween(hub.MedicalDecision);
  Show(HalfInfectedCanves, true);
  StartRoutine(resethalfinf());
}

void LevelHandler::PlayHalfInfectedscan() {
  if (onetimehalfs) return;
  onetimehalfs = true;
  GameManager& hub = *GameManager::Instance;
  Show(hub.MedicalDecision, true);
  PlayTween(hub.MedicalDecision);
  Show(HalfInfectedCanves, true);
  StartRoutine(resethalfinf());
}

Routine LevelHandler::resethalfinf() {
  co_await Seconds(5);
  onetimehalft = false;
  onetimehalfs = false;
}
