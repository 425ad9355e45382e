/*
 * Turns time spent in the trigger into requests for a view. The trigger calls set IsPlayerInside,
 * Update fills the bar from it, and CounterCheck reads the stored count each frame, so a view
 * counted elsewhere shows up without a call here.
 */
#include "game/world/rewarded_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"

void RewardedItem::OnEnable() {
  CounterCheck();
  Filer->fillAmount = 0;
  RoundCompleted = false;
  RewardUi->SetActive(false);
}

void RewardedItem::OnTriggerStay(ember::Collider& other) {
  if (!other.Owner().CompareTag("Player")) return;
  IsPlayerInside = true;
  RewardUi->SetActive(true);
}

void RewardedItem::OnTriggerExit(ember::Collider& other) {
  if (!other.Owner().CompareTag("Player")) return;
  IsPlayerInside = false;
  RewardUi->SetActive(false);
}

void RewardedItem::Update() {
  if (!IsPlayerInside) {
    Filer->fillAmount = 0;
    RoundCompleted = false;
  } else if (!RoundCompleted) {
    Filer->fillAmount = std::clamp(Filer->fillAmount + GetWorld().time.deltaTime / FillInSec, 0.0f, 1.0f);
    if (Filer->fillAmount >= 1) {
      Filer->fillAmount = 1;
      // Holds the request to one per stay; leaving the trigger clears it.
      RoundCompleted = true;
      RequestView();
    }
  }
  CounterCheck();
}

void RewardedItem::CounterCheck() {
  // An axe stand with Idx 2 reads AxeAdCount2; a missing key counts as 0.
  const char* key = ItemType == RewItemType::Axe ? "AxeAdCount" : "GunAdCount";
  CurrentAdNumber = GetWorld().Get<ember::Prefs>().GetInt(fmt::format("{}{}", key, Idx), 0);
  const int target = Target();
  CurrentRewardNumber->SetText(fmt::format("{}/{}", CurrentAdNumber, target));
  if (CurrentAdNumber >= target) Owner().SetActive(false);
}
