#pragma once
#include "engine/core/object.h"

class GameManager;

namespace ember {
class Canvas;
}

namespace ember::hud {

// The pieces of the game's HUD, each bound to the hub.
void BuildObjectivePanel(Object& hud, GameManager& hub);
void BuildPausePanel(Canvas& canvas, GameManager& hub);

}  // namespace ember::hud
