// Fishing at the lake's spots: cast, wait, reel in, and a fish to pick up.
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"

using namespace ember;

namespace {

constexpr float kCastSeconds = 1;       // the rod swings out before the hook flies
constexpr float kHookFlight = 1;        // out to the water
constexpr float kBiteSeconds = 5;       // the hook in the water before the catch button
constexpr float kReelSeconds = 1;       // the rod pulls back before the hook comes home
constexpr float kHookReturn = 0.5f;     // back to the rod's tip
constexpr float kLandedSeconds = 1.5f;  // the fish lies there before the spot and HUD return

void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

Animator* RodAnimator(const playerData* rig) {
  return rig && rig->HandWithFishRod ? rig->HandWithFishRod->GetComponent<Animator>() : nullptr;
}

}  // namespace

void GameManager::StartFishing() {
  SetActive(StartFishBtn, false);
  if (!CurrentFishingSpot) return;
  if (CurrentPlayerLookat) SetPlayeerPositionandRotation(*CurrentPlayerLookat);
  if (pf && pf->RodHook) CurrentHokPos = pf->RodHook->transform.Position();
  StartRoutine(DelayForFishing());
}

Routine GameManager::DelayForFishing() {
  PlayEffect(FishSound, 1.2f);
  SetActive(CurrentFishingSpot, false);
  SetActive(StartFishBtn, false);
  SetActive(PlayerUiCanvas, false);
  if (Animator* rod = RodAnimator(pf.Get())) rod->SetTrigger("InFish");
  co_await Seconds(kCastSeconds);
  if (pf && pf->RodHook && FishingHookPos)
    Tweens::Move(*pf->RodHook, FishingHookPos->transform.Position(), kHookFlight);
  co_await Seconds(kBiteSeconds);
  SetActive(CatchFishBtn, true);
}

void GameManager::CatchFish() {
  SetActive(CatchFishBtn, false);
  StartRoutine(DelayForCatching());
}

Routine GameManager::DelayForCatching() {
  PlayEffect(FishCatchSound, 1.2f);
  if (Animator* rod = RodAnimator(pf.Get())) rod->SetTrigger("OutFish");
  co_await Seconds(kReelSeconds);
  if (pf && pf->RodHook) Tweens::Move(*pf->RodHook, CurrentHokPos, kHookReturn);
  if (!FishObj.empty() && FishDropPos) {
    Object& fish = GetWorld().Instantiate(FishObj);
    fish.transform.SetPosition(FishDropPos->transform.Position());
    fish.transform.SetRotation(FishDropPos->transform.Rotation());
  }
  PlayEffect(CraftSound, 1.2f);
  co_await Seconds(kLandedSeconds);
  SetActive(CurrentFishingSpot, true);
  SetActive(PlayerUiCanvas, true);
}
