#pragma once
#include <vector>

#include "content/checkpoint/levels.h"
#include "content/widgets/widgets.h"
#include "engine/core/world.h"

class GameManager;
class LevelHandler;

/// The checkpoint levels' HUD over the player's canvas: the talk panels, the
/// counters, the level's buttons, the result marks and the end panels.
namespace ember::checkpoint {

struct LevelHud {
  std::vector<Ref<Object>> talks;  // one a line of the level, spoken when shown
  Ref<Object> killCounter;
  Ref<Text> currentKill, totalKill;
  Ref<Object> timer;
  Ref<Text> timerText;
  Ref<Object> coins;
  Ref<Text> coinText;
  Ref<Object> fireBtn, callBtn, decisionBtn, killDecision, saveDecision, decisionChoices, throwBtn, tempBtn;
  Ref<Object> skipBtn, continueBtn, driveBtn;
  Ref<Object> achievement, survivor, killedInfected, killedWrong, savedWrong;
  Ref<Object> rules;                              // the rules panel: checks, kills, saves, wrongs
  std::vector<Ref<Text>> ruleCurrent, ruleTotal;  // for each row
  std::vector<Ref<Object>> ruleRows;
  Ref<Object> halfInfected, medicalDecision, handError, blood;
  Ref<Object> scanFill;
  Ref<Image> scanFiller;
  Ref<Object> won, failed;
  Ref<Button> nextLevel, wonMenu, restart, menu;
  Ref<Object> panels;  // the canvas over the HUD
  Ref<Object> coinParent;

  /// Binds the buttons to the hub and the level, and gives both their HUD pieces.
  void Wire(GameManager& hub, LevelHandler& level, const LevelRow& row);
};

/// Builds the HUD on "PlayerUiCanvas" and the end panels on a canvas over it.
/// `level` is the row index (0 to 6).
LevelHud BuildLevelHud(World& world, GameManager& hub, int level);

}  // namespace ember::checkpoint
