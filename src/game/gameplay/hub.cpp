/*
 * Starts the gameplay scene, runs its per-frame and per-minute checks, and handles pause, mute,
 * scene exits and rewarded requests. Start tells a forest from a level-mode scene by whether
 * levelManager is set, and only a forest goes on to load the bag, start the hunger drain and run
 * initializeUi. A rewarded request sets a purpose flag, waits for its answer, and
 * GiveRewardAfterAd turns the flag into a grant and clears it. Progress is kept in the Prefs store
 * under string keys, which Restart and gotoMenu also use to pass on where the player is going.
 */
#include <array>
#include <string_view>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/store.h"
#include "game/levelmodes/level_handler.h"
#include "game/services/my_ads_functions.h"
#include "game/world/creature_spawning.h"

using namespace ember;

namespace {

/// The purposes a request by name may set, in the order they are compared.
constexpr std::array<std::string_view, 9> kPurposeOrder = {
    "NightVisionAd", "FlashLightAd", "FastScanAd", "Gun", "AQM", "Pistol", "SkipVideo", "Revive", "CraftingAd"};

void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

GameManager::GameManager() {
  // A hub destroyed with its scene reads as empty, so the next scene's hub registers.
  if (!Instance) Instance = Ref<GameManager>(this);
}

void GameManager::OnEnable() {
  if (!Instance) Instance = Ref<GameManager>(this);
  // Made once: a later enabling finds Env set and adds no second copy. Without the template Env
  // stays empty, and Start's SetActive skips it.
  if (!Env && GetWorld().templates.Has("ENV")) Env = GetWorld().Instantiate("ENV");
}

void GameManager::Start() {
  InvokeRepeating(&GameManager::TimerEvent, 60, 60);
  if (MyAdsFunctions::instance) {
    // A failing analytics call is logged and start-up goes on.
    try {
      MyAdsFunctions::instance->FirebaseEvent("GamePlay_Started");
    } catch (const std::exception& error) {
      Log::Warning("analytics: {}", error.what());
    }
  }
  SetActive(Env, true);
  StartPlayer();

  // A level-mode scene has no forest: its tutorial, spawner, bag, children,
  // hunger and HUD are not there to start.
  const bool forest = static_cast<bool>(levelManager);
  Prefs& store = Store(*this);
  // Start only reads FirstPlay, so every forest start is a tutorial until the key holds 1. The
  // tutorial begins with axe 0 owned and selected, and with the spawner off.
  if (forest && store.GetInt("FirstPlay") != 1) {
    IsTutorial = true;
    store.SetInt("Axe0", 1);
    store.SetInt("Axe", 0);
    if (Spawner) Spawner->Owner().SetActive(false);
  }
  if (!forest) {
    // the level's controller places the player and shows its own HUD
  } else if (IsTutorial) {
    StartRoutine(PlayingStartScene());
    if (Spawner) Spawner->Owner().SetActive(false);
  } else if (Spawner) {
    Spawner->Owner().SetActive(true);
  }
  if (MyAdsFunctions::instance) {
    MyAdsFunctions::instance->ShowBannerAd();
    MyAdsFunctions::instance->HideNativeBannerAd();
  }
  StartMusic();
  UpdateUI();
  if (forest) {
    // The bag is loaded before initializeUi, which takes IronInCrafting from its item count.
    LoadBagData();
    TurnOnChildSet();
    CheckSavedChild();
    if (!isHungerRoutineRunning) hungerRoutine = StartRoutine(HungerDrainRoutine());
    initializeUi();
  }
  if (DayNumberTxt) DayNumberTxt->Owner().SetActive(false);
}

void GameManager::Update() {
  const float now = static_cast<float>(GetWorld().time.time);
  // HealRoutine raises isHealing itself, which keeps the following frames from starting a second
  // one. After a hit at 12 s and with a 5 s wait, healing starts on the first frame from 17 s on.
  if (!isHealing && now - lastDamageTime >= TimeToHealAgain) healRoutine = StartRoutine(HealRoutine());
  // The last two flags must keep this from starting a new check every frame of an unsafe night.
  if (!IsSafe && IsNight && !HaveSpawned && !isSpawningRoutineRunning) StartRoutine(SpawnMonsterCheckRoutine());
}

void GameManager::initializeUi() {
  Prefs& store = Store(*this);
  RestoreEquipmentUi();
  // A count of zero leaves the button and the counter as the scene has them; the same holds for
  // the flesh below.
  if (store.GetInt("Woods") > 0) {
    SetActive(LogToggleBtn, true);
    TotalLogsInInventory = store.GetInt("Woods");
    if (LogCounter) LogCounter->SetText(std::to_string(TotalLogsInInventory));
  }
  if (store.GetInt("Flesh") > 0) {
    SetActive(FleshToggleBtn, true);
    TotalFleshInInventory = store.GetInt("Flesh");
    if (FleshCounter) FleshCounter->SetText(std::to_string(TotalFleshInInventory));
  }
  RestoreCampUi();
  Shield = false;
  LoadSavedItems();
  UpdateDay();
  // The crafting totals come from two places: wood from its stored key, iron from the number of
  // items in the bag.
  WoodInCrafting = store.GetInt("Woods");
  IronInCrafting = GetBagItemCount();
  // Without AllowSaving no objective is shown. With it, a CurrentSave of 2 still asks to search,
  // and 3 or more asks to defend the camp.
  if (store.GetInt("AllowSaving") == 1 && store.GetInt("CurrentSave") < 3)
    ShowObjectiveePanalWithTxt("Gather Resources and Find The Missing Childerns");
  else if (store.GetInt("AllowSaving") == 1)
    ShowObjectiveePanalWithTxt("Defend your Camp and Protect Childern");
  SetActive(RewardedWeapons, true);
  RestoreRewardedCounts();
  CraftedCheck();
}

void GameManager::TimerEvent() {
  Prefs& store = Store(*this);
  // The count is stored, so it goes on across sessions: a stored 14 becomes 15 and is reported as
  // Game_Played_For_15_Minute. It rises even when there is no service to report to.
  store.SetInt("TimeFor", store.GetInt("TimeFor") + 1);
  if (!MyAdsFunctions::instance) return;
  try {
    MyAdsFunctions::instance->FirebaseEvent("Game_Played_For_" + std::to_string(store.GetInt("TimeFor")) + "_Minute");
  } catch (const std::exception& error) {
    Log::Warning("analytics: {}", error.what());
  }
}

void GameManager::ShowRewardedAdFor(const std::string& rewardedAdType) {
  // One request at a time: further clicks are ignored until GiveRewardAfterAd clears
  // rewardedBtnClicked.
  if (rewardedBtnClicked) return;
  // Flag i belongs to name i of kPurposeOrder. A new purpose has to be added at the same place in
  // both, or a request sets another purpose's flag.
  bool* flags[] = {&NightVisionAd, &FlashLightAd, &FastScanAd, &Gun, &AQM, &Pistol, &SkipVideo, &Revive, &CraftingAd};
  for (bool* flag : flags) *flag = false;
  rewardedBtnClicked = true;
  // An unknown name sets no flag; the request is still made, but its answer finds none of these
  // purposes to grant.
  for (size_t i = 0; i < kPurposeOrder.size(); ++i)
    if (rewardedAdType == kPurposeOrder[i]) {
      *flags[i] = true;
      break;
    }
  AskForRewardedAd();
}

void GameManager::ShowRewardedAdForItem(const std::string& RewardedType, int idx) {
  AxeAd = false;
  GunAd = false;
  rewardedBtnClicked = true;
  // Kept until the answer arrives, when GrantItemRewards passes it to GiveAxe or GiveGun.
  CurrentRewardIdx = idx;
  if (RewardedType == "AxeAd")
    AxeAd = true;
  else if (RewardedType == "GunAd")
    GunAd = true;
  AskForRewardedAd();
}

void GameManager::AskForRewardedAd() {
  // With no facade there is no one to answer, so the request is refused here
  // rather than left pending for the rest of the scene.
  if (MyAdsFunctions::instance)
    MyAdsFunctions::instance->ShowRewardedAd();
  else
    GiveRewardAfterAd(false);
}

// Receives the answer to both kinds of request. The grants read the purpose flags, so these are
// cleared only afterwards.
void GameManager::GiveRewardAfterAd(bool give) {
  if (give) {
    if (NightVisionAd) OnOffGoggle();
    if (FlashLightAd) FlashLightEquip();
    if (FastScanAd) FastScannerCLicked();
    GrantLevelGuns();
    if (SkipVideo && CLevel) CLevel->SkipScenee();
    if (Revive) RewardedRevive();
    GrantItemRewards();
    if (CraftingAd) RewardedCraftItem();
  }
  for (bool* flag : {&NightVisionAd, &FlashLightAd, &FastScanAd, &Gun, &AQM, &Pistol, &SkipVideo, &Revive, &AxeAd,
                     &GunAd, &CraftingAd})
    *flag = false;
  // Cleared on a refusal too; otherwise ShowRewardedAdFor would ignore every later request.
  rewardedBtnClicked = false;
}

void GameManager::PauseClick() {
  GetWorld().time.timeScale = 0;
  SetActive(PausePanl, true);
  TurnOffSound();
  PauseMusic();
  if (MyAdsFunctions::instance) {
    MyAdsFunctions::instance->ShowBannerAd();
    MyAdsFunctions::instance->ShowNativeBannerAd();
  }
}

void GameManager::ResumeClick() {
  GetWorld().time.timeScale = 1;
  if (MyAdsFunctions::instance) {
    MyAdsFunctions::instance->ShowInterstitialAd(false);
    MyAdsFunctions::instance->HideNativeBannerAd();
  }
  TurnOnSound();
  PlayClick();
  SetActive(PausePanl, false);
  Shield = false;
}

void GameManager::TurnOffSound() {
  activeAudioSources.clear();
  activeAudioListeners.clear();
  // Remembers just the sources that were on, so that unmuting does not switch on those that were
  // already off. Sources on an object named FX keep playing through the mute.
  for (AudioSource* source : GetWorld().FindObjectsOfType<AudioSource>())
    if (source->Enabled() && source->Owner().Name() != "FX") {
      activeAudioSources.emplace_back(source);
      source->SetEnabled(false);
    }
  for (AudioListener* listener : GetWorld().FindObjectsOfType<AudioListener>())
    if (listener->Enabled()) {
      activeAudioListeners.emplace_back(listener);
      listener->SetEnabled(false);
    }
  isSoundOn = false;
}

void GameManager::TurnOnSound() {
  // A source or listener destroyed during the mute reads as empty and is skipped.
  for (auto& source : activeAudioSources)
    if (source) source->SetEnabled(true);
  for (auto& listener : activeAudioListeners)
    if (listener) listener->SetEnabled(true);
  activeAudioSources.clear();
  activeAudioListeners.clear();
  isSoundOn = true;
}

void GameManager::ToggleSound(bool on) {
  if (on)
    TurnOnSound();
  else
    TurnOffSound();
}

void GameManager::Restart() {
  // A pause leaves the time scale at 0, so it is put back before the next scene loads.
  GetWorld().time.timeScale = 1;
  PlayClick();
  // Restart and gotoMenu load the same scene; ToGame, 1 here and 0 there, tells the two apart.
  Store(*this).SetInt("ToGame", 1);
  GetWorld().LoadScene("Loading");
}

void GameManager::FreshRestart() {
  // What was paid for outlives a fresh start.
  Prefs& store = Store(*this);
  // A key with _IAP anywhere in its name stays, while progress such as Woods or TimeFor goes.
  // FirstPlay goes as well, so the next forest start is a tutorial again.
  for (const std::string& key : store.Keys()) {
    const bool paid = key == "Remove_Ads" || key == "ADS_KEY" || key.find("_IAP") != std::string::npos;
    if (!paid) store.DeleteKey(key);
  }
  Restart();
}

void GameManager::gotoMenu() {
  PlayClick();
  GetWorld().time.timeScale = 1;
  Store(*this).SetInt("ToGame", 0);
  GetWorld().LoadScene("Loading");
}

void GameManager::AdLoadingRoutine() {
  if (MyAdsFunctions::instance) SetActive(AdLoading, true);
}

// The button reference is taken by value, so the suspended routine holds its own copy and not the
// caller's variable.
Routine GameManager::BtnTimerDelay(float Time, Ref<Button> b) {
  Log::Info("turned off interactable");
  b->interactable = false;
  co_await Seconds(Time);
  b->interactable = true;
  Log::Info("turned on interactable");
}
