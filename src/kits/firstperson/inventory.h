#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace ember::kits {

class Hand;
class InventoryItem;

/// What the player carries away: objects put in it leave the world (hidden,
/// kept under this object) until they are taken out into the hand again.
class Inventory : public Component {
 public:
  Ref<Hand> hand;
  int capacity = 8;  // items

  /// Raised with the item as it goes in or comes out, then onChanged.
  Event<InventoryItem&> onStored;
  Event<InventoryItem&> onTakenOut;
  Event<> onChanged;

  /// Puts the item away: from the hand, or straight from the world. False
  /// when the inventory is full, the item may not be stored or is already in.
  bool Store(InventoryItem& item);
  /// Brings item `index` into the empty hand. False when the index is out of
  /// range, the hand is busy or may not hold it; the item then stays here.
  bool TakeOut(size_t index);

  size_t Count() const;
  bool Full() const { return static_cast<int>(Count()) >= capacity; }
  bool Contains(const InventoryItem& item) const;
  /// The items in the order they went in; gone ones are skipped.
  std::vector<InventoryItem*> Items() const;

 private:
  void Prune();
  Object& Storage();
  std::vector<Ref<InventoryItem>> items_;
  Ref<Object> storage_;
};

}  // namespace ember::kits
