#include "kits/firstperson/interactable.h"

#include "engine/render/mesh_renderer.h"
#include "kits/firstperson/inventory_item.h"

namespace ember::kits {

void Interactable::SetHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  for (MeshRenderer* r : Owner().GetComponentsInChildren<MeshRenderer>(true)) r->outline = on;
  // An item's own outline may have been faded out by its level or the hand; aiming shows it again.
  if (InventoryItem* item = Owner().GetComponent<InventoryItem>()) item->SetOutlineVisible(on);
}

}  // namespace ember::kits
