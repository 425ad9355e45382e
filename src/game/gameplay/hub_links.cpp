#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/store.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interaction_manager.h"

using namespace ember;

// Where the hub reaches into the player rig, the camp and the sound service.

namespace {
void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

void GameManager::StartPlayer() {}

void GameManager::StartMusic() {
  if (!SoundManager::Instance) return;
  SoundManager::Instance->PlayGamePlay();
  SoundManager::Instance->playDayMusic();
}

void GameManager::PauseMusic() {
  if (!SoundManager::Instance) return;
  SoundManager::Instance->StopAllBg();
  SoundManager::Instance->PlayClick();
}

// A scene started on its own (tests, tools) has no audio service: the click is skipped.
void GameManager::PlayClick() {
  if (SoundManager::Instance) SoundManager::Instance->PlayClick();
}

void GameManager::PlayAudio(std::shared_ptr<AudioClip> clip) { PlayEffect(clip, 1.2f); }

void GameManager::PlayEffect(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (clip && SoundManager::Instance && SoundManager::Instance->FX)
    SoundManager::Instance->FX->PlayOneShot(clip, volumeScale);
}

void GameManager::RestoreEquipmentUi() {
  if (FpeGamemenu) FpeGamemenu->smoothLook = true;
}

void GameManager::RestoreCampUi() {}

void GameManager::RestoreRewardedCounts() {}

void GameManager::GrantLevelGuns() {
  // The level modes' guns are granted here; the forest has none of them.
  for (bool flag : {Gun, AQM, Pistol})
    if (flag) {
      SetActive(objforgun, false);
      CurrentHolding = objforgun;
      SetActive(FireBtn, true);
      SetActive(ThrowButton, true);
    }
}

void GameManager::GrantItemRewards() {}

void GameManager::TurnPlayer(bool on) {
  if (interactionmanageer) interactionmanageer->Owner().SetActive(on);
  SetActive(Player, on);
  SetActive(PlayerUiCanvas, on);
  SetActive(IndicationCanves, on);
}


bool GameManager::LogsInHand() const { return false; }

bool GameManager::BagInHand() const { return false; }

bool GameManager::AxeInHand() const { return false; }

void GameManager::RaiseOrLowerLogs() {}

void GameManager::PutAwayLogs() {}

void GameManager::PutAwayBag() {}

Object* GameManager::DropPoint() const { return nullptr; }

void GameManager::FeedFire() {}

void GameManager::GrantCraftedGun() {}

void GameManager::GrantCraftedAxe() {}

void GameManager::AddGunBullets(int) {}

void GameManager::ShowCraftedButton(int) {}

void GameManager::ShowCampPiece(int) {}

std::string GameManager::RefillProgress(int) const { return "0/0"; }

void GameManager::CountRefillView(int) {}

void GameManager::ForceNight() {}
