/*
 * Runs the steps of a garage level: talking through the level's lines, opening a car door and
 * calling the police. talkCount is the index of the next line to show, shared by StartTalking and
 * Nexttalk. The level's ObjectiveCheck runs after each step except Nexttalk.
 */
#include "engine/animation/animator.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/typing_effect.h"
#include "game/levelmodes/game_level.h"

using namespace ember;

namespace {

void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void GameManager::StartTalking() {
  SetActive(StartTalkingBbtn, false);
  PlayClick();
  if (Typer) Typer->IsTalking = true;
  GameLevel* level = CurreentLevel.Get();
  if (level && !level->TalkingStrings.empty()) ShowObjectiveePanalWithTxt(level->TalkingStrings[0]);
  ++talkCount;
  if (level) level->ObjectiveCheck();
}

void GameManager::Nexttalk() {
  PlayClick();
  GameLevel* level = CurreentLevel.Get();
  if (!level) return;
  if (level->LevelNo == 1 && level->Dealer)
    if (Animator* dealer = level->Dealer->GetComponent<Animator>()) dealer->SetTrigger("Talk");
  const int32_t lines = static_cast<int32_t>(level->TalkingStrings.size());
  if (talkCount >= lines) return;
  ShowObjectiveePanalWithTxt(level->TalkingStrings[static_cast<size_t>(talkCount)]);
  ++talkCount;
  if (talkCount >= lines && Typer) Typer->IsTalking = false;
}

void GameManager::OpenCarDoor() {
  if (!currentAnim) return;
  SetActive(OpenDoorBtn, false);
  currentAnim->SetBool("Open", true);
  if (CurreentLevel) CurreentLevel->ObjectiveCheck();
}

void GameManager::CallThePolice() {
  SetActive(CallButton, false);
  if (CurreentLevel) CurreentLevel->ObjectiveCheck();
}
