#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class Animator;
class Camera;
class ParticleSystem;
}  // namespace ember
class CreatureSpawning;
class GunControl;

/// The player rig: the hand-held items and the hold points other parts of the
/// game use. Everything is set by the scene; the hub keeps it as `pf`.
class playerData : public ember::Component {
 public:
  // Investigation tools and their hold points (level modes).
  ember::Ref<ember::Object> Magnifier, MagnifierPos;
  ember::Ref<ember::Object> NightGoggle, Light, NightVisionEffect, MagnifineGlassEffect;
  ember::Ref<ember::Object> PickPoint, GrinderPos, PaintPos;
  ember::Ref<ember::Object> ScannerPos, ThermoMeterPos, CheckingTempPos;
  ember::Ref<ember::ParticleSystem> CashParti;
  ember::Ref<GunControl> gun, AQM, Pistol;  // level-mode guns
  ember::Ref<ember::Object> GunPos;

  /// Every hand-held item; TurnOffAllItems hides them together.
  std::vector<ember::Ref<ember::Object>> AllItemsInHands;
  ember::Ref<ember::Object> axe;  // the axe in use, one of Axes
  std::vector<ember::Ref<ember::Object>> Axes;
  ember::Ref<ember::Object> HandLog;
  ember::Ref<ember::Animator> LogHandAnim;
  ember::Ref<ember::Object> LogInHand;
  ember::Ref<ember::Object> HandWithGun;  // the gun in use, one of Guns
  std::vector<ember::Ref<ember::Object>> Guns;
  ember::Ref<ember::Object> HandWithBag, HandWithFlashLight, HandWithFlesh;
  ember::Ref<ember::Object> RawFleshInHand, CookedFleshInHand;
  ember::Ref<ember::ParticleSystem> MeatFire;
  ember::Ref<ember::Object> HandWithFishRod, RodHook;
  ember::Ref<ember::Object> DropPos;
  ember::Ref<CreatureSpawning> Spawner;
  ember::Ref<ember::Camera> Playercamera;
  ember::Ref<ember::Object> Fog;

  void Start() override;

  /// Makes axe i the one in use, swapping the model in hand if an axe is shown.
  void EquipAXE(int i);
  /// The same for gun i.
  void EquipGun(int i);
  /// Hides everything held, and the HUD's bullet counter and drop button.
  void TurnOffAllItems();
};
