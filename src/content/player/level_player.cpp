/*
 * Assembles the player, HUD and panels of a level and stores in the GameManager the objects it
 * later shows or hides. BuildLevelPlayer makes the rig first, since the hub's fields and the HUD
 * are filled from it; BuildWonPanel is a separate call that needs only the world and the hub.
 */
#include "content/player/level_player.h"

#include "content/ads/ads_content.h"
#include "content/hud/hud.h"
#include "content/hud/hud_parts.h"
#include "content/stage/stage.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/game_manager.h"

namespace ember::player {

PlayerRig BuildLevelPlayer(World& world, GameManager& hub, glm::vec3 at, float yaw) {
  PlayerRig rig = BuildPlayerRig(world, at, yaw);
  rig.root->tag = "Player";
  hub.Playerpos = rig.root;
  hub.PlayerCore = rig.root;
  hub.pf = rig.hands;
  BuildPlayHud(world, rig);
  // The result is dereferenced without a check, so BuildPlayHud, which creates this canvas, has to
  // run first.
  Object& canvas = *world.Find("PlayerUiCanvas");
  hub.PlayerUiCanvas = canvas;
  hud::BuildObjectivePanel(canvas, hub);
  Object& panels = world.CreateObject("PanelsCanvas");
  hud::BuildPausePanel(AddScreenCanvas(panels, 10), hub);
  hud::BuildLetterbox(world, hub);
  ads::BuildAdLoadingPanel(world, hub);
  return rig;
}

void BuildWonPanel(World& world, GameManager& hub, const char* title, const char* next, int reward) {
  Object& over = world.CreateObject("LevelPanels");
  Canvas& canvas = AddScreenCanvas(over, 12);
  // The button actions run long after this function returns, so they hold a Ref copy instead of
  // the `hub` parameter.
  Ref<GameManager> g = hub;
  Dialog won = AddDialog(canvas, title);
  won.root->SetName("LevelCompletePnl");
  won.title->color = palette::kGood;
  AddRewardRow(won, reward);  // pays as the panel opens, and counts the balance up
  won.AddButton(next, Icon::Play, [g] { g->NextOnWIn(); });
  won.AddButton("Menu", Icon::Home, [g] { g->gotoMenu(); });
  won.root->SetActive(false);
  hub.LevelCompletePnl = won.root;
}

}  // namespace ember::player
