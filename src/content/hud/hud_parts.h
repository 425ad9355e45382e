#pragma once
#include <string>

#include "content/widgets/widgets.h"
#include "engine/core/object.h"

class GameManager;

namespace ember {
class Canvas;
}

namespace ember::hud {

// The pieces of the game's HUD, each bound to the hub.
void BuildObjectivePanel(Object& hud, GameManager& hub);
void BuildItemBar(Object& hud, GameManager& hub);
void BuildSlotPanels(Object& hud, GameManager& hub);
void BuildInventoryPanel(Canvas& canvas, GameManager& hub);
void BuildNotices(Canvas& canvas, GameManager& hub);
void BuildCraftingPanel(Canvas& canvas, GameManager& hub);
void BuildPausePanel(Canvas& canvas, GameManager& hub);

/// The item bar: three columns of round buttons down the right edge, between
/// the pause button and the attack and jump buttons. Slot 0 is top right;
/// slots fill down the outer column (0-3), then the next ones (4-7, 8-11).
inline constexpr int kItemSlots = 12;
void PlaceInItemBar(const ButtonWidget& button, int slot);
/// A round HUD button in an item-bar slot, with a count badge when `counter` is given.
ButtonWidget AddItemButton(Object& hud, int slot, std::string name, Icon icon, std::function<void()> action, Key key,
                           Ref<Text>* counter = nullptr);

/// A notice in the middle of the screen that hides itself after `seconds`.
Object& AddNotice(Canvas& canvas, std::string name, std::string text, Icon icon, float seconds = 3);

}  // namespace ember::hud
