/*
 * Takes a level from its outcome to the next start: a win or a loss waits out a delay, freezes
 * time and shows its panel, and a win also updates the stored progress. Progress is kept under
 * UnlockLevel and CurrentLevel, where -1 in CurrentLevel stands for a won last level until
 * NextOnWIn moves on. The remaining methods are small handlers for coins, the mission picker, the
 * door in reach, the cut-scene HUD and the put-back button.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/store.h"
#include "game/levelmodes/level_choice.h"
#include "game/levelmodes/level_handler.h"
#include "game/levelmodes/timer_countdown.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interaction_manager.h"

using namespace ember;

namespace {

void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

SoundManager* Sound() { return SoundManager::Instance.Get(); }

}  // namespace

/// A running countdown is stopped at once, so it cannot lose a level that
/// is already won while the win waits out its delay.
void GameManager::WintheGame(float t) {
  // Started before the timer is looked up, so a level without a countdown is won just the same.
  StartRoutine(WiningGame(t));
  if (!CLevel || !CLevel->Timer) return;
  if (auto* countdown = CLevel->Timer->GetComponent<TimerCountdown>()) countdown->Pause();
}

// Indexes count from 0. With 7 levels, -1 gives 6, a stored 9 is clamped to 6 and 3 stays 3. The
// -1 has to be tested before the clamp, which would turn it into 0.
int LevelToPlay(int stored, int levelCount) {
  if (levelCount <= 0) return 0;
  if (stored == -1) return levelCount - 1;  // the last level was won
  return std::clamp(stored, 0, levelCount - 1);
}

Routine GameManager::WiningGame(float t) {
  co_await Seconds(t);
  // Must run before NextOnWIn, which reads the CurrentLevel stored here.
  WinPreff();
  GetWorld().time.timeScale = 0;
  if (SoundManager* sound = Sound()) sound->PlayWinSound();
  ToggleSound(false);
  SetActive(LevelCompletePnl, true);
  if (SoundManager* sound = Sound()) sound->StopAllBg();
}

void GameManager::FailtheGame(float t) { StartRoutine(FailingGame(t)); }

/// Unlike the win, the lose clip plays after the sound is switched off: it is on the effects source.
Routine GameManager::FailingGame(float t) {
  co_await Seconds(t);
  GetWorld().time.timeScale = 0;
  ToggleSound(false);
  SetActive(LevelFailePnl, true);
  if (SoundManager* sound = Sound()) {
    sound->StopAllBg();
    sound->PlayLose();
  }
}

// Only a win on the newest unlocked level opens another; winning an older one again changes
// neither key. With 7 levels, winning 2 while 2 is the newest stores 3 as unlocked, and winning 6
// with everything unlocked stores -1 as current.
void GameManager::WinPreff() {
  Prefs& store = Store(*this);
  const int last = static_cast<int>(Levels.size()) - 1;
  const int unlocked = store.GetInt("UnlockLevel");
  const int current = store.GetInt("CurrentLevel");
  if (unlocked < last && current == unlocked)
    store.SetInt("UnlockLevel", unlocked + 1);
  else if (current >= last)
    store.SetInt("CurrentLevel", -1);  // the next level is the first again
}

void GameManager::NextOnWIn() {
  PlayClick();
  Prefs& store = Store(*this);
  const int current = store.GetInt("CurrentLevel");
  // After a won last level the stored -1 becomes 0, so play wraps to the first level.
  if (current < static_cast<int>(Levels.size()) - 1) store.SetInt("CurrentLevel", current + 1);
  store.SetInt("ToGame", 1);
  GetWorld().LoadScene("Loading");
}

// The coins are paid even when the parent or the template for the animation is not set.
void GameManager::IncreaseCoin() {
  if (coinparent && !IncreaseCoinAnim.empty()) GetWorld().Instantiate(IncreaseCoinAnim, &*coinparent).SetActive(true);
  Prefs& store = Store(*this);
  store.SetInt("Coins", store.GetInt("Coins") + 100);
}

/// The balance has no floor: a wrong decision at 20 coins leaves -30.
void GameManager::DecreaseCoin() {
  Prefs& store = Store(*this);
  store.SetInt("Coins", store.GetInt("Coins") - 50);
  if (coinparent && !DecreaseCoinAnim.empty()) GetWorld().Instantiate(DecreaseCoinAnim, &*coinparent).SetActive(true);
}

void GameManager::MissionSelectionScreen() {
  SetActive(DriveBtn, false);
  SetActive(MissionSeelection, true);
}

void GameManager::MissionSelect(int i) {
  SetActive(MissionobjectivePnl, true);
  // A negative index turns into a huge one here and fails both bounds checks, so the panel then
  // opens with its previous texts.
  const size_t at = static_cast<size_t>(i);
  if (MissionObjTxt && at < MissionObjectives.size()) MissionObjTxt->SetText(MissionObjectives[at]);
  if (missionrewardtxt && at < MissionRewards.size()) missionrewardtxt->SetText(std::to_string(MissionRewards[at]));
}

void GameManager::OpenWoodDoor() {
  if (!currentAnim) return;
  SetActive(OpenWoodDoorBtn, false);
  currentAnim->SetBool("Open", true);
  if (auto* box = currentAnim->GetComponent<BoxCollider>()) box->SetEnabled(false);
  if (SoundManager* sound = Sound()) sound->PlayDoorOpen();
}

// Needs a matching CutsceneUiOn, or the player stays frozen with the HUD hidden.
void GameManager::CutsceneUiOff() {
  SetActive(PlayerUiCanvas, false);
  if (interactionmanageer && interactionmanageer->controller) interactionmanageer->controller->SetFrozen(true);
}

void GameManager::CutsceneUiOn() {
  SetActive(PlayerUiCanvas, true);
  if (interactionmanageer && interactionmanageer->controller) interactionmanageer->controller->SetFrozen(false);
}

/// The put-back button: the held object docks at the place in view.
void GameManager::PutbackObj() {
  kits::InteractionManager* kit = interactionmanageer.Get();
  // With an empty hand the button is left as it is and nothing is docked.
  if (!kit || !kit->hand || !kit->hand->Holding()) return;
  SetActive(PutBackBtn, false);
  kit->PutBack();
}
