/*
 * Presents the verdict on a person and, through a trigger, executes whoever is led into it.
 * CheckAchievement compares the decision with IsInfected, shows the panel with one of four marks,
 * and starts a routine that clears them after four seconds.
 */
#include "game/levelmodes/achivement_checker.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/ai_control.h"
#include "game/levelmodes/level_handler.h"
#include "game/levelmodes/rules_setter.h"

using namespace ember;

namespace {
void Show(const Ref<Object>& object) {
  if (object) object->SetActive(true);
}
}  // namespace

/// At the end of the kill path: whoever is led in is executed.
void AchivementChecker::OnTriggerEnter(Collider& other) {
  if (SurvivalBlock) return;
  AiControl* person = other.Owner().GetComponentInParent<AiControl>();
  // A body already dead is passed over, so it draws no second gunshot.
  if (!person || person->IsDead()) return;
  if (SoundManager::Instance) SoundManager::Instance->playGunShot();
  person->Die();
}

void AchivementChecker::CheckAchievement(Ref<AiControl> ai, bool save) {
  if (!ai) return;
  Log::Info("Checking achievement for: {}", ai->Owner().Name());
  GameManager& hub = *GameManager::Instance;
  Show(hub.AchivementPnl);
  RulesSetter* rules = hub.CLevel ? hub.CLevel->Rules.Get() : nullptr;
  // Saving the infected or killing the healthy is wrong. For example, IsInfected with save false
  // falls to the second branch and raises no count. The level's own WrongCount is raised
  // separately in LevelHandler::Decide.
  if (ai->IsInfected && save) {
    Show(hub.SavedWrong);
    if (rules) rules->IncreaseWrong();
  } else if (ai->IsInfected) {
    Show(hub.killedInfected);
  } else if (save) {
    Show(hub.survivor);
  } else {
    Show(hub.Killedwrong);
    if (rules) rules->IncreaseWrong();
  }
  StartRoutine(ResetAchivement());
}

Routine AchivementChecker::ResetAchivement() {
  co_await Seconds(4);
  GameManager::Instance->resetAchivement();
}
