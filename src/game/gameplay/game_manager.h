#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/gameplay/bag_fields.h"
#include "game/gameplay/crafting_fields.h"
#include "game/gameplay/day_event_fields.h"
#include "game/gameplay/equipment_fields.h"
#include "game/gameplay/health_fields.h"
#include "game/gameplay/hub_fields.h"
#include "game/gameplay/interaction_fields.h"
#include "game/gameplay/objective_fields.h"
#include "game/gameplay/weapon_fields.h"
#include "game/levelmodes/checkpoint_fields.h"
#include "game/levelmodes/garage_fields.h"
#include "game/levelmodes/investigation_fields.h"
#include "game/levelmodes/level_mode_fields.h"
#include "game/levelmodes/level_progress_fields.h"

namespace ember {
class AudioClip;
class Button;
}  // namespace ember

/// The hub of the gameplay scene. One class, many families of members: each
/// family keeps its fields in a struct of its own header and its operations in
/// a .cpp of its own (hub.cpp, objective.cpp, bag.cpp, crafting.cpp, ...).
/// The world, weapons, interactables and level modes reach it through Instance.
class GameManager : public ember::Component,
                    public HubFields,
                    public ObjectiveFields,
                    public BagFields,
                    public CraftingFields,
                    public EquipmentFields,
                    public WeaponFields,
                    public HealthFields,
                    public LevelModeFields,
                    public LevelProgressFields,
                    public CheckpointFields,
                    public InteractionFields,
                    public DayEventFields,
                    public GarageFields,
                    public InvestigationFields {
 public:
  /// The hub of the live gameplay scene; empty once its scene has ended.
  static inline ember::Ref<GameManager> Instance;

  // --- hub: start-up, per-frame checks, minute timer, pause, exits, mute, rewards (hub.cpp) ---
  /// Purposes of rewarded ads; callers pass a member's name.
  enum class RewardedAdType {
    NightVisionAd,
    FlashLightAd,
    FastScanAd,
    Gun,
    AQM,
    Pistol,
    SkipVideo,
    Revive,
    AxeAd,
    GunAd,
    CraftingAd
  };

  GameManager();
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void initializeUi();
  void TimerEvent();
  void PauseClick();
  void ResumeClick();
  void Restart();
  void FreshRestart();
  void gotoMenu();
  void ToggleSound(bool on);
  void TurnOffSound();
  void TurnOnSound();
  void TurnPlayer(bool on);
  void PlayAudio(const std::shared_ptr<ember::AudioClip>& clip);
  void AdLoadingRoutine();
  ember::Routine BtnTimerDelay(float Time, ember::Ref<ember::Button> b);
  void ShowRewardedAdFor(const std::string& rewardedAdType);
  void ShowRewardedAdForItem(const std::string& RewardedType, int idx);
  void GiveRewardAfterAd(bool give);
  // Hooks the interaction rules call every frame; the forest needs none of them.
  void StartRepetingAd() {}
  void DefaultSetup() {}
  void PickUpButtonSetup() {}
  void ExaminButtonsSetup() {}
  void ExaminExitLayout() {}
  void CameraZoom() {}
  void ZoomCameraExit() {}

 private:
  // The hub's calls into the rig, the camp and the sound (hub_links.cpp).
  void StartPlayer();
  void StartMusic();
  void PauseMusic();
  void PlayClick();
  void RestoreEquipmentUi();
  void RestoreCampUi();
  void RestoreRewardedCounts();
  void GrantLevelGuns();
  void GrantItemRewards();
  void AskForRewardedAd();
  void PlayEffect(const std::shared_ptr<ember::AudioClip>& clip, float volumeScale);
  bool LogsInHand() const;  // the rig's log hand is shown
  bool BagInHand() const;   // the rig's bag hand is shown
  bool AxeInHand() const;
  void RaiseOrLowerLogs();  // the log hand toggle
  void PutAwayLogs();       // lowers the log hand
  void PutAwayBag();        // lowers the bag hand
  ember::Object* DropPoint() const;
  void FeedFire();  // one log into the campfire
  void SetArrow(size_t index, bool on);
  const BagItemKind* FindItemKind(int idx) const;
  void ShowBagCount();
  void GrantCraftedGun();  // owned, selected and shown in hand
  void GrantCraftedAxe();  // owned, selected, unlocked and in hand
  void AddGunBullets(int gun);
  void ShowCraftedButton(int recipe);  // the equip button a recipe unlocks
  void ShowCampPiece(int recipe);      // the bed, traps or fence of the camp
  void ShowCampPieceIfCrafted(int recipe);
  void HideAxeLocks(size_t axe);
  std::string RefillProgress(int gun) const;
  void CountRefillView(int gun);
  void ForceNight();
  void SetCraftButton(int recipe, bool interactable, int shownChild);
  ember::Routine DestroyAfter(ember::Ref<ember::Object> object, float seconds);

 public:
  // --- objective panel and notices (objective.cpp) ---
  void ShowObjectiveePanalWithTxt(std::string txt);
  void ShowTempObjective(std::string tempTxt, float duration);
  ember::Routine RestorePreviousObjectiveAfterDelay(float delay);
  void OkeyOnNotification();
  void AutoCloseAfterDelay();
  void CloseObjectivePnl();
  void ToggleIButton();
  void OpenObjectivePanel();

  // --- bag and carried resources (bag.cpp) ---
  void LoadBagData();
  void SaveBagData();
  int GetBagItemCount() const;
  /// Bags `item` and destroys `picked`, the object it was picked from.
  void PutInBag(const BagItem& item, ember::Object& picked);
  void DropItem();
  void RemoveItemsFromBag(int numberToRemove);
  void UpdateInventoryStock();
  void CheckForCollectedMats() {}
  void PickLog(ember::Object& g);
  void PickFlesh(ember::Object& g);
  void CheckPutInFireButton();
  void PutlogInFire();

  // --- crafting (crafting.cpp) ---
  void OpenCrafting();
  void CloseCrafting();
  void UiUpdate(int i);
  void CraftItem();
  bool CheckForCraft(int) const;
  bool IsItemCrafted(int i) const;
  void RewardedCraftItem();
  void CutItem(ember::Object& grinder);
  void CuttingCHeck();
  void LoadSavedItems();
  void CraftedCheck();
  void checkInventoryUnlockingItems() {}
  ember::Routine AfterAxeCreation();

  // --- equipment, weapon unlocks, guns data (equipment.cpp) ---
  void InitializeGunsData();
  void AssignRewardedCountAndAmmoCount(int i);
  void UpdateBulletCounter(int idx);
  void AddBullets(int Idx);
  void RewardedCountForInventory();
  void EquipAxeWithBtn(int i);
  void EquipGunByBtn(int i);
  void GiveAxe(int idx);
  void GiveGun(int idx);
  // Item buttons: each starts one raise or lower routine.
  void EquipAxeToggle();
  void EnableLogHandToggle();
  void EquipGun();
  void EquipLight();
  void EquipFlesh();
  void EquipFishingRod();
  void EquipBag();
  ember::Routine EquipingAndUnEquipingAXE();
  ember::Routine EquipingAndUnEquipingGun();
  ember::Routine EquipingAndUnEquipingBag();
  ember::Routine EquipingAndUnEquipingFishingRod();
  ember::Routine EquipingAndUnEquipingFlesh();
  ember::Routine EquipingAndUnEquipingLight();
  ember::Routine EquipingAndUnEquipingLogHand();
  void TurnOffAllEquipmentBtn();
  void TurnOnLight();
  void ToggleAxeInventory();
  void ToggleGunInventory();
  void OpenInventory();
  void CloseInventory();
  /// The ammunition of the gun in hand (row CurrentGunInHand), 0 without one.
  int AmmoInHand() const;

  // --- forest weapons (weapons.cpp) ---
  void AttackButtonClick();
  void AttackAxe();
  void ShootGun();
  void ShotAk47Down();
  void ShotAk47Up();
  /// Spends one bullet of gun Idx; the count stops at 0.
  void DecreaseBullet(int Idx);

  // --- health, hunger, death and revive (health.cpp) ---
  void UpdateUI();
  void SetPlayerDamage(int dmg);
  ember::Routine HealRoutine();
  ember::Routine HungerDrainRoutine();
  void IncreaseHunger(float amount);
  void DecreaseHunger(float amount);
  void StartFillDown();
  ember::Routine FillDownRoutine();
  void RewardedRevive();
  void SetPlayeerPositionandRotation(ember::Object& pos);
  void Eat(ember::Object& g);
  void EatFleshInHand();
  void TryCookMeat();
  void StartFishing();
  ember::Routine DelayForFishing();
  void CatchFish();
  ember::Routine DelayForCatching();

  // --- day events, night-monster check, story cut-scenes (day_events.cpp) ---
  void NightEnters();
  void DayCame();
  void DayEvent();
  void UpdateDay();
  void DayMatschange();
  void NightMatsChange();
  ember::Routine SpawnMonsterCheckRoutine();
  ember::Routine PlayingStartScene();
  void PlayMonster1Scene();
  ember::Routine PlayingMonsterScene();
  void PlayMonster2Scene();
  ember::Routine PlayingMonster2Scene();
  ember::Routine ShowMonster1();
  void Sleep();
  ember::Routine SleepingRoutie();
  void TurnOnChildSet();
  void CheckSavedChild();

  // --- level progression of the level modes (levelmodes/level_progress.cpp) ---
  void WintheGame(float t);
  ember::Routine WiningGame(float t);
  void FailtheGame(float t);
  ember::Routine FailingGame(float t);
  void WinPreff();
  void NextOnWIn();
  void IncreaseCoin();
  void DecreaseCoin();
  void MissionSelectionScreen();
  void MissionSelect(int i);
  void OpenWoodDoor();
  void CutsceneUiOff();
  // The player's car (levelmodes/level_car.cpp).
  void confirmMission();
  void GetInCar();
  void GetOutOfCar();
  void ResetCar();
  void setbackuptorque();
  void StopCar(float duration);
  void JustStopCar(float duration);
  ember::Routine SmoothStop(float duration);
  ember::Routine JustSmoothStop(float duration);
  void CutsceneUiOn();
  void PutbackObj();

  // --- the checkpoint levels' hub services (levelmodes/checkpoint_hub.cpp) ---
  void SkipScene();
  void CallPerson();
  void KillPath();
  void SavePath();
  void ThrowObj();
  void CheckTempDown();
  void CheckTempUp();
  void MeasureReleased();
  static constexpr double kMeasureTapSeconds = 0.4;  // a shorter press is a tap that measures by itself
  void DefaultPos();
  void KillSoldierSpawn();
  void SafeSoldierSpawn();
  void NoInfectiont();
  void NoInfectionS();
  ember::Routine Resetbool();
  void resetAchivement();
  // The level gun's fire button: pressed and released.
  void SHootDown();
  void SHootup();

  // --- investigation tools of the level modes (levelmodes/investigation.cpp) ---
  void OnOffGoggle();
  void FlashLightEquip();
  void FastScannerCLicked();
  void OpenChanger();
  void EquipMagnifier();
  void UnEquipMagnifier();
  void TakeHand();
  void ScanClick();
  void ScanObject();
  void FastScan();
  void NightGoggleOn();
  void NightGoggleOff();
  /// Places a numbered evidence marker above `pos`, turned towards the player.
  void Spawnmarker(ember::Object& pos);

  // --- the garage levels' dealer talk, car door and call (levelmodes/garage_hub.cpp) ---
  void StartTalking();
  void Nexttalk();
  void OpenCarDoor();
  void CallThePolice();

 private:
  ember::Routine scanningobj(ember::Ref<ember::Object> stain);
  ember::Routine Fastscanningobj(ember::Ref<ember::Object> stain);
  ember::Routine Scanning(ember::Ref<ember::Object> stain, bool fast);
  ember::Routine TimeDelayForFastScan();
  ember::Routine TimeDelayForFlashLight();
  ember::Routine TimeDelayForNv();
  ember::Routine WearingOnNightGoggle();
  ember::Routine WearingOffNightGoggle();
  ember::Routine RewearAfterTakeOff();
  ember::Routine Countdown(float& secondsLeft, ember::Ref<ember::Text> label);
  void AfterScanMove(ember::Ref<ember::Object> stain, bool fast);
};
