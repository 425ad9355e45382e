/*
 * Handles the turn between day and night: materials, music, the camp fire's night light, the night
 * monsters, sleep, cut-scenes and the children's rescue sets. Lasting progress is kept in the
 * Prefs store under keys such as "Day", "Monster1" and "CurrentSave", while IsNight, HaveSpawned
 * and Shield are plain members. DayCame raises the stored day, and DayEvent then picks the story
 * step for the new number. The scenes run as routines that switch things for the length of a
 * timeline and switch them back after the wait.
 */
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/store.h"
#include "game/services/my_ads_functions.h"
#include "game/world/camp_fire.h"
#include "game/world/creature_spawning.h"
#include "game/world/lighting_manager.h"

using namespace ember;

namespace {

void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}
// For raw pointers, such as a poster's Child result; null is skipped.
void SetActive(Object* object, bool on) {
  if (object) object->SetActive(on);
}

/// Shows or hides a cut-scene; showing it plays its timeline.
void ShowScene(const Ref<Timeline>& scene, bool on) {
  if (scene) scene->Owner().SetActive(on);
}

/// Seconds of game time a cut-scene lasts; an absent one lasts no time.
float SceneLength(const Ref<Timeline>& scene) { return scene ? scene->Duration() : 0.0f; }

// Stops at the shorter list: with 5 meshes and 3 materials the last 2 meshes keep the material
// they have.
void SwapMaterials(const std::vector<Ref<MeshRenderer>>& meshes, const std::vector<std::shared_ptr<Material>>& mats) {
  for (size_t i = 0; i < meshes.size() && i < mats.size(); ++i)
    if (meshes[i]) meshes[i]->material = mats[i];
}

}  // namespace

void GameManager::NightEnters() {
  IsNight = true;
  NightMatsChange();
  isSpawningRoutineRunning = false;
  if (SoundManager::Instance) SoundManager::Instance->PlayNightMusic();
  if (CampFire) SetActive(CampFire->NightLight, true);
}

// The stored day must go up before DayEvent and UpdateDay run, because both read it back. A stored
// 1 becomes 2, so DayEvent takes case 2 and the banner reads "DAY 2".
void GameManager::DayCame() {
  IsNight = false;
  DayMatschange();
  if (DayNumberTxt) DayNumberTxt->Owner().SetActive(true);
  if (Spawner) {
    Spawner->RemoveAllMonster1();
    Spawner->RemoveAllMonster2();
  }
  HaveSpawned = false;
  Prefs& store = Store(*this);
  store.SetInt("Day", store.GetInt("Day") + 1);
  DayEvent();
  UpdateDay();
  if (store.GetInt("CanShowInterAd") == 1 && MyAdsFunctions::instance) MyAdsFunctions::instance->adTimerStart = true;
  // "CanShowNew" works once: it is cleared here, so later mornings bring out no further set this
  // way until it is 1 again.
  if (store.GetInt("AllowSaving") == 1 && store.GetInt("CanShowNew") == 1) {
    TurnOnChildSet();
    store.SetInt("CanShowNew", 0);
  }
  if (SoundManager::Instance) SoundManager::Instance->playDayMusic();
  if (CampFire) SetActive(CampFire->NightLight, false);
}

void GameManager::DayEvent() {
  Prefs& store = Store(*this);
  switch (store.GetInt("Day")) {
    case 2:
      ShowObjectiveePanalWithTxt("Craft your Tourch Light For Night Survival");
      break;
    case 3:
      // Must be stored before the call below, since TurnOnChildSet returns at once unless
      // "AllowSaving" is 1.
      store.SetInt("AllowSaving", 1);
      TurnOnChildSet();
      break;
    case 7:
      Log::Info("5 day completed");
      // Stored before the scene starts, so the second monster's unlock does not depend on the
      // scene reaching its end.
      store.SetInt("Monster2", 1);
      PlayMonster2Scene();
      break;
    default:
      break;
  }
}

void GameManager::UpdateDay() {
  if (!DayNumberTxt) return;
  DayNumberTxt->SetText("DAY " + std::to_string(Store(*this).GetInt("Day")));
  Object& banner = DayNumberTxt->Owner();
  Animator* animator = banner.GetComponent<Animator>();
  // The animator may sit on the text's own object or on its parent; the text's own comes first.
  if (!animator && banner.Parent()) animator = banner.Parent()->GetComponent<Animator>();
  if (animator) animator->SetTrigger("Day");
}

void GameManager::DayMatschange() { SwapMaterials(MeshesToCHange, DayMats); }

void GameManager::NightMatsChange() { SwapMaterials(MeshesToCHange, NightMats); }

/// Six seconds after the player steps out of the camp at night, one of the
/// unlocked night monsters comes for them; at most one a night.
Routine GameManager::SpawnMonsterCheckRoutine() {
  isSpawningRoutineRunning = true;
  co_await Seconds(6);
  // Tested after the wait, not before it: a player who is back in camp, or a day that breaks,
  // within the six seconds calls the monster off.
  if (!IsSafe && IsNight) {
    Prefs& store = Store(*this);
    const bool first = store.GetInt("Monster1") == 1, second = store.GetInt("Monster2") == 1;
    bool sendSecond = second;
    // The draw matters only when both are unlocked. With "Monster1" at 1 and "Monster2" at 0,
    // sendSecond stays false and the first monster is sent.
    if (first && second) sendSecond = GetWorld().random.Range(0, 2) == 1;
    if (first || second) {
      if (Spawner) {
        if (sendSecond)
          Spawner->SpawnMonster2();
        else
          Spawner->SpawnMonster1();
      }
      HaveSpawned = true;
      SetActive(MonsterError, true);
    } else {
      Log::Info("No monsters enabled");
      HaveSpawned = false;
      SetActive(MonsterError, false);
    }
    Log::Info("SPAWNED ENEMY FROM HERE");
    isSpawningRoutineRunning = false;
  } else {
    isSpawningRoutineRunning = false;
    HaveSpawned = false;
  }
}

void GameManager::Sleep() {
  if (IsNight)
    StartRoutine(SleepingRoutie());
  else
    SetActive(NightSLeepError, true);
}

/// The fade and the sleeping camera stay until the clock has run to the
/// afternoon and gives the player back.
Routine GameManager::SleepingRoutie() {
  TurnPlayer(false);
  SetActive(FadeScreen, true);
  SetActive(SleepingCam, true);
  co_await Seconds(3);
  if (DaySystem) DaySystem->Sleep();
}

/// The opening: a look over the camp and the woods, then the first objective.
Routine GameManager::PlayingStartScene() {
  Log::Info("started player cutscene");
  TurnPlayer(true);
  SetActive(ItemsList, false);
  ShowScene(StartScene, true);
  SetArrow(0, true);
  // Without a StartScene this waits zero seconds and the first objective follows directly.
  co_await Seconds(SceneLength(StartScene));
  ShowScene(StartScene, false);
  SetActive(ItemsList, true);
  SetArrow(0, true);
  TurnPlayer(true);
  ShowObjectiveePanalWithTxt("Chop trees, collect wood, and ignite the fire");
  Log::Info("Ended");
}

/// The first monster shows itself 3.5 s after the first axe's night begins.
Routine GameManager::ShowMonster1() {
  co_await Seconds(3.5);
  // From here on SpawnMonsterCheckRoutine counts the first monster as unlocked.
  Store(*this).SetInt("Monster1", 1);
  PlayMonster1Scene();
}

void GameManager::PlayMonster1Scene() { StartRoutine(PlayingMonsterScene()); }

Routine GameManager::PlayingMonsterScene() {
  // Shield goes up before the player is switched off and comes down last, so it spans the whole
  // scene.
  Shield = true;
  ShowScene(Monster1Scene, true);
  TurnPlayer(false);
  co_await Seconds(SceneLength(Monster1Scene));
  TurnPlayer(true);
  ShowScene(Monster1Scene, false);
  ShowObjectiveePanalWithTxt("The Monster Will Haunt You in the Night Be Carefull");
  Shield = false;
}

void GameManager::PlayMonster2Scene() { StartRoutine(PlayingMonster2Scene()); }

/// The rescue sets in view are put away while the owl shows itself, and
/// exactly those come back afterwards.
Routine GameManager::PlayingMonster2Scene() {
  // Kept in the routine across the wait. ActiveInHierarchy leaves out a set under a hidden parent,
  // so that set's own flag is not touched.
  std::vector<Ref<Object>> shown;
  for (const Ref<Object>& set : ChildSavingSets)
    if (set && set->ActiveInHierarchy()) shown.push_back(set);
  Shield = true;
  for (const Ref<Object>& set : shown) set->SetActive(false);
  ShowScene(Monster2Scene, true);
  TurnPlayer(false);
  co_await Seconds(SceneLength(Monster2Scene));
  TurnPlayer(true);
  ShowScene(Monster2Scene, false);
  for (const Ref<Object>& set : shown)
    if (set) set->SetActive(true);
  ShowObjectiveePanalWithTxt("The Owl Monster Will Haunt You in the Night Be Careful");
  Shield = false;
}

void GameManager::TurnOnChildSet() {
  Prefs& store = Store(*this);
  // "CurrentSave" is a zero-based position: 2 shows the third set, whose rescue key is "Set3".
  // Once it equals the number of sets there is nothing left to show.
  const int next = store.GetInt("CurrentSave");
  if (store.GetInt("AllowSaving") != 1 || next < 0 || next >= static_cast<int>(ChildSavingSets.size())) return;
  SetActive(ChildSavingSets[next], true);
  if (static_cast<size_t>(next) < ChildernPosters.size() && ChildernPosters[next]) {
    SetActive(ChildernPosters[next]->Child(0), false);
    SetActive(ChildernPosters[next]->Child(1), true);
  }
}

// Rebuilds sets and posters from the store. The keys count from one, so position 0 reads "Set1". A
// set not yet rescued is left as it is rather than hidden; only its poster turns to the missing
// look.
void GameManager::CheckSavedChild() {
  Prefs& store = Store(*this);
  for (size_t k = 0; k < ChildSavingSets.size(); ++k) {
    const bool rescued = store.GetInt("Set" + std::to_string(k + 1)) == 1;
    if (rescued) SetActive(ChildSavingSets[k], true);
    if (k >= ChildernPosters.size() || !ChildernPosters[k]) continue;
    SetActive(ChildernPosters[k]->Child(0), rescued);
    SetActive(ChildernPosters[k]->Child(1), !rescued);
  }
}
