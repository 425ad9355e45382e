/*
 * Turns contacts with a zone into effects chosen by its flags. The flags are mostly tested
 * independently, so one contact can play several roles. Entering does the bulk of the work through
 * the GameManager hub: it shows a button and, for doors and fishing, stores what that button
 * concerns. Staying repeats the cooking and door roles, and leaving hides buttons and closes
 * doors. Zones meant to fire once switch off their collider or their whole object.
 */
#include "game/gameplay/object_trigger.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/demo_letterbox.h"
#include "game/levelmodes/game_level.h"
#include "game/levelmodes/level_handler.h"
#include "game/world/horror_ai.h"

using namespace ember;

namespace {

constexpr float kBatSeconds = 3;

void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}

// A missing clip, sound manager or FX source means silence, not a failure.
void PlayFx(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  SoundManager* sound = SoundManager::Instance.Get();
  if (clip && sound && sound->FX) sound->FX->PlayOneShot(clip, volumeScale);
}

bool PlayerOrAi(const Object& o) { return o.CompareTag("Player") || o.CompareTag("Ai"); }

}  // namespace

void ObjectTrigger::OnEnable() {
  if (IsEnableEvent) enableEvent.Invoke();
}

// Both animator flags are written together as opposites, so a gate never has Open and Close set at
// once through here.
void ObjectTrigger::SetOpen(bool open) {
  if (!anim) return;
  anim->SetBool("Open", open);
  anim->SetBool("Close", !open);
}

void ObjectTrigger::OnTriggerEnter(Collider& other) {
  Object& visitor = other.Owner();
  // The monster is recognised by its component, on the visitor or a parent, so its tag does not
  // matter. This has to come before the player check below.
  if (LightTrigger)
    if (HorrorAI* monster = visitor.GetComponentInParent<HorrorAI>()) monster->TouchedWithLight();
  if (IsLose && visitor.CompareTag("Enemy") && GameManager::Instance) GameManager::Instance->FailtheGame(1.5f);
  if (IsScanDoor && visitor.CompareTag("Ai")) PlayFx(InteractSound, 1.4f);
  // The roles above choose their own visitors; everything from here on is for the player alone.
  // Staying and leaving also accept the Ai tag.
  if (!visitor.CompareTag("Player")) return;
  GameManager* hub = GameManager::Instance.Get();

  if (IsHandAxeTrigger && hub) {
    const bool axeInHand = hub->pf && hub->pf->axe && hub->pf->axe->ActiveSelf();
    if (!axeInHand && (hub->IsTutorial || hub->CraftingTutorial)) {
      if (hub->AxeToggleBtn)
        if (Object* hint = hub->AxeToggleBtn->Child(2)) hint->SetActive(true);
      // The zone goes away even when there is no button or hint to show, so the hint is offered
      // once. With the axe already in hand the zone stays for a later visit.
      Owner().SetActive(false);
    }
  }
  if (IsCookMeat && hub) hub->TryCookMeat();
  if (IsAreaCollider && hub) Show(hub->AreaError, true);
  if (isFenceDoor) SetOpen(true);
  if (IsFishing && hub) OfferFishing(*hub);
  if (IsNoticeBoard) Show(NoticeBoardCamera, true);
  if (PassengerOut && hub && hub->CLevel) hub->CLevel->ObjectiveUpdate();
  if (Explosion) {
    Show(Objtoturnon, true);
    if (Collider* zone = GetComponent<Collider>()) zone->SetEnabled(false);
  }
  if (Objective && hub && hub->CLevel) {
    hub->CLevel->ObjectiveUpdate();
    // Switching the collider off keeps a second walk through the zone from advancing the objective
    // again.
    if (Collider* zone = GetComponent<Collider>()) zone->SetEnabled(false);
  }
  if (StartTalking && hub) Show(hub->StartTalkingBbtn, true);
  if (GetIncar && hub) Show(hub->DriveBtn, true);
  if (OutOfCar && hub) {
    Log::Info("{}", visitor.Name());
    hub->StopCar(0.2f);
    Owner().SetActive(false);
  }
  // A zero time means no letterbox, even with Cutscene set.
  if (Cutscene && blackbartime > 0 && hub && hub->CanvesBar) hub->CanvesBar->ShowLetterboxTemporarily(blackbartime);
  if (OpenCardoor && hub) {
    // The hub remembers this door's animator along with showing the button, because one button
    // serves whichever door was entered last.
    hub->currentAnim = anim;
    Show(hub->OpenDoorBtn, true);
  }
  if (OpenWoodDoor && hub) {
    hub->currentAnim = anim;
    Show(hub->OpenWoodDoorBtn, true);
  }
  if (IsBat) {
    // The enabled box doubles as the "not yet used" mark: the first visit disables it, so later
    // ones start neither particles nor sound. A zone without a box collider does nothing here.
    if (BoxCollider* box = GetComponent<BoxCollider>(); box && box->Enabled()) {
      box->SetEnabled(false);
      if (batparticle) batparticle->Play();
      PlayFx(batsound, 1.6f);
      Invoke(&ObjectTrigger::StopBats, kBatSeconds);
    }
  }
  // The garage levels' zones.
  if (GameLevel* level = hub ? hub->CurreentLevel.Get() : nullptr) {
    if (LoadOut) {
      level->LoadOut();
      Owner().SetActive(false);
    }
    if (ToeAnimation) {
      level->CarToe();
      Owner().SetActive(false);
    }
    // Unlike the two roles above, this one leaves its zone active, so each entry asks for the
    // photo again.
    if (IsPic && LookPos) level->CameraPhoto(*LookPos);
  }
}

void ObjectTrigger::OfferFishing(GameManager& hub) {
  const bool rodInHand = hub.pf && hub.pf->HandWithFishRod && hub.pf->HandWithFishRod->ActiveSelf();
  if (!rodInHand) {
    Show(hub.FishroadError, true);
    return;
  }
  // The spot's details reach the hub before the button appears, so they are in place by the time
  // it can be pressed. Leaving the zone clears all four.
  hub.CurrentPlayerLookat = FishLookAtPos;
  hub.FishingHookPos = FishingPos;
  hub.FishDropPos = FishDropPos;
  hub.CurrentFishingSpot = Ref<Object>(Owner());
  Show(hub.StartFishBtn, true);
}

void ObjectTrigger::StopBats() {
  if (batparticle) batparticle->Stop();
}

void ObjectTrigger::OnTriggerStay(Collider& other) {
  if (!PlayerOrAi(other.Owner())) return;
  if (IsCookMeat && GameManager::Instance) GameManager::Instance->TryCookMeat();
  if (isFenceDoor) SetOpen(true);
  // The animator's Open flag is the door's state. Testing it first makes the creak play once per
  // opening, not on every stay callback.
  if (IsDoor && anim && !anim->GetBool("Open")) {
    anim->SetBool("Open", true);
    if (AudioSource* creak = GetComponent<AudioSource>()) creak->Play();
  }
}

void ObjectTrigger::OnTriggerExit(Collider& other) {
  if (!PlayerOrAi(other.Owner())) return;
  // One visitor leaving closes the gate even if another is still inside; the next stay callback
  // for the one inside opens it again. The door role below works the same way.
  if (isFenceDoor) SetOpen(false);
  if (IsFishing && GameManager::Instance) {
    GameManager& hub = *GameManager::Instance;
    hub.CurrentPlayerLookat = {};
    hub.FishingHookPos = {};
    hub.FishDropPos = {};
    hub.CurrentFishingSpot = {};
    Show(hub.StartFishBtn, false);
  }
  if (IsNoticeBoard) Show(NoticeBoardCamera, false);
  if (IsDoor && anim && anim->GetBool("Open")) {
    anim->SetBool("Open", false);
    PlayFx(InteractSound, 1.7f);
  }
  if (GameManager* hub = GameManager::Instance.Get()) {
    if (StartTalking) Show(hub->StartTalkingBbtn, false);
    if (GetIncar) Show(hub->DriveBtn, false);
    if (OpenCardoor) {
      hub->currentAnim = {};
      Show(hub->OpenDoorBtn, false);
    }
    if (OpenWoodDoor) Show(hub->OpenWoodDoorBtn, false);  // the door stays the one in reach
  }
}
