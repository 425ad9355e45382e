// Eating: food picked up in the world, and the meat in hand, raw or cooked at a fire.
#include <string>

#include "engine/animation/particle_system.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/gameplay/store.h"

using namespace ember;

namespace {

constexpr float kFishHunger = 30, kFoodHunger = 15;           // picked up in the world
constexpr float kCookedMeatHunger = 50, kRawMeatHunger = 30;  // the meat in hand

void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void GameManager::Eat(Object& g) {
  PlayEffect(eatsound, 1.2f);
  const bool fish = g.Name().find("Fish") != std::string::npos;
  GetWorld().Destroy(g);
  IncreaseHunger(fish ? kFishHunger : kFoodHunger);
}

void GameManager::EatFleshInHand() {
  if (TotalFleshInInventory <= 0) return;
  PlayEffect(eatsound, 1.3f);
  Prefs& store = Store(*this);
  if (store.GetInt("CookedMeat") == 1) {
    IncreaseHunger(kCookedMeatHunger);
    // The cooked state belonged to this piece; the next one in hand is raw.
    if (pf) {
      SetActive(pf->CookedFleshInHand, false);
      SetActive(pf->RawFleshInHand, true);
    }
    store.SetInt("CookedMeat", 0);
  } else {
    IncreaseHunger(kRawMeatHunger);
  }
  --TotalFleshInInventory;
  store.SetInt("Flesh", store.GetInt("Flesh") - 1);
  if (FleshCounter) FleshCounter->SetText(std::to_string(TotalFleshInInventory));
  if (TotalFleshInInventory > 0) return;
  SetActive(FleshToggleBtn, false);
  if (pf && pf->HandWithFlesh && pf->HandWithFlesh->ActiveSelf()) StartRoutine(EquipingAndUnEquipingFlesh());
}

void GameManager::TryCookMeat() {
  Prefs& store = Store(*this);
  const bool meatInHand = pf && pf->HandWithFlesh && pf->HandWithFlesh->ActiveSelf();
  if (!meatInHand || store.GetInt("CookedMeat") == 1 || TotalFleshInInventory <= 0) return;
  PlayEffect(CookMeatSound, 1.4f);
  store.SetInt("CookedMeat", 1);
  if (pf->MeatFire) pf->MeatFire->Play();
  SetActive(pf->RawFleshInHand, false);
  SetActive(pf->CookedFleshInHand, true);
}
