/*
 * Runs one level, chosen by LevelNo. InitializeLevel sets up the player, talks and counters and,
 * where there is an intro, waits it out. Play then advances by calls: ObjectiveUpdate counts steps
 * in Objno, KillCount counts kills and HitCounter counts contacts. Wins go through PlayingEndScene
 * to WintheGame, a loss goes to FailtheGame. GameManager::Instance must exist, and hub.pf must be
 * filled before the rig can be shown or hidden.
 */
#include "game/levelmodes/level_handler.h"

#include <string>

#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/inteeraction_manager.h"
#include "game/gameplay/player_data.h"
#include "game/gameplay/player_ui.h"
#include "game/levelmodes/car_player.h"
#include "game/levelmodes/gun_control.h"
#include "game/levelmodes/rules_setter.h"
#include "game/levelmodes/zombie_ai.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/vehicle/vehicle_controller.h"

using namespace ember;

namespace {

constexpr float kZombiesAt = 70;       // s into the level-1 intro
constexpr float kLevel4Pause = 9.15f;  // s into the level-4 intro

void Show(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void ShowScene(const Ref<Timeline>& scene, bool on) {
  if (scene) scene->Owner().SetActive(on);
}

float DurationOf(const Ref<Timeline>& scene) { return scene ? scene->Duration() : 0; }

void ShowRig(GameManager& hub, bool on) {
  if (hub.pf) hub.pf->Owner().SetActive(on);
}

void SetText(const Ref<Text>& label, int value) {
  if (label) label->SetText(std::to_string(value));
}

void ShowDriver(const Ref<kits::VehicleController>& car) {
  if (!car) return;
  if (auto* driver = car->GetComponent<CarPlayer>()) Show(driver->Player, true);
}

}  // namespace

void LevelHandler::Start() { StartRoutine(InitializeLevel()); }

void LevelHandler::ShowTalk(size_t k) {
  // An index past the list is ignored, so a level may have fewer talks than are asked for;
  // SwitchToTalk then just leaves them all hidden.
  if (k < TalkingCanves.size()) Show(TalkingCanves[k], true);
}

void LevelHandler::SwitchToTalk(size_t k) {
  for (auto& talk : TalkingCanves) Show(talk, false);
  ShowTalk(k);
}

void LevelHandler::ShowArrow(size_t k, bool on) {
  if (k < Arrows.size()) Show(Arrows[k], on);
}

void LevelHandler::HideAllArrows() {
  for (auto& arrow : Arrows) Show(arrow, false);
}

void LevelHandler::OnlyArrow(size_t k) {
  HideAllArrows();
  ShowArrow(k, true);
}

void LevelHandler::InitializePlayerData() {
  GameManager& hub = *GameManager::Instance;
  if (hub.Playerpos && !PlayerPos.empty() && PlayerPos[0])
    hub.Playerpos->transform.SetPositionAndRotation(PlayerPos[0]->transform.Position(),
                                                    PlayerPos[0]->transform.Rotation());
  Show(hub.PlayerUiCanvas, true);
  Show(hub.PlayerCore, true);
  World& world = GetWorld();
  // ShowRig, the gun in StartPlay and the zombies' targets all read hub.pf and quietly do nothing
  // while it is null, so this lookup has to come before them.
  hub.pf = world.FindObjectOfType<playerData>();
  hub.Pu = world.FindObjectOfType<PlayerUi>();
  if (auto* marker = world.FindObjectOfType<InteeractionManager>()) hub.InteeractionManager = marker->Owner();
  hub.interactionmanageer = world.FindObjectOfType<kits::InteractionManager>();
  if (CurrentCar) {
    hub.PlayerCar = CurrentCar;
    CurrentCar->KillEngine();
  }
}

void LevelHandler::SetPlayeerPositionandRotation(Object& pos) {
  GameManager& hub = *GameManager::Instance;
  if (hub.pf) hub.pf->Owner().transform.SetPosition(pos.transform.Position());
  kits::FirstPersonController* look = hub.interactionmanageer ? hub.interactionmanageer->controller.Get() : nullptr;
  if (!look) look = GetWorld().FindObjectOfType<kits::FirstPersonController>();
  // The position goes to the rig, but the facing goes through the first-person controller, aimed
  // 10 units ahead: a pos at the origin facing +z looks at (0, 0, 10).
  if (look) look->LookAtPosition(pos.transform.Position() + pos.transform.Forward() * 10.0f);
}

/// Level 1's play begins here: at the end of the intro, or at once on a skip.
void LevelHandler::StartPlay() {
  GameManager& hub = *GameManager::Instance;
  ShowScene(hub.StartScene, false);
  for (auto& zombie : Zombies)
    if (zombie) zombie->CanWalk = true;
  InitializePlayerData();
  Show(hub.PlayerUiCanvas, true);
  Show(hub.FireBtn, true);
  if (hub.pf && hub.pf->gun) hub.pf->gun->Owner().SetActive(true);
  Show(KillCounter, true);
  StartRoutine(MajorTalking());
  if (auto* voice = GetComponent<AudioSource>()) voice->SetEnabled(true);
  Show(REDZONE, true);
  Show(hub.Env, true);
}

void LevelHandler::SetUpCheckpoint() {
  // For levels 2 and 3 the total is the number of Ais, written to the same label that shows the
  // number of zombies elsewhere.
  TotalSurvivor = static_cast<int>(Ais.size());
  SetText(TotalKillText, TotalSurvivor);
  if (Rules) Show(Rules->MainRules, true);
  Show(GameManager::Instance->ZombiBunker, true);
}

Routine LevelHandler::InitializeLevel() {
  GameManager& hub = *GameManager::Instance;
  if (LevelNo == 1) {
    Show(hub.PlayerUiCanvas, false);
    TotalKill = static_cast<int>(Zombies.size());
    SetText(CurrentKillTxt, CurrentKill);
    SetText(TotalKillText, TotalKill);
    ShowScene(hub.StartScene, true);
    co_await Seconds(kZombiesAt);
    Show(Zombiesobj, true);
    // Waits for the rest of the intro: a scene of 100 s leaves 30. A skip doesn't end this wait,
    // so SkipScene is tested after it; otherwise play would start a second time.
    co_await Seconds(DurationOf(hub.StartScene) - kZombiesAt);
    if (!SkipScene) StartPlay();
  }
  if (LevelNo == 2) {
    InitializePlayerData();
    StartRoutine(TutorialLevel());
    SetUpCheckpoint();
  } else {
    // The else belongs to the level 2 test alone, so the other levels all get this, level 1 only
    // once its intro waits are over.
    TutorialDone = true;
  }
  if (LevelNo == 3) {
    InitializePlayerData();
    ShowTalk(0);
    Show(hub.CallBtn, true);
    SetUpCheckpoint();
  }
  if (LevelNo == 4) {
    InitializePlayerData();
    // Has to follow InitializePlayerData, which turns the canvas on and looks up the rig; the
    // other way round, the canvas would be up during the intro.
    Show(hub.PlayerUiCanvas, false);
    Show(hub.InteeractionManager, false);
    ShowRig(hub, false);
    ShowScene(StartScene, true);
    co_await Seconds(kLevel4Pause);
    if (StartScene) StartScene->Pause();
    Show(PauseBtn, true);
  }
  if (LevelNo == 5) {
    TotalKill = static_cast<int>(Zombies.size());
    InitializePlayerData();
    ShowTalk(0);
    ShowArrow(0, true);
    IsFree = true;
  }
  if (LevelNo == 6 || LevelNo == 7) {
    InitializePlayerData();
    ShowTalk(0);
    ShowArrow(0, true);
    if (Rules) Show(Rules->MainRules, true);
  }
  Show(hub.coins, true);
}

void LevelHandler::AfterStop() {
  if (SoundManager::Instance) SoundManager::Instance->PlayClick();
  Show(PauseBtn, false);
  StartRoutine(AfterCutscene());
}

Routine LevelHandler::AfterCutscene() {
  GameManager& hub = *GameManager::Instance;
  if (StartScene) StartScene->Play();
  // The scene was paused 9.15 s in, so only the remainder is waited for: 10.85 s of a 20 s scene.
  co_await Seconds(DurationOf(StartScene) - kLevel4Pause);
  ShowScene(StartScene, false);
  ShowArrow(0, true);
  Show(hub.PlayerUiCanvas, true);
  Show(hub.InteeractionManager, true);
  ShowRig(hub, true);
  ShowDriver(CurrentCar);
}

Routine LevelHandler::MajorTalking() {
  // Talks 0, 1 and 2 come up 3, 11 and 19 s after this starts, and the last one stays up.
  co_await Seconds(3);
  SwitchToTalk(0);
  co_await Seconds(8);
  SwitchToTalk(1);
  co_await Seconds(8);
  SwitchToTalk(2);
}

void LevelHandler::ObjectiveUpdate() {
  GameManager& hub = *GameManager::Instance;
  // Objno is the number of this call. In level 4, getting into the car gives 1, getting out gives
  // 2, and a third call ends the level. Steps without a branch below, and levels other than 4, 5
  // and 7, only count.
  ++Objno;
  // Moves the player before showing the rig, so it appears in the right place. The driven car is
  // hidden, and both callers show DummyCar.
  auto backOnFoot = [&] {
    if (PlayerPos.size() > 1 && PlayerPos[1]) SetPlayeerPositionandRotation(*PlayerPos[1]);
    ShowRig(hub, true);
    Show(hub.InteeractionManager, true);
    if (CurrentCar) CurrentCar->Owner().SetActive(false);
  };
  auto finish = [&] {
    Show(Timer, false);
    HideAllArrows();
    StartRoutine(PlayingEndScene());
  };
  if (LevelNo == 4) {
    if (Objno == 1) {
      ShowArrow(0, false);
      ShowArrow(1, true);
      Show(Zombiesobj, true);
      Show(Timer, true);
    } else if (Objno == 2) {
      backOnFoot();
      Show(DummyCar, true);
      Show(hub.PlayerUiCanvas, true);
      OnlyArrow(2);
    } else if (Objno == 3) {
      finish();
    }
  } else if (LevelNo == 5 && Objno == 1) {
    ShowArrow(0, false);
    ShowTalk(0);
    Show(KillCounter, true);
    SetText(TotalKillText, static_cast<int>(Zombies.size()));
    Show(Timer, true);
    Show(Zombiesobj, true);
    for (auto& zombie : Zombies) {
      if (!zombie) continue;
      // Without Zombiefollow a zombie keeps the Target it has. The target is set before CanWalk,
      // so no zombie is let loose with the old one.
      if (Zombiefollow && hub.pf) zombie->Target = hub.pf->Owner();
      zombie->CanWalk = true;
    }
  } else if (LevelNo == 7) {
    if (Objno == 1) {
      ShowArrow(0, false);
      ShowArrow(1, true);
      Log::Info("thiss work");
    } else if (Objno == 2) {
      if (Rules) Rules->Owner().SetActive(false);
      ShowArrow(1, false);
      ShowArrow(2, true);
      StartRoutine(PlaySstartSScene());
    } else if (Objno == 3) {
      ShowArrow(2, false);
      ShowArrow(3, true);
      backOnFoot();
      Show(hub.PlayerUiCanvas, true);
      Show(DummyCar, true);
    } else if (Objno == 4) {
      finish();
    }
  }
}

/// Level 7: the car's intro, then the drive against the clock.
Routine LevelHandler::PlaySstartSScene() {
  GameManager& hub = *GameManager::Instance;
  Show(hub.RCCUi, false);
  // Engine and drive UI are off while the scene plays. The zombies and Timer are shown only after
  // it, once the player can drive.
  if (CurrentCar) CurrentCar->KillEngine();
  ShowScene(StartScene, true);
  co_await Seconds(DurationOf(StartScene));
  ShowScene(StartScene, false);
  Show(hub.RCCUi, true);
  ShowDriver(CurrentCar);
  if (CurrentCar) CurrentCar->StartEngine();
  Show(Zombiesobj, true);
  Show(Timer, true);
}

Routine LevelHandler::PlayingEndScene() {
  Show(REDZONE, false);
  ShowScene(LastScene, true);
  // Without a LastScene the duration is 0, so there is no scene to wait out before the win.
  co_await Seconds(DurationOf(LastScene));
  GameManager::Instance->WintheGame(1);
}

void LevelHandler::KillCount() {
  GameManager& hub = *GameManager::Instance;
  SetText(CurrentKillTxt, ++CurrentKill);
  // Tested for equality so that the ending starts once: with 12 zombies the 12th kill starts it
  // and a further one would not. TotalKill is the length of Zombies, so each entry has to report
  // its kill. In other levels only the label changes.
  if (CurrentKill != TotalKill || (LevelNo != 1 && LevelNo != 5)) return;
  if (LevelNo == 1 && hub.interactionmanageer) hub.interactionmanageer->Owner().SetActive(false);
  if (LevelNo == 5) Show(hub.InteeractionManager, false);
  ShowRig(hub, false);
  Show(hub.PlayerUiCanvas, false);
  StartRoutine(PlayingEndScene());
}

/// The third contact loses the level; later ones change nothing visible.
void LevelHandler::HitCounter() {
  if (++HitCounts != 3) return;
  GameManager& hub = *GameManager::Instance;
  Show(hub.Blood, true);
  hub.FailtheGame(2);
}

/// A skip after play has begun starts play again, talks and all.
void LevelHandler::SkipScenee() {
  SkipScene = true;
  // The skip may come before the 70 s mark at which the intro would have shown the zombies.
  Show(Zombiesobj, true);
  StartPlay();
}

void LevelHandler::FreeGun() { IsFree = true; }

void LevelHandler::playBoxOpen() {
  if (boxopen && SoundManager::Instance && SoundManager::Instance->FX)
    SoundManager::Instance->FX->PlayOneShot(boxopen, 1.5f);
}

// Sets no values itself: it starts the same tutorial routine that InitializeLevel starts for level
// 2.
void LevelHandler::InitialValues() { StartRoutine(TutorialLevel()); }
