/*
 * Keeps the tallies and their labels in step: an Increase method counts one up, rewrites its label
 * and colours its row when the target is met. Meeting a target changes only the colour; the level
 * is not ended from here. Coins go through GameManager, which must exist by the first kill, save
 * or wrong call.
 */
#include "game/levelmodes/rules_setter.h"

#include <string>

#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"

using namespace ember;

namespace {

void Show(const Ref<Text>& label, int value) {
  if (label) label->SetText(std::to_string(value));
}

}  // namespace

void RulesSetter::Start() {
  Show(currentCheckTxt, currentCheck);
  Show(TotalCheckTxt, TotalCheck);
  Show(CurrentKillTxt, CurrentKill);
  Show(TotalKillTxt, TotalKill);
  Show(CurrentSaveTxt, CurrentSave);
  Show(TotalSaveTxt, TotalSave);
  Show(CurrentWrongTxt, CurrentWrong);
  Show(TotalWrongTxt, TotalWrong);
}

void RulesSetter::IncreaseSurvivorCheck() {
  Show(currentCheckTxt, ++currentCheck);
  // Tested for equality, so a row is coloured on the count that meets the target. With a target of
  // 0 the first count is already 1, and the row keeps its colour.
  if (currentCheck == TotalCheck) ColourRow(Main1, CompleteColor);
}

void RulesSetter::IncreaseKill() {
  Show(CurrentKillTxt, ++CurrentKill);
  GameManager::Instance->IncreaseCoin();
  if (CurrentKill == TotalKill) ColourRow(Main2, CompleteColor);
}

void RulesSetter::IncreaseSave() {
  Show(CurrentSaveTxt, ++CurrentSave);
  GameManager::Instance->IncreaseCoin();
  if (CurrentSave == TotalSave) ColourRow(Main3, CompleteColor);
}

void RulesSetter::IncreaseWrong() {
  Show(CurrentWrongTxt, ++CurrentWrong);
  GameManager::Instance->DecreaseCoin();
  if (CurrentWrong == TotalWrong) ColourRow(Main4, wrongcomplete);
}

void RulesSetter::ColourRow(const Ref<Object>& row, const Color& colour) {
  if (!row) return;
  for (Text* label : row->GetComponentsInChildren<Text>()) label->color = colour;
}
