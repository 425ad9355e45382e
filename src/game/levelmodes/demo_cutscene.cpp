/*
 * Plays a staged scene once: Awake collects the three children, then startMyCutscene hides the
 * hub's buttons and the curtain, starts the speaker and hands the view to DemoForcePlayerLookAt,
 * which runs the turn frame by frame. GameManager::Instance must exist when the scene starts, as
 * it is dereferenced without a test.
 */
#include "game/levelmodes/demo_cutscene.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/demo_force_player_look_at.h"

using namespace ember;

void DemoCutscene::Awake() {
  if (Object* target = Owner().FindChild("DemoForceLookAt"))
    myForcedLookTarget = target->GetComponent<DemoForcePlayerLookAt>();
  if (Object* curtain = Owner().FindChild("DemoCutsceneStage/CurtainReveal")) revealCurtain = *curtain;
  if (Object* stage = Owner().FindChild("DemoCutsceneStage")) mySpeaker = stage->GetComponent<AudioSource>();
  if (!myForcedLookTarget || !revealCurtain || !mySpeaker)
    Log::Error("DemoCutscene:: Cannot find child DemoForcePlayerLookAt and other child components in object '{}'",
               Owner().Name());
}

void DemoCutscene::startMyCutscene() {
  // A call with a child missing leaves the flag unset, so only a full start uses up the single
  // showing.
  if (cutsceneHasPlayed || !myForcedLookTarget || !revealCurtain || !mySpeaker) return;
  GameManager& hub = *GameManager::Instance;
  for (Ref<Object>* button : {&hub.ChangerBtn, &hub.InventoryButton, &hub.Changer})
    if (*button) (*button)->SetActive(false);
  revealCurtain->SetActive(false);
  mySpeaker->Play();
  cutsceneHasPlayed = true;
  myForcedLookTarget->forceLookAt(hub.ScanTime, 5, 0.25f);
}
