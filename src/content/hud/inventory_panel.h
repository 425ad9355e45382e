#pragma once
#include "engine/ui/canvas.h"

namespace ember::kits {
class Inventory;
class InteractionManager;
class InventoryScreen;
}  // namespace ember::kits

namespace ember::hud {

/// The inventory's panel over `canvas`: the carried items' pictures and names
/// in two rows of four, a note while it is empty, and a close button. Hidden
/// until opened; a tapped item comes out into the hand.
kits::InventoryScreen& BuildInventoryPanel(Canvas& canvas, kits::Inventory& inventory,
                                           kits::InteractionManager& manager);

}  // namespace ember::hud
