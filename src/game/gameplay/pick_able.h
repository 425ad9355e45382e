#pragma once
#include <string>

#include "engine/core/component.h"

/// A survival interactable: one role, read in this order, hands the use to the hub.
/// Its idx, itemName and stackCount describe the bag entry a bag item becomes.
class PickAble : public ember::Component {
 public:
  bool IseatAble = false, IsLog = false, IsBagItem = false, IsCraftingTable = false, IsCutter = false, IsBed = false,
       IsFlesh = false;
  int idx = 0;
  std::string itemName;
  int stackCount = 1;

  /// Bound to the interactable's use; `g` is the object used.
  void PickUpObject(ember::Object& g);
};
