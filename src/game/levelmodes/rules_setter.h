#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"

namespace ember {
class Text;
}

/// The rules panel: what the level asks for and how far the player is, a row
/// each for checks, kills, saves and wrong calls. Kills and saves pay coins,
/// wrong calls cost them.
class RulesSetter : public ember::Component {
 public:
  ember::Ref<ember::Object> MainRules;
  int currentCheck = 0, TotalCheck = 0;
  int CurrentKill = 0, TotalKill = 0;
  int CurrentSave = 0, TotalSave = 0;
  int CurrentWrong = 0, TotalWrong = 0;
  ember::Ref<ember::Text> currentCheckTxt, TotalCheckTxt;
  ember::Ref<ember::Text> CurrentKillTxt, TotalKillTxt;
  ember::Ref<ember::Text> CurrentSaveTxt, TotalSaveTxt;
  ember::Ref<ember::Text> CurrentWrongTxt, TotalWrongTxt;
  ember::Ref<ember::Object> Main1, Main2, Main3, Main4;  // checks, kills, saves, wrongs
  ember::Color CompleteColor{0, 1, 0, 1};
  ember::Color wrongcomplete{1, 0, 0, 1};

  void Start() override;
  void IncreaseSurvivorCheck();
  void IncreaseKill();
  void IncreaseSave();
  void IncreaseWrong();

 private:
  void ColourRow(const ember::Ref<ember::Object>& row, const ember::Color& colour);
};
