// Equipment: owned, selected and equipped axes and guns, the gun table and its
// ammunition, the slot buttons and the raise and lower routines of the items.
#include <fmt/format.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/services/my_ads_functions.h"

using namespace ember;

namespace {

Prefs& Store(GameManager& hub) { return hub.GetWorld().Get<Prefs>(); }

void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
bool Shown(const Ref<Object>& o) { return o && o->ActiveSelf(); }

void ClickSound() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlayClick();
}

// Locks are only ever hidden here; an index past the list or an empty slot is skipped.
void HideLocks(const std::vector<Ref<Object>>& slots, size_t i) {
  if (i >= slots.size() || !slots[i]) return;
  for (size_t child : {1u, 2u})
    if (Object* lock = slots[i]->Child(child)) lock->SetActive(false);
}

/// The remote target of axe views, or none without the facade.
int AxeTarget() {
  MyAdsFunctions* ads = MyAdsFunctions::instance.Get();
  return ads ? ads->AxeCount : 0;
}

}  // namespace

// Gives 0 when no valid row is selected, so the table is not read out of range.
int GameManager::AmmoInHand() const {
  if (CurrentGunInHand < 0 || CurrentGunInHand >= static_cast<int>(Gunstats.size())) return 0;
  return Gunstats[CurrentGunInHand].CurrentAmmo;
}

// --- the gun table ---

void GameManager::InitializeGunsData() {
  Prefs& prefs = Store(*this);
  for (size_t i = 0; i < Gunstats.size(); ++i) {
    GunStats& row = Gunstats[i];
    // Zero counts as not yet stocked: BasicAmmo is stored first so that the read below picks it
    // up.
    if (prefs.GetInt(row.AmmoPreff) == 0) prefs.SetInt(row.AmmoPreff, row.BasicAmmo);
    row.CurrentAmmo = prefs.GetInt(row.AmmoPreff);
    AssignRewardedCountAndAmmoCount(static_cast<int>(i));
    row.CurrentAmoAdWatched = prefs.GetInt(row.AmmoAd_Count);
  }
}

// Gun 0 is crafted and has no remote values, so the table is shifted by one: gun 3 reads
// remote[2], the Ak47 pair. Without the ads facade the row keeps the values it has.
void GameManager::AssignRewardedCountAndAmmoCount(int i) {
  MyAdsFunctions* ads = MyAdsFunctions::instance.Get();
  if (!ads || i < 1 || i > 4 || i >= static_cast<int>(Gunstats.size())) return;
  const std::pair<int, int> remote[] = {{ads->ShotGunCount, ads->ShotGunAmmoCount},
                                        {ads->DoubleBarrelCount, ads->DoubleBarrelAmmoCount},
                                        {ads->Ak47Count, ads->Ak47AmmoCount},
                                        {ads->ScarlCount, ads->ScarlAmmoCount}};
  Gunstats[i].RewardToWatch = remote[i - 1].first;
  Gunstats[i].TotalAmmoRewardedAds = remote[i - 1].second;
}

// Takes the count from the store, not from the row, so a changed count must be stored before this
// is called.
void GameManager::UpdateBulletCounter(int idx) {
  if (idx < 0 || idx >= static_cast<int>(Gunstats.size())) return;
  GunStats& row = Gunstats[idx];
  row.CurrentAmmo = Store(*this).GetInt(row.AmmoPreff);
  TotalBullets = row.CurrentAmmo;
  if (TotalBulletstext) TotalBulletstext->SetText(std::to_string(TotalBullets));
  if (GunRender && idx < static_cast<int>(GunRenders.size())) GunRender->texture = GunRenders[idx];
}

void GameManager::AddBullets(int Idx) {
  if (Idx < 0 || Idx >= static_cast<int>(Gunstats.size())) return;
  GunStats& row = Gunstats[Idx];
  Prefs& prefs = Store(*this);
  // The store leads and the row follows: 12 stored plus an AmmowOnPurchase of 30 gives 42, which
  // then reaches the row and the HUD.
  prefs.SetInt(row.AmmoPreff, prefs.GetInt(row.AmmoPreff) + row.AmmowOnPurchase);
  row.CurrentAmmo = prefs.GetInt(row.AmmoPreff);
  UpdateBulletCounter(Idx);
}

// --- slots and grants ---

void GameManager::RewardedCountForInventory() {
  Prefs& prefs = Store(*this);
  const int axeTarget = AxeTarget();
  // Starts at 2 because axes 0 and 1 are not won by views; EquipAxeWithBtn draws the same line
  // with i > 1.
  for (size_t i = 2; i < AxeRewardedCounters.size(); ++i) {
    const int views = prefs.GetInt(fmt::format("AxeAdCount{}", i));
    if (AxeRewardedCounters[i]) AxeRewardedCounters[i]->SetText(fmt::format("{}/{}", views, axeTarget));
    if (views >= axeTarget) HideLocks(AxeInventory, i);
  }
  // Gun 0 has no view target, so this starts at 1. With 2 views of 3 the label reads "2/3" and the
  // locks stay; the third view hides them.
  for (size_t i = 1; i < GunRewardedCounters.size() && i < Gunstats.size(); ++i) {
    const int views = prefs.GetInt(fmt::format("GunAdCount{}", i));
    const int target = Gunstats[i].RewardToWatch;
    if (GunRewardedCounters[i]) GunRewardedCounters[i]->SetText(fmt::format("{}/{}", views, target));
    if (views >= target) HideLocks(GunsInventory, i);
  }
}

namespace {

// Marks the axe as owned and selected, then brings it into the hand. EquipAxeToggle would lower an
// axe that is already up, hence the Shown test before it.
void SelectAxe(GameManager& hub, int i) {
  Prefs& prefs = Store(hub);
  prefs.SetInt(fmt::format("Axe{}", i), 1);
  prefs.SetInt("Axe", i);
  if (hub.pf && !Shown(hub.pf->axe)) hub.EquipAxeToggle();
  if (hub.pf) hub.pf->EquipAXE(i);
}

// "Gun" has to be stored before EquipGun starts, because the raise routine reads that key to
// refresh the bullet counter. As with the axe, the toggle is called only when no gun is up.
void SelectGun(GameManager& hub, int i) {
  Prefs& prefs = Store(hub);
  prefs.SetInt(fmt::format("Gun{}", i), 1);
  prefs.SetInt("Gun", i);
  prefs.SetInt("HaveGun", 1);
  hub.CurrentGunInHand = i;
  Show(hub.GunEquipButton, true);
  hub.UpdateBulletCounter(i);
  if (hub.pf && !Shown(hub.pf->HandWithGun)) hub.EquipGun();
  if (hub.pf) hub.pf->EquipGun(i);
}

}  // namespace

// Counts one more view and selects the axe once the target is reached: with a target of 3, the
// first two calls only move the counter.
void GameManager::GiveAxe(int idx) {
  Prefs& prefs = Store(*this);
  const std::string key = fmt::format("AxeAdCount{}", idx);
  prefs.SetInt(key, prefs.GetInt(key) + 1);
  RewardedCountForInventory();
  if (prefs.GetInt(key) >= AxeTarget()) SelectAxe(*this, idx);
}

void GameManager::GiveGun(int idx) {
  if (idx < 0 || idx >= static_cast<int>(Gunstats.size())) return;
  Prefs& prefs = Store(*this);
  const std::string key = fmt::format("GunAdCount{}", idx);
  prefs.SetInt(key, prefs.GetInt(key) + 1);
  // A running count in the row only; the stored view count decides below whether the gun is won.
  ++Gunstats[idx].CurrentRewardedWatched;
  RewardedCountForInventory();
  if (prefs.GetInt(key) >= Gunstats[idx].RewardToWatch) SelectGun(*this, idx);
}

void GameManager::EquipAxeWithBtn(int i) {
  ClickSound();
  Prefs& prefs = Store(*this);
  if (i > 1) {
    // AxeTarget gives 0 without the facade, and any count would meet that, so this return keeps
    // the axe from being won for nothing.
    if (!MyAdsFunctions::instance) return;
    if (prefs.GetInt(fmt::format("AxeAdCount{}", i)) < AxeTarget()) {
      ShowRewardedAdForItem("AxeAd", i);
      return;
    }
    // The target is met (it may have been lowered since the last view): the axe is won.
    prefs.SetInt(fmt::format("Axe{}", i), 1);
  } else if (prefs.GetInt(fmt::format("Axe{}", i)) != 1) {
    Show(Axecrafterror, true);
    return;
  }
  SelectAxe(*this, i);
}

void GameManager::EquipGunByBtn(int i) {
  ClickSound();
  if (i < 0 || i >= static_cast<int>(Gunstats.size())) return;
  Prefs& prefs = Store(*this);
  if (i > 0) {
    if (prefs.GetInt(fmt::format("GunAdCount{}", i)) < Gunstats[i].RewardToWatch) {
      ShowRewardedAdForItem("GunAd", i);
      return;
    }
    // The views already meet the target: the gun is won.
    prefs.SetInt(fmt::format("Gun{}", i), 1);
  }
  // A rewarded gun that gets here has just had its flag set. Gun 0 skips the views and passes only
  // if "Gun0" is already 1; otherwise the click does nothing more.
  if (prefs.GetInt(fmt::format("Gun{}", i)) == 1) SelectGun(*this, i);
}
