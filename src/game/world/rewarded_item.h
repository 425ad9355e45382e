#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// What a rewarded weapon stand earns.
enum class RewItemType { Axe = 0, Gun = 1 };

/// A weapon stand that earns its axe or gun by rewarded views: standing in its
/// trigger fills a bar, and a full bar asks the hub for one view. It shows the
/// views watched out of those needed, and switches itself off once earned.
class RewardedItem : public ember::Component {
 public:
  RewItemType ItemType = RewItemType::Axe;
  int Idx = 0;
  bool IsPlayerInside = false;
  ember::Ref<ember::Image> Filer;
  ember::Ref<ember::Text> CurrentRewardNumber;
  float FillInSec = 3;  // seconds inside to fill the bar
  ember::Ref<ember::Object> RewardUi;
  int CurrentAdNumber = 0;
  bool RoundCompleted = false;

  void OnEnable() override;
  void Update() override;
  void OnTriggerStay(ember::Collider& other) override;
  void OnTriggerExit(ember::Collider& other) override;

  void CounterCheck();

 private:
  // The hub's part (rewarded_item_hub.cpp).
  void RequestView();
  int Target() const;
};
