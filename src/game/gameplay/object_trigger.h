#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace ember {
class Animator;
class AudioClip;
class Collider;
class ParticleSystem;
}  // namespace ember
class GameManager;

/// A trigger zone with roles set by the scene: doors and gates that open as the
/// player walks through, bats that scare once, notice boards, tutorial hints,
/// the places the player may not go; and the level modes' zones.
class ObjectTrigger : public ember::Component {
 public:
  ember::Ref<ember::Animator> anim;  // the door's or gate's animator
  bool GetIncar = false, OutOfCar = false, OpenCardoor = false, OpenWoodDoor = false, IsBat = false,
       StartTalking = false, ToeAnimation = false, LoadOut = false, IsPic = false, IsDoor = false, Objective = false,
       PassengerOut = false, LightTrigger = false, IsFishing = false, isFenceDoor = false, IsAreaCollider = false,
       IsCookMeat = false, IsHandAxeTrigger = false;
  ember::Ref<ember::Object> LookPos;
  ember::Ref<ember::Object> FishingPos, FishDropPos, FishLookAtPos;
  ember::Ref<ember::ParticleSystem> batparticle;
  std::shared_ptr<ember::AudioClip> batsound;
  std::shared_ptr<ember::AudioClip> InteractSound;
  ember::Ref<ember::Object> Objtoturnon;
  bool Explosion = false;
  bool Cutscene = false;
  float blackbartime = 0;  // seconds of letterbox
  bool IsLose = false, IsScanDoor = false, IsNoticeBoard = false;
  ember::Ref<ember::Object> NoticeBoardCamera;
  bool IsEnableEvent = false;
  ember::Event<> enableEvent;

  void OnEnable() override;
  void OnTriggerEnter(ember::Collider& other) override;
  void OnTriggerStay(ember::Collider& other) override;
  void OnTriggerExit(ember::Collider& other) override;

 private:
  void StopBats();
  /// Offers the cast while the rod is in hand; otherwise says the rod is needed.
  void OfferFishing(GameManager& hub);
  void SetOpen(bool open);
};
