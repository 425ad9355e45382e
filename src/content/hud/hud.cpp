#include "content/hud/hud.h"

#include "content/hud/hud_parts.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/game_manager.h"

namespace ember::hud {

void BuildGameHud(World& world, GameManager& hub) {
  Object* canvas = world.Find("PlayerUiCanvas");
  if (!canvas) throw ResourceError("the HUD needs the player's canvas 'PlayerUiCanvas'");
  hub.PlayerUiCanvas = *canvas;
  BuildItemBar(*canvas, hub);
  BuildObjectivePanel(*canvas, hub);
  // Panels that cover the game have a canvas of their own: the crafting panel
  // hides the HUD while it shows, and the pause panel sits over everything.
  Object& panels = world.CreateObject("PanelsCanvas");
  AddScreenCanvas(panels, 10);
  Canvas& top = *panels.GetComponent<Canvas>();
  BuildCraftingPanel(top, hub);
  BuildNotices(top, hub);
  BuildPausePanel(top, hub);
  BuildLetterbox(world, hub);
}

}  // namespace ember::hud
