/*
 * Carries the hub's requests to the objects that fulfil them and brings stored progress back into
 * the scene. The hub's Start uses StartPlayer and StartMusic, initializeUi uses the Restore
 * methods, and a granted reward passes through GrantLevelGuns and GrantItemRewards. The rig (pf),
 * the camp fire and the sound service are tested before use, so a scene that lacks one skips that
 * step without an error. Recipe and gun numbers are plain indices that must agree with the
 * crafting list and the gun table.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/gameplay/player_ui.h"
#include "game/gameplay/store.h"
#include "game/levelmodes/gun_control.h"
#include "game/world/camp_fire.h"
#include "game/world/lighting_manager.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interaction_manager.h"

using namespace ember;

// Where the hub reaches into the player rig, the camp and the sound service.

namespace {
void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}
// An empty reference counts as not shown.
bool Shown(const Ref<Object>& object) { return object && object->ActiveSelf(); }
}  // namespace

void GameManager::StartPlayer() {
  // Without a rig Player keeps its value; if that is empty, SetPlayeerPositionandRotation moves
  // Playerpos instead.
  if (pf) Player = pf->Owner();
}

void GameManager::StartMusic() {
  if (!SoundManager::Instance) return;
  SoundManager::Instance->PlayGamePlay();
  SoundManager::Instance->playDayMusic();
}

void GameManager::PauseMusic() {
  if (!SoundManager::Instance) return;
  SoundManager::Instance->StopAllBg();
  SoundManager::Instance->PlayClick();
}

// A scene started on its own (tests, tools) has no audio service: the click is skipped.
void GameManager::PlayClick() {
  if (SoundManager::Instance) SoundManager::Instance->PlayClick();
}

void GameManager::PlayAudio(const std::shared_ptr<AudioClip>& clip) { PlayEffect(clip, 1.2f); }

void GameManager::PlayEffect(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  // A missing clip, service or FX source means silence, so callers need no test of their own.
  if (clip && SoundManager::Instance && SoundManager::Instance->FX)
    SoundManager::Instance->FX->PlayOneShot(clip, volumeScale);
}

void GameManager::RestoreEquipmentUi() {
  Prefs& store = Store(*this);
  if (store.GetInt("HaveGun") == 1) SetActive(GunEquipButton, true);
  if (FpeGamemenu) FpeGamemenu->smoothLook = true;
  // The table is prepared before the stored index is checked against its size.
  InitializeGunsData();
  // A stored gun outside the table falls back to the first one.
  const int gun = store.GetInt("Gun");
  // With three rows a stored 2 is kept, while 3 or -1 becomes 0. An empty table also gives 0, so
  // this index alone does not prove that a row exists.
  CurrentGunInHand = gun >= 0 && gun < static_cast<int>(Gunstats.size()) ? gun : 0;
  UpdateBulletCounter(CurrentGunInHand);
}

void GameManager::RestoreCampUi() {
  Prefs& store = Store(*this);
  if (store.GetInt("FlashLight") == 1) SetActive(EquipLightBtn, true);
  if (store.GetInt("FishingRod") == 1) SetActive(EquipFishingRoadBtn, true);
  // The recipes with a piece in the camp, as CampPiece lists them: bed, traps and fence.
  for (int recipe : {2, 9, 11}) ShowCampPieceIfCrafted(recipe);
  if (store.GetInt("Axe1") == 1) {
    Log::Info("Axe is unlocked");
    HideAxeLocks(1);
  }
  if (pf) {
    // One key drives both models, so exactly one of the cooked and raw flesh is switched on.
    const bool cooked = store.GetInt("CookedMeat") == 1;
    SetActive(pf->CookedFleshInHand, cooked);
    SetActive(pf->RawFleshInHand, !cooked);
  }
}

void GameManager::RestoreRewardedCounts() { RewardedCountForInventory(); }

void GameManager::GrantLevelGuns() {
  // The level modes' guns are granted here; the forest has none of them.
  const std::pair<bool, Ref<GunControl>> grants[] = {
      {Gun, pf ? pf->gun : nullptr}, {AQM, pf ? pf->AQM : nullptr}, {Pistol, pf ? pf->Pistol : nullptr}};
  // Without a set flag nothing changes. With one, objforgun is hidden but remembered in
  // CurrentHolding, and both buttons appear even if the rig has no such gun.
  for (const auto& [flag, gun] : grants)
    if (flag) {
      SetActive(objforgun, false);
      if (gun) gun->Owner().SetActive(true);
      CurrentHolding = objforgun;
      SetActive(FireBtn, true);
      SetActive(ThrowButton, true);
    }
}

void GameManager::GrantItemRewards() {
  // Relies on GiveRewardAfterAd clearing the flags and on CurrentRewardIdx still holding the index
  // of the request.
  if (AxeAd) GiveAxe(CurrentRewardIdx);
  if (GunAd) GiveGun(CurrentRewardIdx);
}

void GameManager::TurnPlayer(bool on) {
  // The fog goes off before the rig does and comes back only after it.
  if (pf && !on) SetActive(pf->Fog, false);
  if (interactionmanageer) interactionmanageer->Owner().SetActive(on);
  SetActive(Player, on);
  if (pf && on) SetActive(pf->Fog, true);
  SetActive(PlayerUiCanvas, on);
  SetActive(IndicationCanves, on);
  if (Pu) Pu->Owner().SetActive(on);
}

bool GameManager::LogsInHand() const { return pf && Shown(pf->HandLog); }

bool GameManager::BagInHand() const { return pf && Shown(pf->HandWithBag); }

bool GameManager::AxeInHand() const { return pf && Shown(pf->axe); }

void GameManager::RaiseOrLowerLogs() { EnableLogHandToggle(); }

void GameManager::PutAwayLogs() { StartRoutine(EquipingAndUnEquipingLogHand()); }

void GameManager::PutAwayBag() { StartRoutine(EquipingAndUnEquipingBag()); }

// Null without a rig or a drop object, so the result needs a test. The pointer is borrowed, not
// owned.
Object* GameManager::DropPoint() const { return pf ? pf->DropPos.Get() : nullptr; }

void GameManager::FeedFire() {
  if (CampFire) CampFire->LogsPuttedIn();
}

void GameManager::GrantCraftedGun() {
  Prefs& store = Store(*this);
  // Gun0 marks the gun as owned and Gun selects it. HaveGun makes RestoreEquipmentUi show the
  // equip button again at the next start.
  store.SetInt("Gun0", 1);
  store.SetInt("Gun", 0);
  store.SetInt("HaveGun", 1);
  SetActive(GunEquipButton, true);
  // Selected in full: the shots, the counter and the model in hand all follow gun 0.
  CurrentGunInHand = 0;
  if (pf) pf->EquipGun(0);
  UpdateBulletCounter(0);
}

void GameManager::GrantCraftedAxe() {
  HideAxeLocks(1);
  if (pf) pf->EquipAXE(1);
  // EquipAxeToggle works both ways, so it is called only when no axe is shown; otherwise it would
  // put the new axe away.
  if (!AxeInHand()) EquipAxeToggle();
}

void GameManager::HideAxeLocks(size_t axe) {
  if (axe >= AxeInventory.size() || !AxeInventory[axe]) return;
  // Children 1 and 2 are the locks; child 0 is left alone, and a missing child is skipped.
  for (size_t child : {1u, 2u})
    if (Object* lock = AxeInventory[axe]->Child(child)) lock->SetActive(false);
}

void GameManager::AddGunBullets(int gun) { AddBullets(gun); }

void GameManager::ShowCraftedButton(int recipe) {
  // These are the same buttons RestoreCampUi brings back from the FlashLight and FishingRod keys;
  // other recipes have none here.
  if (recipe == 3) SetActive(EquipLightBtn, true);
  if (recipe == 10) SetActive(EquipFishingRoadBtn, true);
}

/// The camp's object that a recipe builds: the bed, the traps or the fence.
static Ref<Object> CampPiece(const ::CampFire* fire, int recipe) {
  if (!fire) return {};
  if (recipe == 2) return fire->Bed;
  if (recipe == 9) return fire->traps;
  if (recipe == 11) return fire->FenceArea;
  return {};
}

// A recipe without a camp piece gives an empty reference, which SetActive ignores.
void GameManager::ShowCampPiece(int recipe) { SetActive(CampPiece(CampFire.Get(), recipe), true); }

void GameManager::ShowCampPieceIfCrafted(int recipe) {
  if (IsItemCrafted(recipe)) ShowCampPiece(recipe);
}

std::string GameManager::RefillProgress(int gun) const {
  // An index outside the table gives an empty text; two views of five read as 2/5.
  if (gun < 0 || gun >= static_cast<int>(Gunstats.size())) return {};
  const GunStats& row = Gunstats[static_cast<size_t>(gun)];
  return std::to_string(row.CurrentAmoAdWatched) + "/" + std::to_string(row.TotalAmmoRewardedAds);
}

void GameManager::CountRefillView(int gun) {
  if (gun < 0 || gun >= static_cast<int>(Gunstats.size())) return;
  GunStats& row = Gunstats[static_cast<size_t>(gun)];
  Prefs& store = Store(*this);
  // With a target of 3, the first two views only count. The third brings the bullets and sets the
  // count back to 0 in both the store and the row, so RefillProgress reads 0/3 again. A target of
  // 0 refills on every view.
  store.SetInt(row.AmmoAd_Count, store.GetInt(row.AmmoAd_Count) + 1);
  row.CurrentAmoAdWatched = store.GetInt(row.AmmoAd_Count);
  if (row.CurrentAmoAdWatched < row.TotalAmmoRewardedAds) return;
  AddBullets(gun);
  store.SetInt(row.AmmoAd_Count, 0);
  row.CurrentAmoAdWatched = 0;
  PlayEffect(CraftSound, 1.2f);
}

void GameManager::ForceNight() {
  if (DaySystem) DaySystem->NightRoutine();
}
