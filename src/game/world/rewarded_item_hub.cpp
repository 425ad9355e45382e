// The stand's calls into the hub and the ads facade.
#include "game/gameplay/game_manager.h"
#include "game/services/my_ads_functions.h"
#include "game/world/rewarded_item.h"

void RewardedItem::RequestView() {
  GameManager::Instance->ShowRewardedAdForItem(ItemType == RewItemType::Axe ? "AxeAd" : "GunAd", Idx);
}

int RewardedItem::Target() const {
  if (ItemType == RewItemType::Axe) return MyAdsFunctions::instance->AxeCount;
  return GameManager::Instance->Gunstats.at(Idx).RewardToWatch;
}
