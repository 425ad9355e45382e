// The campfire's part in the first play's story, told through the hub.
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/world/camp_fire.h"
#include "game/world/lighting_manager.h"

namespace {
// Does nothing when the level manager is missing, the list is too short or the slot is empty.
void ShowArrow(GameManager& hub, size_t index, bool on) {
  if (hub.levelManager && index < hub.levelManager->arrows.size() && hub.levelManager->arrows[index])
    hub.levelManager->arrows[index]->SetActive(on);
}
}  // namespace

bool CampFire::TutorialRunning() const { return GameManager::Instance->IsTutorial; }

// Acts on currentLevel as it stands, so the level has to be raised before the call.
void CampFire::LevelUpEvent() {
  GameManager& hub = *GameManager::Instance;
  ember::Prefs& prefs = GetWorld().Get<ember::Prefs>();
  if (currentLevel == 1) {
    hub.DaySystem->PauseDayCycle();
    InitialLock->SetActive(true);
  } else if (currentLevel == 2) {
    InitialLock->SetActive(false);
    if (prefs.GetInt("CanShowInterAd") != 1) prefs.SetInt("CanShowInterAd", 1);
    hub.DaySystem->ResumeDayCycle();
    ShowArrow(hub, 1, false);
    prefs.SetInt("FirstPlay", 1);
    // TutorialRunning reads this flag, so it reports false after this.
    hub.IsTutorial = false;
    hub.ShowObjectiveePanalWithTxt(
        "Crafting Table Has Been Unlocked u have to Craft Resources To Survive in this Forest");
    // The unlock message above appears either way; a stored 1 only skips the arrow, the outline
    // and the CraftingTutorial flag.
    if (prefs.GetInt("CraftingTableTutorial") != 1) {
      ShowArrow(hub, 2, true);
      if (hub.levelManager && hub.levelManager->CraftingTable) SetOutline(*hub.levelManager->CraftingTable, true);
      hub.CraftingTutorial = true;
    }
  } else {
    hub.ShowObjectiveePanalWithTxt("FIRE REACHED 100% AREA EXPANDED");
  }
}

// The text is taken by value because the routine keeps its parameters across the wait, when a
// caller's string may be gone.
ember::Routine CampFire::SHowTempTxtAfterTime(std::string txt) {
  co_await ember::Seconds(6);
  GameManager::Instance->ShowTempObjective(txt, 5);
}

ember::Routine CampFire::SHoworgTxtAfterTime(std::string txt) {
  co_await ember::Seconds(6);
  GameManager::Instance->ShowObjectiveePanalWithTxt(txt);
}
