/*
 * Keeps a list of references to items whose objects are parked under one inactive child, and moves
 * them between there and the hand. An item destroyed while stored leaves an empty reference, which
 * the queries skip and both moves erase first.
 */
#include "kits/firstperson/inventory.h"

#include <algorithm>

#include "engine/core/world.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/inventory_item.h"

namespace ember::kits {

void Inventory::Prune() {
  std::erase_if(items_, [](const Ref<InventoryItem>& r) { return !r; });
}

size_t Inventory::Count() const {
  return static_cast<size_t>(std::count_if(items_.begin(), items_.end(), [](const auto& r) { return bool(r); }));
}

bool Inventory::Contains(const InventoryItem& item) const {
  return std::any_of(items_.begin(), items_.end(), [&](const auto& r) { return r.Get() == &item; });
}

std::vector<InventoryItem*> Inventory::Items() const {
  std::vector<InventoryItem*> out;
  for (const auto& r : items_)
    if (r) out.push_back(r.Get());
  return out;
}

Object& Inventory::Storage() {
  // Stored objects wait under an inactive child, so nothing of them runs or is drawn.
  if (!storage_) {
    Object& box = GetWorld().CreateObject("Stored", &Owner());
    box.SetActive(false);
    storage_ = box;
  }
  return *storage_;
}

bool Inventory::Store(InventoryItem& item) {
  Prune();
  if (!item.canBeStored || item.Docked() || Contains(item) || Full()) return false;
  if (hand && hand->Held() == &item) {
    if (!hand->Holding()) return false;  // on its way to a put-back place
    // Release gives back the layers, overlays and colliders that holding changed, and empties the
    // hand, before the object is parked.
    hand->Release();
  }
  item.SetOutlineVisible(false);
  item.Owner().SetParent(&Storage(), false);
  items_.emplace_back(item);
  onStored.Invoke(item);
  onChanged.Invoke();
  return true;
}

// The index follows the order of Items(): with the second of three destroyed, 1 means the former
// third.
bool Inventory::TakeOut(size_t index) {
  Prune();
  if (index >= items_.size() || !hand || hand->Held()) return false;
  InventoryItem& item = *items_[index];
  if (!item.canBeHeld) return false;
  Object& o = item.Owner();
  // Out into the world at the hand, then into the hand itself.
  o.SetParent(nullptr, false);
  const Object* holdAt = hand->holdPoint.Get();
  if (holdAt) o.transform.SetPositionAndRotation(holdAt->transform.Position(), holdAt->transform.Rotation());
  // PickUp refuses an object inactive in the hierarchy, so it has to leave storage first. The
  // entry is erased only after success, so a refusal, as without a hold point, keeps its slot.
  if (!hand->PickUp(item)) {
    o.SetParent(&Storage(), false);
    return false;
  }
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  onTakenOut.Invoke(item);
  onChanged.Invoke();
  return true;
}

}  // namespace ember::kits
