/*
 * Chooses which version of a rescue set to show from two stored flags, "Set" and "scene" followed
 * by the set number. OnEnable reads both; PlayChildScene writes the scene flag after the
 * introduction, and SavedChild writes the set flag, so the next enabling shows the child at the
 * camp.
 */
#include "game/world/set_check.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/store.h"
#include "kits/path/path_follower.h"

using namespace ember;

namespace {
// Accepts an unset reference, so a scene may leave either child out.
void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

void SetCheck::OnEnable() {
  Prefs& store = Store(*this);
  const std::string n = std::to_string(setNo);
  if (store.GetInt("Set" + n) == 1) {
    SetActive(SittingKid, true);
    if (Cutscene) Cutscene->Owner().SetActive(false);
    SetActive(SavingChild, false);
    return;
  }
  if (store.GetInt("scene" + n) != 1) StartRoutine(PlayChildScene());
  SetActive(SavingChild, true);
  SetActive(SittingKid, false);
}

Routine SetCheck::PlayChildScene() {
  GameManager* hub = GameManager::Instance.Get();
  // A set that comes out at a daybreak slept through waits for the sleeper to
  // wake: under the fade its introduction would go unseen, and the waking
  // would hand the player back half way through it.
  while (hub && hub->SleepingCam && hub->SleepingCam->ActiveChain()) {
    co_await NextFrame();
    // Read again after each wait, since the hub may be gone by then.
    hub = GameManager::Instance.Get();
  }
  if (hub) {
    hub->Shield = true;
    hub->ShowObjectiveePanalWithTxt("Save the Missing Child Stuck in the Forest");
  }
  if (Cutscene) Cutscene->Owner().SetActive(true);
  if (hub) hub->TurnPlayer(false);
  // Without a cutscene the wait is zero seconds, and the steps after it still run.
  co_await Seconds(Cutscene ? Cutscene->Duration() : 0);
  if (Cutscene) Cutscene->Owner().SetActive(false);
  hub = GameManager::Instance.Get();
  if (hub) hub->TurnPlayer(true);
  // Stored only now, so an introduction cut short plays again at the next enabling.
  Store(*this).SetInt("scene" + std::to_string(setNo), 1);
  if (hub) hub->Shield = false;
}

void SetCheck::SavedChild(Object& g) {
  if (Animator* animator = g.GetComponentInChildren<Animator>(true)) animator->SetBool("Run", true);
  if (auto* follower = g.GetComponent<kits::PathFollower>()) follower->SetEnabled(true);
  if (auto* collider = g.GetComponent<Collider>()) collider->SetEnabled(false);
  Prefs& store = Store(*this);
  // Stored before the hub is called, so this rescue is already counted when CheckSavedChild runs.
  store.SetInt("Set" + std::to_string(setNo), 1);
  store.SetInt("CurrentSave", store.GetInt("CurrentSave") + 1);
  store.SetInt("CanShowNew", 1);
  if (GameManager* hub = GameManager::Instance.Get()) {
    hub->ShowObjectiveePanalWithTxt("Get Back To Your Camp");
    hub->CheckSavedChild();
  }
}
