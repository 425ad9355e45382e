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

void BuildNotices(Canvas& canvas, GameManager& hub);
void BuildCraftingPanel(Canvas& canvas, GameManager& hub);
void BuildPausePanel(Canvas& canvas, GameManager& hub);

/// The notice look: an icon and a line of text on a panel low in the middle.
Object& AddNoticeBox(Object& parent, std::string name, std::string text, Icon icon);
/// A notice in the middle of the screen that hides itself after `seconds`.
Object& AddNotice(Canvas& canvas, std::string name, std::string text, Icon icon, float seconds = 3);

}  // namespace ember::hud
