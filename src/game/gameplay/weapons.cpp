// The attack button and the forest weapons' shots.
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/attacks_functions.h"
#include "game/gameplay/disable_timer.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"

using namespace ember;

namespace {

bool Shown(const Ref<Object>& o) { return o && o->ActiveSelf(); }

// Null when the rig, the hand object or its component is missing, so callers test the result
// before using it.
AttacksFunctions* GunModel(const GameManager& hub) {
  return hub.pf && hub.pf->HandWithGun ? hub.pf->HandWithGun->GetComponent<AttacksFunctions>() : nullptr;
}

void CoolDown(const GameManager& hub, float seconds) {
  if (!hub.AttackButton) return;
  if (DisableTimer* timer = hub.AttackButton->GetComponent<DisableTimer>()) timer->DisableFor(seconds);
}

}  // namespace

// The two tests are independent: with axe and gun both shown, one click swings and shoots.
void GameManager::AttackButtonClick() {
  if (Shown(pf->axe)) AttackAxe();
  if (Shown(pf->HandWithGun)) {
    AttacksFunctions* gun = GunModel(*this);
    if (!gun) return;
    if (gun->CurrentGun == AttacksFunctions::GunType::AK47)
      ShotAk47Down();
    else
      ShootGun();
  }
}

void GameManager::AttackAxe() {
  if (Animator* swing = pf->axe->GetComponent<Animator>()) swing->SetTrigger("AXE");
  SoundManager* sound = SoundManager::Instance.Get();
  if (AxeAttackSound && sound && sound->FX) sound->FX->PlayOneShot(AxeAttackSound, 1.3f);
  CoolDown(*this, 0.7f);
}

void GameManager::ShootGun() {
  if (Animator* recoil = pf->HandWithGun->GetComponent<Animator>()) recoil->SetTrigger("Shoot");
  if (AttacksFunctions* gun = GunModel(*this)) gun->Shoot();
  CoolDown(*this, 0.5f);
}

// Runs once per click from AttackButtonClick, but every frame from Shooting while its button is
// held. Nothing here paces the shots: each call that passes the tests reaches gun->Shoot(), and no
// cooldown is set as it is for the axe and ShootGun.
void GameManager::ShotAk47Down() {
  AttacksFunctions* gun = GunModel(*this);
  if (!Shown(pf->HandWithGun) || !gun || gun->CurrentGun != AttacksFunctions::GunType::AK47) return;
  // Returns without touching "Shooting", so after the last bullet the animation flag stays set
  // until ShotAk47Up clears it.
  if (AmmoInHand() <= 0) return;
  Log::Debug("Keep Shooting ak");
  if (Animator* recoil = pf->HandWithGun->GetComponent<Animator>()) recoil->SetBool("Shooting", true);
  gun->Shoot();
}

// Called every frame while the button is up, so it has to stay harmless when repeated. Ammo is not
// tested, which lets the animation stop with an empty gun.
void GameManager::ShotAk47Up() {
  AttacksFunctions* gun = GunModel(*this);
  if (!Shown(pf->HandWithGun) || !gun || gun->CurrentGun != AttacksFunctions::GunType::AK47) return;
  if (Animator* recoil = pf->HandWithGun->GetComponent<Animator>()) recoil->SetBool("Shooting", false);
}

void GameManager::DecreaseBullet(int Idx) {
  Log::Debug("Current gun values of {}", Idx);
  if (Idx < 0 || Idx >= static_cast<int>(Gunstats.size())) return;
  GunStats& row = Gunstats[Idx];
  Prefs& prefs = GetWorld().Get<Prefs>();
  // The stored count stops at zero: 5 becomes 4, while 0 gives max(0, -1) = 0.
  prefs.SetInt(row.AmmoPreff, std::max(0, prefs.GetInt(row.AmmoPreff) - 1));
  // The row is read back from the store before the counter is updated, so both follow the saved
  // count.
  row.CurrentAmmo = prefs.GetInt(row.AmmoPreff);
  UpdateBulletCounter(Idx);
}
