#include "engine/animation/tweens.h"
#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/typing_effect.h"

using namespace ember;

namespace {
constexpr float kOpenSeconds = 0.4f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kShownSeconds = 3;  // the panel closes itself this long after a text
}  // namespace

void GameManager::OpenObjectivePanel() {
  if (!NotificationPanal) return;
  NotificationPanal->SetActive(true);
  // Starting from zero makes the panel grow in from nothing even if it was already showing.
  NotificationPanal->transform.SetLocalScale(glm::vec3(0));
  Tweens::Scale(*NotificationPanal, 1, kOpenSeconds).SetEase(Ease::OutBack);
  // Never cancelled: a close that falls while a later text shows closes it early.
  Invoke(&GameManager::AutoCloseAfterDelay, kShownSeconds);
}

void GameManager::ShowObjectiveePanalWithTxt(std::string txt) {
  OpenObjectivePanel();
  if (Typer) Typer->StartTyping(std::move(txt));
  if (IButton) IButton->SetActive(false);
}

void GameManager::ShowTempObjective(std::string tempTxt, float duration) {
  // Has to be read before the new text is typed, or the temporary text would be restored over
  // itself.
  lastObjectiveText = Typer ? Typer->Currenttext : std::string();
  OpenObjectivePanel();
  if (Typer) Typer->StartTyping(std::move(tempTxt));
  if (IButton) IButton->SetActive(false);
  // Only the newest restore may run: a 5 s text followed 2 s later by another 5 s text restores
  // once, at 7 s.
  if (tempNotificationRoutine) StopRoutine(tempNotificationRoutine);
  tempNotificationRoutine = StartRoutine(RestorePreviousObjectiveAfterDelay(duration));
}

Routine GameManager::RestorePreviousObjectiveAfterDelay(float delay) {
  co_await Seconds(delay);
  // This types the text without opening the panel; with a delay of 5 the timed close has already
  // come at 3 s.
  if (!lastObjectiveText.empty() && Typer) Typer->StartTyping(lastObjectiveText);
  tempNotificationRoutine = {};
}

void GameManager::AutoCloseAfterDelay() { CloseObjectivePnl(); }

void GameManager::CloseObjectivePnl() {
  if (!NotificationPanal) return;
  // The callback runs after this method has returned, so it keeps its own references and checks
  // them again then.
  Ref<Object> panel = NotificationPanal;
  Ref<Object> button = IButton;
  Tweens::Scale(*NotificationPanal, 0, kCloseSeconds).SetEase(Ease::InBack).OnComplete([panel, button] {
    if (panel) panel->SetActive(false);
    if (button) button->SetActive(true);
  });
}

void GameManager::OkeyOnNotification() {
  PlayClick();
  CloseObjectivePnl();
}

void GameManager::ToggleIButton() {
  PlayClick();
  // The panel stays active until its shrinking ends, so a click during that time counts as another
  // close.
  if (NotificationPanal && NotificationPanal->ActiveInHierarchy()) {
    CloseObjectivePnl();
  } else {
    OpenObjectivePanel();
    if (IButton) IButton->SetActive(false);
  }
}
