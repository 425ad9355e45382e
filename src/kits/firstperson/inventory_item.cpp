/*
 * Switches the highlight through both the outline's alpha and its flag, and does nothing when no
 * outline renderer is assigned.
 */
#include "kits/firstperson/inventory_item.h"

#include "engine/render/mesh_renderer.h"

namespace ember::kits {

void InventoryItem::SetOutlineVisible(bool visible) {
  MeshRenderer* outline = Outliner.Get();
  if (!outline) return;
  outline->outlineColor.a = visible ? 1.0f : 0.0f;
  outline->outline = visible;
}

}  // namespace ember::kits
