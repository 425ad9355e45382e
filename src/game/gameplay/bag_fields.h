#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace ember {
class AudioClip;
class Object;
class Text;
}  // namespace ember

/// One entry of the bag: a kind of metal item and how many of it are carried.
/// A pick-up hands the hub one of these for the object it picks.
struct BagItem {
  int idx = 0;
  std::string itemName;
  int stackCount = 1;
};

/// A kind of item that fits in the bag; dropped items are copies of its template.
struct BagItemKind {
  int idx = 0;
  std::string itemName;
  std::string templateName;
};

/// Fields of GameManager: the bag and the carried resources.
struct BagFields {
  std::vector<BagItemKind> itemsCanBePicked;  // the catalogue
  std::vector<BagItem> ItemsInsideBag;        // in pick order; the last is taken first
  std::vector<int> PickupOrder;               // idx of every item ever bagged
  int TotalItemsInBag = 0;                    // entries, not items
  int TotalLogsInInventory = 0;
  int TotalFleshInInventory = 0;
  int ironpickcount = 0;  // metal picks during the crafting tutorial
  int PickCount = 0;      // log picks during the crafting tutorial

  ember::Ref<ember::Object> LogToggleBtn;
  ember::Ref<ember::Object> FleshToggleBtn;
  ember::Ref<ember::Object> BagEquipBtn;
  ember::Ref<ember::Object> DropItemButton;
  ember::Ref<ember::Object> PutInFireBtn;
  ember::Ref<ember::Text> LogCounter;
  ember::Ref<ember::Text> FleshCounter;
  ember::Ref<ember::Text> ItemsInBagCounter;

  std::shared_ptr<ember::AudioClip> LogPickSound;
  std::shared_ptr<ember::AudioClip> FleshPicksound;
  std::shared_ptr<ember::AudioClip> PickIronSound;
  std::shared_ptr<ember::AudioClip> InFireSound;
};
