// The item buttons and their raise and lower routines: one item in hand at a time.
#include "engine/animation/animator.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/attacks_functions.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"

using namespace ember;

namespace {

constexpr double kLowerSeconds = 0.8;  // from "End" to the item gone
constexpr double kRaiseSeconds = 1.0;  // from the item shown to the buttons back

void Show(const Ref<Object>& o, bool on) {
  if (o) o->SetActive(on);
}
bool Shown(const Ref<Object>& o) { return o && o->ActiveSelf(); }

void PlayFx(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  SoundManager* sound = SoundManager::Instance.Get();
  if (clip && sound && sound->FX) sound->FX->PlayOneShot(clip, volumeScale);
}

void End(Animator* animator) {
  if (animator) animator->SetTrigger("End");
}
Animator* AnimatorOn(const Ref<Object>& o) { return o ? o->GetComponent<Animator>() : nullptr; }
// Used for the bag, whose animator is looked up below its object rather than on it.
Animator* AnimatorUnder(const Ref<Object>& o) { return o ? o->GetComponentInChildren<Animator>(true) : nullptr; }

// The steps every item shares on its way out of the hand and into it; each
// routine adds its own buttons around them and waits between the halves.
void BeginLower(GameManager& hub, Animator* animator) {
  Show(hub.ItemsList, false);
  End(animator);
}
void EndLower(GameManager& hub, const Ref<Object>& item) {
  // An item raised while this one went down (the axe just crafted) keeps the hand.
  bool otherRaised = false;
  // The item being lowered is still active at this point, so it must be left out of the test, or
  // it would count as another raised item.
  for (const Ref<Object>& other : hub.pf->AllItemsInHands) otherRaised |= other && other != item && other->ActiveSelf();
  if (otherRaised)
    Show(item, false);
  else
    hub.pf->TurnOffAllItems();
  Show(hub.ItemsList, true);
}
// Everything is turned off before the item is shown; the other way round would hide the new item
// too. The item list stays hidden, and the calling routine shows it after its wait.
void BeginRaise(GameManager& hub, const Ref<Object>& item) {
  hub.pf->TurnOffAllItems();
  Show(hub.ItemsList, false);
  Show(item, true);
}

}  // namespace

void GameManager::TurnOffAllEquipmentBtn() {
  for (const Ref<Object>& b : EquipmentBtns) Show(b, false);
}

// The equipment buttons are cleared before the routine starts, because its raise half shows
// AxeChangeBtn and a later clear could take that away again. The other item buttons follow the
// same order.
void GameManager::EquipAxeToggle() {
  TurnOffAllEquipmentBtn();
  StartRoutine(EquipingAndUnEquipingAXE());
  PlayFx(AxePickSound, 1.3f);
}

void GameManager::EnableLogHandToggle() {
  TurnOffAllEquipmentBtn();
  StartRoutine(EquipingAndUnEquipingLogHand());
  PlayFx(LogPickSound, 1.3f);
}

void GameManager::EquipGun() {
  TurnOffAllEquipmentBtn();
  StartRoutine(EquipingAndUnEquipingGun());
}

void GameManager::EquipLight() {
  TurnOffAllEquipmentBtn();
  StartRoutine(EquipingAndUnEquipingLight());
}

void GameManager::EquipFlesh() {
  TurnOffAllEquipmentBtn();
  StartRoutine(EquipingAndUnEquipingFlesh());
}

void GameManager::EquipFishingRod() {
  TurnOffAllEquipmentBtn();
  StartRoutine(EquipingAndUnEquipingFishingRod());
}

// Unlike its neighbours, this leaves clearing the equipment buttons to the routine, which does it
// in both halves.
void GameManager::EquipBag() { StartRoutine(EquipingAndUnEquipingBag()); }

// The item's own active flag decides the direction, so the same call raises and lowers it. The
// item routines need pf to be set before they start, as they read it without a test.
Routine GameManager::EquipingAndUnEquipingAXE() {
  Ref<Object> item = pf->axe;
  if (Shown(item)) {
    Show(AxeChangeBtn, false);
    Show(AttackButton, false);
    BeginLower(*this, AnimatorOn(item));
    co_await Seconds(kLowerSeconds);
    EndLower(*this, item);
  } else {
    Show(AxeChangeBtn, true);
    BeginRaise(*this, item);
    co_await Seconds(kRaiseSeconds);
    Show(ItemsList, true);
    // Comes back only after the full second, so the attack button is not offered while the axe is
    // still on its way up.
    Show(AttackButton, true);
  }
}

Routine GameManager::EquipingAndUnEquipingGun() {
  Ref<Object> item = pf->HandWithGun;
  if (Shown(item)) {
    Show(GunChangeBtn, false);
    Show(AttackButton, false);
    Show(GunBulletsCounter, false);
    BeginLower(*this, AnimatorOn(item));
    co_await Seconds(kLowerSeconds);
    EndLower(*this, item);
  } else {
    PlayFx(GunTakeSound, 1.5f);
    BeginRaise(*this, item);
    // The counter appears at once, while the attack and change buttons wait for the raise to
    // finish.
    Show(GunBulletsCounter, true);
    co_await Seconds(kRaiseSeconds);
    Show(ItemsList, true);
    // Reads the selected gun from the store after the wait, so a selection made during the raise
    // is the one shown.
    UpdateBulletCounter(GetWorld().Get<Prefs>().GetInt("Gun"));
    Show(AttackButton, true);
    Show(GunChangeBtn, true);
  }
}

Routine GameManager::EquipingAndUnEquipingBag() {
  Ref<Object> item = pf->HandWithBag;
  if (Shown(item)) {
    TurnOffAllEquipmentBtn();
    // Dropping belongs to the bag in hand, so its button goes as soon as the lowering begins.
    Show(DropItemButton, false);
    BeginLower(*this, AnimatorUnder(item));
    co_await Seconds(kLowerSeconds);
    EndLower(*this, item);
  } else {
    TurnOffAllEquipmentBtn();
    BeginRaise(*this, item);
    co_await Seconds(kRaiseSeconds);
    Show(ItemsList, true);
  }
}

// The rod has no buttons of its own to switch here, so only the shared steps and waits remain.
Routine GameManager::EquipingAndUnEquipingFishingRod() {
  Ref<Object> item = pf->HandWithFishRod;
  if (Shown(item)) {
    BeginLower(*this, AnimatorOn(item));
    co_await Seconds(kLowerSeconds);
    EndLower(*this, item);
  } else {
    BeginRaise(*this, item);
    co_await Seconds(kRaiseSeconds);
    Show(ItemsList, true);
  }
}

Routine GameManager::EquipingAndUnEquipingFlesh() {
  Ref<Object> item = pf->HandWithFlesh;
  if (Shown(item)) {
    Show(EatBtn, false);
    BeginLower(*this, AnimatorOn(item));
    co_await Seconds(kLowerSeconds);
    EndLower(*this, item);
  } else {
    BeginRaise(*this, item);
    // Exactly one of the two looks is shown, taken from the stored state at each raise, so a piece
    // cooked earlier still looks cooked when it comes up again.
    const bool cooked = GetWorld().Get<Prefs>().GetInt("CookedMeat") == 1;
    Show(pf->CookedFleshInHand, cooked);
    Show(pf->RawFleshInHand, !cooked);
    co_await Seconds(kRaiseSeconds);
    Show(ItemsList, true);
    // Shown only once the meat is fully up, and hidden first on the way down, so eating is offered
    // only with the meat in hand.
    Show(EatBtn, true);
  }
}

Routine GameManager::EquipingAndUnEquipingLight() {
  Ref<Object> item = pf->HandWithFlashLight;
  if (Shown(item)) {
    Show(LightOnOffBtn, false);
    BeginLower(*this, AnimatorOn(item));
    co_await Seconds(kLowerSeconds);
    EndLower(*this, item);
  } else {
    BeginRaise(*this, item);
    co_await Seconds(kRaiseSeconds);
    Show(ItemsList, true);
    Show(LightOnOffBtn, true);
  }
}

Routine GameManager::EquipingAndUnEquipingLogHand() {
  Ref<Object> item = pf->HandLog;
  if (Shown(item)) {
    // The log's animator comes from the rig's own LogHandAnim reference instead of a lookup on the
    // item.
    BeginLower(*this, pf->LogHandAnim.Get());
    co_await Seconds(kLowerSeconds);
    EndLower(*this, item);
  } else {
    // The axe and gun routines show this button at the end of a raise; the log's raise leaves it
    // hidden.
    Show(AttackButton, false);
    BeginRaise(*this, item);
    co_await Seconds(kRaiseSeconds);
    Show(ItemsList, true);
  }
}

void GameManager::TurnOnLight() {
  PlayFx(LightOnOffSound, 1.5f);
  if (!pf || !pf->HandWithFlashLight) return;
  // The light is switched by the AttacksFunctions component on the flashlight hand; without one
  // the light does not change.
  if (AttacksFunctions* torch = pf->HandWithFlashLight->GetComponent<AttacksFunctions>()) torch->ToggleLight();
}

// Flips the panel by its own active flag, so no separate open state has to be kept in step.
void GameManager::ToggleAxeInventory() { Show(AxeInventoryPnl, !Shown(AxeInventoryPnl)); }

void GameManager::ToggleGunInventory() { Show(GunInventoryPnl, !Shown(GunInventoryPnl)); }

// The inventory and the player's canvas take turns: CloseInventory must undo both switches, or the
// canvas stays hidden.
void GameManager::OpenInventory() {
  Show(InventoryPnl, true);
  Show(PlayerUiCanvas, false);
}

void GameManager::CloseInventory() {
  Show(InventoryPnl, false);
  Show(PlayerUiCanvas, true);
}
