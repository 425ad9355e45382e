/*
 * Drives the crime-scene tools: a magnifier that flies to a stain and back, and three tools lent
 * for a time. A scan is a chain: Scanning starts the flight, its end calls AfterScanMove, and that
 * waits, sends the magnifier home and marks the stain scanned, with scanUnderWay set throughout.
 * The timed tools share Countdown and give their buttons back when the count ends. For the
 * goggles, IsNightVision holds while the effect is on, Goggle until they are fully off, and
 * nightVisionTimed while the timer runs.
 */
#include <charconv>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/crime_scene_level.h"
#include "game/levelmodes/demo_cutscene.h"

using namespace ember;

namespace {

void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void SetInteractable(const Ref<Button>& button, bool on) {
  if (button) button->interactable = on;
}

Animator* AnimatorOf(const Ref<Object>& object) { return object ? object->GetComponent<Animator>() : nullptr; }

void EnableAnimator(const Ref<Object>& object, bool on) {
  if (Animator* animator = AnimatorOf(object)) animator->SetEnabled(on);
}

/// The shortest decimal form of a float: "29" for 29, "2.5" for 2.5.
std::string Shortest(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no closing zero, so the string is built from the two ends.
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

void PlayOnFx(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (clip && SoundManager::Instance && SoundManager::Instance->FX)
    SoundManager::Instance->FX->PlayOneShot(clip, volumeScale);
}

/// How the two scan speeds differ.
struct ScanPace {
  float forcedLook, approach, wait, back;
};
// In seconds. Approach, wait and back follow one another: 1.5 + 3.2 + 2 = 6.7, just inside the
// forcedLook of 7 that goes into ScanTime. The fast pace takes 2.7 inside 3.
constexpr ScanPace kNormalScan{7, 1.5f, 3.2f, 2};
constexpr ScanPace kFastScan{3, 0.5f, 1.7f, 0.5f};
constexpr float kGoggleAnimation = 2.1f;
constexpr float kMagnifierGrow = 1;

}  // namespace

// --- the changer and the magnifier ---------------------------------------

void GameManager::OpenChanger() {
  if (Changer) Changer->SetActive(!Changer->ActiveSelf());
}

void GameManager::EquipMagnifier() {
  if (!pf || !pf->Magnifier) return;
  Object& magnifier = *pf->Magnifier;
  // The magnifier is active from the start of its growing to the end of its shrinking, so a call
  // during either tween is refused here.
  if (magnifier.ActiveSelf() || HaveScanner || HoldingObj) return;
  SetActive(Changer, false);
  if (ChangeImg) ChangeImg->texture = glassimg;
  magnifier.SetActive(true);
  Ref<GameManager> self = *this;
  Tweens::Scale(magnifier, 1, kMagnifierGrow).OnComplete([self] {
    if (self) self->HaveScanner = true;
  });
}

void GameManager::UnEquipMagnifier() {
  if (!pf || !pf->Magnifier) return;
  Ref<Object> magnifier = pf->Magnifier;
  // HaveScanner is set only when the growing ends, so a call before that is ignored.
  if (!magnifier->ActiveSelf() || !HaveScanner) return;
  Ref<GameManager> self = *this;
  Tweens::Scale(*magnifier, 0, kMagnifierGrow).OnComplete([self, magnifier] {
    if (magnifier) magnifier->SetActive(false);
    if (self) self->HaveScanner = false;
  });
}

void GameManager::TakeHand() {
  SetActive(Changer, false);
  if (ChangeImg) ChangeImg->texture = Handimg;
  UnEquipMagnifier();
}

// --- scanning ----------------------------------------------------------

void GameManager::ScanClick() {
  if (IsFastScan)
    FastScan();
  else
    ScanObject();
}

// While a scan is under way the stain is still offered, and a second press
// would send the magnifier twice and count the print twice: it is ignored.
void GameManager::ScanObject() {
  if (CurrentBloodStain && !scanUnderWay) StartRoutine(scanningobj(CurrentBloodStain));
}

void GameManager::FastScan() {
  if (CurrentBloodStain && !scanUnderWay) StartRoutine(Fastscanningobj(CurrentBloodStain));
}

Routine GameManager::scanningobj(Ref<Object> stain) { return Scanning(stain, false); }

Routine GameManager::Fastscanningobj(Ref<Object> stain) { return Scanning(stain, true); }

/// The pace is fixed as the scan starts: the fast scanner running out halfway changes nothing.
Routine GameManager::Scanning(Ref<Object> stain, bool fast) {
  const ScanPace& pace = fast ? kFastScan : kNormalScan;
  SetActive(ScanBtn, false);
  if (!pf || !pf->Magnifier) co_return;
  // Set only after the early exit above: from here on the later steps of the chain have to clear
  // it, and while it is set no new scan can start.
  scanUnderWay = true;
  Ref<Object> magnifier = pf->Magnifier;
  // The animator is off during both flights so that it can't write over the transform the tweens
  // move. AfterScanMove turns it on in between for the Scan trigger.
  EnableAnimator(magnifier, false);
  ScanTime = pace.forcedLook;
  ScanAbles* scanable = stain->GetComponent<ScanAbles>();
  if (scanable && scanable->cutscene) scanable->cutscene->startMyCutscene();
  if (scanable && scanable->Field) scanable->Field->Play();
  Tweens::Scale(*magnifier, 0.9f, pace.approach);
  Ref<GameManager> self = *this;
  Tweens::Move(*magnifier, stain->transform.Position(), pace.approach).OnComplete([self, stain, fast] {
    if (self) self->AfterScanMove(stain, fast);
  });
}

void GameManager::AfterScanMove(Ref<Object> stain, bool fast) {
  Ref<Object> magnifier = pf ? pf->Magnifier : Ref<Object>();
  if (!magnifier || !stain) {
    scanUnderWay = false;
    return;
  }
  EnableAnimator(magnifier, true);
  magnifier->SetParent(&*stain);
  if (Animator* animator = AnimatorOf(magnifier)) animator->SetTrigger("Scan");
  // A static function and not a capturing lambda: a coroutine lambda's captures live in the lambda
  // object and die with it, while these parameters are copied into the coroutine and last over the
  // wait. Only hub is held by reference.
  struct Back {
    static Routine Run(GameManager& hub, Ref<Object> magnifier, Ref<Object> stain, ScanPace pace) {
      co_await Seconds(pace.wait);
      // The magnifier and the rig are tested again after the wait, as they may have gone
      // meanwhile; leaving here must also free the scan.
      if (!magnifier || !hub.pf || !hub.pf->MagnifierPos) {
        hub.scanUnderWay = false;
        co_return;
      }
      Ref<Object> rest = hub.pf->MagnifierPos;
      EnableAnimator(magnifier, false);
      magnifier->SetParent(&*rest);
      Log::Info("set the parent");
      Ref<GameManager> self = hub;
      Tweens::MoveLocal(*magnifier, rest->transform.LocalPosition(), pace.back)
          .OnComplete([self, magnifier, rest, stain] {
            Log::Info("compleeted now 2");
            // Cleared before the checks below, so a lost magnifier or stain can't keep later scans
            // blocked.
            if (self) self->scanUnderWay = false;
            if (!magnifier) return;
            Tweens::Scale(*magnifier, 1, 0.2f);
            magnifier->transform.SetLocalPosition(glm::vec3(0));
            if (rest) magnifier->transform.SetLocalRotation(rest->transform.LocalRotation());
            if (!stain) return;
            if (ScanAbles* scanable = stain->GetComponent<ScanAbles>()) {
              if (scanable->Field) scanable->Field->Stop();
              const bool first = !scanable->Scaned;
              // Marked before onScanned is raised, so a listener already sees the stain as
              // scanned. A repeat scan finds the mark and raises nothing, so the stain counts
              // once.
              scanable->Scaned = true;
              if (first) scanable->onScanned.Invoke();
            }
          });
    }
  };
  StartRoutine(Back::Run(*this, magnifier, stain, fast ? kFastScan : kNormalScan));
}

// --- the three timed tools ---------------------------------------------

Routine GameManager::Countdown(float& secondsLeft, Ref<Text> label) {
  // The value drops before it is shown: from 30 the label reads 29 at once and 0 during the last
  // second, after 30 waits in all. A start of zero or less returns without waiting. secondsLeft
  // refers to the caller's field, so two counts on one field would run it down at double speed.
  while (secondsLeft > 0) {
    secondsLeft -= 1;
    if (label) label->SetText(Shortest(secondsLeft));
    co_await Seconds(1);
  }
}

void GameManager::FastScannerCLicked() {
  StartRoutine(TimeDelayForFastScan());
  PlayOnFx(FSsound, 1.4f);
}

Routine GameManager::TimeDelayForFastScan() {
  IsFastScan = true;
  if (pf) SetActive(pf->MagnifineGlassEffect, true);
  SetInteractable(FastScannerAdBtn, false);
  SetActive(FastScanTimer, true);
  CurrentFastTime = TimeForFastScann;
  co_await StartRoutine(Countdown(CurrentFastTime, ScanTimer));
  SetInteractable(FastScannerAdBtn, true);
  SetActive(FastScanTimer, false);
  if (pf) SetActive(pf->MagnifineGlassEffect, false);
  IsFastScan = false;
}

void GameManager::FlashLightEquip() {
  // A call while the light is on is dropped and adds no time; a second routine would count down
  // the same CurrentFlashTime.
  if (IsFlashLight) return;
  StartRoutine(TimeDelayForFlashLight());
  IsFlashLight = true;
}

Routine GameManager::TimeDelayForFlashLight() {
  SetActive(FlashLightTimerObj, true);
  SetInteractable(FlashLightADBtn, false);
  if (pf) SetActive(pf->Light, true);
  CurrentFlashTime = FlashLightTimer;
  co_await StartRoutine(Countdown(CurrentFlashTime, FlashLightTimetxt));
  SetInteractable(FlashLightADBtn, true);
  SetActive(FlashLightTimerObj, false);
  if (pf) SetActive(pf->Light, false);
  IsFlashLight = false;
}

/// A grant while the goggles are on and timed waits for that timer. A grant
/// with no timer running (the goggles coming off, or worn past a timer shorter
/// than putting them on) is not lost: it times the goggles from now, putting
/// them back on once they are off.
void GameManager::OnOffGoggle() {
  PlayOnFx(NVSound, 1.4f);
  SetInteractable(NightGoggleBtn, false);
  if (Goggle && nightVisionTimed) return;  // the running timer gives the button back
  if (Goggle) {
    StartRoutine(RewearAfterTakeOff());
  } else {
    StartRoutine(WearingOnNightGoggle());
  }
  StartRoutine(TimeDelayForNv());
  SetActive(NightVisionTimer, true);
}

Routine GameManager::RewearAfterTakeOff() {
  if (IsNightVision) co_return;  // still on: the new timer is enough
  while (Goggle) co_await NextFrame();
  // Waits until Goggle is clear because WearingOffNightGoggle, when its 2.1 s end, hides the
  // goggles and clears the flag; starting sooner would let it undo part of the wearing.
  co_await StartRoutine(WearingOnNightGoggle());
}

void GameManager::NightGoggleOn() { StartRoutine(WearingOnNightGoggle()); }

void GameManager::NightGoggleOff() { StartRoutine(WearingOffNightGoggle()); }

Routine GameManager::WearingOnNightGoggle() {
  SetActive(Changer, false);
  Ref<Object> goggles = pf ? pf->NightGoggle : Ref<Object>();
  SetActive(goggles, true);
  if (Animator* animator = AnimatorOf(goggles)) {
    animator->SetBool("On", true);
    animator->SetBool("Off", false);
  }
  co_await Seconds(kGoggleAnimation);
  SetActive(goggles, false);
  // Night vision begins only after the 2.1 s animation, while taking off ends it before its
  // animation, so the effect is never switched on while the goggles are still going on.
  IsNightVision = true;
  if (pf) SetActive(pf->NightVisionEffect, true);
  SetInteractable(NightGoggleBtn, true);
  Goggle = true;
}

Routine GameManager::WearingOffNightGoggle() {
  SetActive(Changer, false);
  Ref<Object> goggles = pf ? pf->NightGoggle : Ref<Object>();
  SetActive(goggles, true);
  if (pf) SetActive(pf->NightVisionEffect, false);
  IsNightVision = false;
  if (Animator* animator = AnimatorOf(goggles)) {
    animator->SetBool("On", false);
    animator->SetBool("Off", true);
  }
  co_await Seconds(kGoggleAnimation);
  SetActive(goggles, false);
  Goggle = false;
}

Routine GameManager::TimeDelayForNv() {
  nightVisionTimed = true;
  currenttime = TimeForNightVision;
  co_await StartRoutine(Countdown(currenttime, NVCounter));
  // Cleared before the goggles start to come off, so that OnOffGoggle accepts a grant during those
  // 2.1 s and starts a new timer.
  nightVisionTimed = false;
  // A timer of 2 s would end before the 2.1 s of putting on, find IsNightVision still false and
  // start no taking off.
  if (IsNightVision) NightGoggleOff();
  SetInteractable(NightGoggleBtn, true);
  SetActive(NightVisionTimer, false);
}

// --- evidence markers ----------------------------------------------------

void GameManager::Spawnmarker(Object& pos) {
  if (Marker.empty()) return;
  Object& marker = GetWorld().Instantiate(Marker);
  marker.transform.SetPosition(pos.transform.Position() + glm::vec3(0, 1, 0));
  marker.transform.SetRotation(glm::quat(1, 0, 0, 0));
  Ref<Object> rig = Player ? Player : Playerpos;
  if (rig) {
    glm::vec3 to = rig->transform.Position() - marker.transform.Position();
    // Height is dropped so that the marker turns only about the vertical. If the player is within
    // 0.0001 of it in the plane (1e-8 squared), there is no direction to face and it stays
    // unrotated.
    to.y = 0;
    if (glm::dot(to, to) > 1e-8f) marker.transform.LookAt(marker.transform.Position() + to);
  }
}
