/*
 * Runs a crime-scene level as a counted script: ObjectiveCheck raises ObjectiveCount, and Step
 * carries out what that number means for the level. Scans, put-backs and cut-scenes keep their own
 * counts or timing and call ObjectiveCheck when they are complete. Step does not check who
 * advanced it, so the calls must come in script order, and one call too many shifts everything
 * after it. Update reads the same count, together with night vision, to decide what is
 * highlighted.
 */
#include "game/levelmodes/crime_scene_level.h"

#include <glm/glm.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tween_animation.h"
#include "engine/animation/video_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/inteeraction_manager.h"
#include "game/gameplay/player_data.h"
#include "game/gameplay/player_ui.h"
#include "game/levelmodes/demo_cutscene.h"
#include "game/levelmodes/demo_letterbox.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/vehicle/vehicle_controller.h"

using namespace ember;

namespace {

const Color kDoneGreen{0, 1, 0, 1};
constexpr float kTaskVoiceVolume = 1.4f;
constexpr float kVideoVolume = 2;
constexpr float kAdLoadingEvery = 80;

void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

GameManager* Hub() { return GameManager::Instance.Get(); }

void PlayOnFx(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (clip && SoundManager::Instance && SoundManager::Instance->FX)
    SoundManager::Instance->FX->PlayOneShot(clip, volumeScale);
}

template <class T>
T* ComponentOf(const Ref<Object>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}

void SetOutline(const Ref<Object>& item, bool visible) {
  if (auto* inventoryItem = ComponentOf<kits::InventoryItem>(item)) inventoryItem->SetOutlineVisible(visible);
}

void EnableAnimatorOf(const Ref<Object>& object, bool on) {
  if (auto* animator = ComponentOf<Animator>(object)) animator->SetEnabled(on);
}

/// Seconds of a timeline, 0 without one.
float Length(const Ref<Timeline>& timeline) { return timeline ? timeline->Duration() : 0; }

void SetTimelineActive(const Ref<Timeline>& timeline, bool on) {
  if (timeline) timeline->Owner().SetActive(on);
}

template <class T>
const T* At(const std::vector<T>& list, size_t i) {
  // An index past the end gives null, so a level with fewer way points, texts or voices passes
  // over that part of a step. With three entries, index 3 does nothing.
  return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

// --- ScanAbles -------------------------------------------------------------

void ScanAbles::OnEnable() {
  if (!Field) {
    // Index 2 exists only with at least three children; with fewer, Field stays unset.
    const auto& children = Owner().Children();
    if (children.size() > 2) Field = children[2]->GetComponent<ParticleSystem>();
  }
}

void ScanAbles::Intereacted() {
  if (GameManager* hub = Hub()) SetActive(hub->ScanBtn, true);
  CanScan = true;
  SetActive(Selected, true);
}

// Unlike DisableSelect, this leaves the highlight marker on, so a stain the player merely looks
// away from stays marked.
void ScanAbles::UnIntereactive() {
  if (GameManager* hub = Hub()) SetActive(hub->ScanBtn, false);
  CanScan = false;
}

void ScanAbles::DisableSelect() {
  if (GameManager* hub = Hub()) SetActive(hub->ScanBtn, false);
  CanScan = false;
  SetActive(Selected, false);
}

// --- Marker ----------------------------------------------------------------

void Marker::OnEnable() {
  GameManager* hub = Hub();
  if (!hub) return;
  // The count lives in the hub and rises on every enable, so with the count at 0 the first marker
  // shows 1, and a marker switched off and on again takes a new number.
  hub->MarkerNumber += 1;
  if (MarkerNumber) MarkerNumber->SetText(std::to_string(hub->MarkerNumber));
}

/// It stays where it landed.
void Marker::OnCollisionEnter(const Collision& collision) {
  // Touching the player does not count as landing, so the marker keeps falling.
  if (collision.collider && collision.collider->Owner().CompareTag("Player")) return;
  // Kinematic, the body is no longer moved by forces; with its box collider off as well, nothing
  // can knock the marker away.
  if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = true;
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}

// --- Level: start and placement ------------------------------------------

void Level::Start() {
  for (const Ref<Object>& object : AllScanAbles) {
    auto* stain = ComponentOf<ScanAbles>(object);
    if (!stain) continue;
    Ref<ScanAbles> heard = *stain;
    // The stain is held through a Ref and tested when the event arrives, while the level is
    // captured as a plain pointer. That is why OnDestroy has to remove these listeners.
    const int id = stain->onScanned.AddListener([this, heard] {
      if (heard) CountScan(*heard);
    });
    // The id is the only handle for removing the listener later, so it is stored next to its
    // stain.
    heard_.emplace_back(heard, id);
  }
  StartRoutine(LevelStart());
}

void Level::OnDestroy() {
  for (auto& [stain, id] : heard_)
    if (stain) stain->onScanned.RemoveListener(id);
  heard_.clear();
}

Routine Level::LevelStart() {
  GameManager& hub = *GameManager::Instance;
  // Any other level number skips the opening scene and the player's placement and goes straight to
  // the music and the repeating call.
  if (Levelno >= 1 && Levelno <= 3) {
    SetTimelineActive(hub.StartScene, true);
    // Without an opening timeline the length is 0 and the level goes on at once.
    co_await Seconds(Length(hub.StartScene));
    SetTimelineActive(hub.StartScene, false);
    InitializePlayerData();
    if (const auto* first = At(WayPoints, 0)) SetActive(*first, true);
    if (CurrentCar) hub.PlayerCar = CurrentCar;
  }
  SetActive(hub.Carai, true);
  if (SoundManager::Instance) SoundManager::Instance->PlayGamePlay();
  // The first call comes 80 s after this point, not at once.
  InvokeRepeating(&Level::AdLoading, kAdLoadingEvery, kAdLoadingEvery);
}

void Level::AdLoading() {
  if (GameManager* hub = Hub()) SetActive(hub->AdLoading, true);
}

void Level::InitializePlayerData() {
  GameManager& hub = *GameManager::Instance;
  if (hub.Playerpos && !PlayerPos.empty() && PlayerPos[0]) {
    hub.Playerpos->transform.SetPosition(PlayerPos[0]->transform.Position());
    hub.Playerpos->transform.SetRotation(PlayerPos[0]->transform.Rotation());
  }
  SetActive(hub.PlayerUiCanvas, true);
  SetActive(hub.PlayerCore, true);
  World& world = GetWorld();
  hub.pf = world.FindObjectOfType<playerData>();
  hub.Pu = world.FindObjectOfType<PlayerUi>();
  if (auto* marker = world.FindObjectOfType<InteeractionManager>()) hub.InteeractionManager = marker->Owner();
  hub.interactionmanageer = world.FindObjectOfType<kits::InteractionManager>();
  // Filled only when unset, so a controller assigned beforehand is kept; the references above are
  // looked up afresh.
  if (!hub.FpeGamemenu) hub.FpeGamemenu = world.FindObjectOfType<kits::FirstPersonController>();
}

void Level::SetPlayeerPositionandRotation(Object& pos) { GameManager::Instance->SetPlayeerPositionandRotation(pos); }

// --- Level: objective steps ------------------------------------------------

void Level::ObjectiveCheck() {
  // Raised before Step runs, so the first call performs step 1.
  ObjectiveCount += 1;
  Step(ObjectiveCount);
}

namespace {

void Way(const std::vector<Ref<Object>>& points, size_t i, bool on) {
  if (const auto* point = At(points, i)) SetActive(*point, on);
}

void Objective(const std::vector<std::string>& texts, size_t i) {
  if (const auto* text = At(texts, i)) GameManager::Instance->ShowObjectiveePanalWithTxt(*text);
}

void Voice(const std::vector<std::shared_ptr<AudioClip>>& voices, size_t i) {
  if (const auto* voice = At(voices, i)) PlayOnFx(*voice, kTaskVoiceVolume);
}

void AllowHolding(const std::vector<Ref<Object>>& items) {
  for (const Ref<Object>& item : items)
    if (auto* inventoryItem = ComponentOf<kits::InventoryItem>(item)) inventoryItem->canBeHeld = true;
}

void SwitchAll(const std::vector<Ref<Object>>& objects, bool on) {
  for (const Ref<Object>& object : objects) SetActive(object, on);
}

/// Step 5 of every level: the tools are put away.
void PutToolsAway(GameManager& hub) {
  hub.TakeHand();
  // The goggles are switched only while on. Turning them off also ends the search highlighting,
  // which needs night vision.
  if (hub.IsNightVision) hub.NightGoggleOff();
}

void PausePutInInventoryPulse(GameManager& hub) {
  if (auto* pulse = ComponentOf<TweenAnimation>(hub.PutInInventoryButton)) pulse->Pause();
}

}  // namespace

/// Levels 2 and 3 are reached by car and take one more walk before the search,
/// so from their sixth step on they run one step behind level 1.
void Level::Step(int count) {
  if (Levelno < 1 || Levelno > 3) return;
  GameManager& hub = *GameManager::Instance;
  const bool byCar = Levelno != 1;
  // The additional walk is handled here, outside the shared cases: it closes way point 3, opened
  // by step 5, and opens way point 4, which the next step closes.
  if (byCar && count == 6) {
    Way(WayPoints, 3, false);
    Way(WayPoints, 4, true);
    return;
  }
  // On levels 2 and 3 a count of 7 runs case 6 and a count of 10 runs case 9, while level 1
  // reaches case 9 at a count of 9. A change to a case from 6 on therefore lands on different
  // counts.
  switch (byCar && count > 6 ? count - 1 : count) {
    case 1:
      Way(WayPoints, 0, false);
      Way(WayPoints, 1, true);
      break;
    case 2:
      Way(WayPoints, 1, false);
      Way(WayPoints, 2, true);
      if (byCar) {
        if (const auto* place = At(PlayerPos, 1)) SetPlayeerPositionandRotation(**place);
        SetActive(hub.Player, true);
        ParkCar();
      } else {
        // On level 1 the driven car is replaced by a dummy, whereas the other levels keep the real
        // one and park it.
        SetActive(DummyCar, true);
        if (CurrentCar) CurrentCar->Owner().SetActive(false);
        if (const auto* place = At(PlayerPos, 1)) SetPlayeerPositionandRotation(**place);
        SetActive(hub.Player, true);
        // Level 1 shows its evidence already here; levels 2 and 3 wait for step 3.
        SwitchAll(AllCollectables, true);
      }
      Voice(TasksVoices, 0);
      break;
    case 3:
      if (byCar) {
        SwitchAll(AllCollectables, true);
        SwitchAll(AllScanAbles, true);
      }
      Way(WayPoints, 2, false);
      break;
    case 4:
      SetActive(TaskList, true);
      Objective(ObjectiveTexts, 0);
      // While this is false, Highlight outlines the tutorial item every frame, until
      // TutorialPicked sets it.
      Collectedtutorial = false;
      break;
    case 5:
      // Way point 3 opens for all three levels, but level 1 closes it in case 6 and the others in
      // the additional step above.
      Way(WayPoints, 3, true);
      Objective(ObjectiveTexts, 1);
      SetActive(TaskList, false);
      PutToolsAway(hub);
      if (byCar) hub.ResetCar();
      PausePutInInventoryPulse(hub);
      break;
    case 6:
      // Holding is allowed only from here, so evidence cannot be laid out before the script
      // expects put-backs.
      AllowHolding(AllCollectables);
      Objective(ObjectiveTexts, 2);
      EnableAnimatorOf(hub.InventoryButton, true);
      if (byCar) {
        Way(WayPoints, 4, false);
        Way(WayPoints, 5, true);
        if (const auto* place = At(PlayerPos, 2)) SetPlayeerPositionandRotation(**place);
        SetActive(hub.Player, true);
        SetActive(TutorialTexts, true);
      } else {
        Way(WayPoints, 3, false);
        Way(WayPoints, 4, true);
        Voice(TasksVoices, 1);
      }
      break;
    case 7:
      // The routine does not advance the script when it ends; the next step needs its own
      // ObjectiveCheck.
      StartRoutine(CriminalVideo());
      break;
    case 8:
      SetActive(hub.CallButton, true);
      break;
    case 9:
      SetActive(hub.PlayerUiCanvas, false);
      if (byCar) SetActive(hub.Carai, false);
      StartRoutine(ArrestScene());
      break;
    default:
      break;
  }
}

/// The car waits where the level left it for the player's return.
void Level::ParkCar() {
  if (!CurrentCar) return;
  Object& car = CurrentCar->Owner();
  // The car is moved while inactive. Without CarPos it is simply switched back on where it stood.
  car.SetActive(false);
  if (CarPos) {
    car.transform.SetPosition(CarPos->transform.Position());
    car.transform.SetRotation(CarPos->transform.Rotation());
  }
  car.SetActive(true);
}

// --- Level: timed scenes -----------------------------------------------------

Routine Level::CriminalVideo() {
  GameManager& hub = *GameManager::Instance;
  SetActive(TutorialTexts, false);
  hub.ScanTime = 15;
  PlayOnFx(VideoSound, kVideoVolume);
  if (auto* cutscene = ComponentOf<DemoCutscene>(cutscenForCriminal)) cutscene->startMyCutscene();
  EnableAnimatorOf(hub.InventoryButton, false);
  if (videoPlayer) videoPlayer->SetClip(ScanninngVideo);
  // The image replaces the video after this fixed wait, whatever the clip's length, so a longer
  // clip is cut off.
  co_await Seconds(7.5);
  SetActive(CriminalImage, true);
  SetActive(VideoPlayer, false);
  // The last objective adds 7 s of its own, so its text appears about 14.5 s after the video
  // routine began.
  StartRoutine(ShowLastObjective());
}

Routine Level::ShowLastObjective() {
  co_await Seconds(7);
  Objective(ObjectiveTexts, 3);
}

Routine Level::ArrestScene() {
  GameManager& hub = *GameManager::Instance;
  // The letterbox gets the same length as the timeline awaited below, so both end together.
  if (hub.CanvesBar) hub.CanvesBar->ShowLetterboxTemporarily(Length(LastScene));
  if (SoundManager::Instance) SoundManager::Instance->StopAllBg();
  SetTimelineActive(LastScene, true);
  co_await Seconds(Length(LastScene));
  SetTimelineActive(LastScene, false);
  // The win is reported only after the arrest scene has run its full length.
  hub.WintheGame(1);
}

void Level::PlayCutscene(int i) {
  // One trigger advances the script twice, here and at the end of CutsceneByIndex. Started at a
  // count of 2, it runs step 3 now and step 4 once the scene is over.
  ObjectiveCheck();
  StartRoutine(CutsceneByIndex(i));
}

Routine Level::CutsceneByIndex(int i) {
  GameManager& hub = *GameManager::Instance;
  // A negative or too large index means no scene: the wait is 0, yet the interface is still
  // switched off and on and the script still advances.
  const Ref<Timeline>* scene = i >= 0 ? At(Scenes, static_cast<size_t>(i)) : nullptr;
  hub.CutsceneUiOff();
  if (scene) SetTimelineActive(*scene, true);
  co_await Seconds(scene ? Length(*scene) : 0);
  if (scene) SetTimelineActive(*scene, false);
  hub.CutsceneUiOn();
  ObjectiveCheck();
}

// --- Level: tasks --------------------------------------------------------------

void Level::PutBacksCheck() {
  CurrentPutbacks += 1;
  // Call this once per filled place. With a total of 5 the fifth call advances the script, and a
  // sixth would advance it again.
  if (Levelno >= 1 && Levelno <= 3 && CurrentPutbacks >= TotalPutBacks) ObjectiveCheck();
}

void Level::taskChecker() {
  CompleteedTasks += 1;
  // The equality lets the script advance only once, when the total is reached; with a total of 2,
  // a third task changes nothing.
  if (Levelno >= 1 && Levelno <= 3 && CompleteedTasks == TotalTasks) ObjectiveCheck();
}

void Level::CountScan(ScanAbles& stain) {
  // A stain with both flags counts as a hand print only; one with neither adds nothing but still
  // refreshes the counters.
  if (stain.Hand)
    HandCounts += 1;
  else if (stain.Foot)
    FootCounts += 1;
  ScanUpdate();
}

void Level::ScanUpdate() {
  if (HandCounter) HandCounter->SetText(std::to_string(HandCounts));
  if (FootCounter) FootCounter->SetText(std::to_string(FootCounts));
  // The flag keeps later scans from reporting the task again. A total of 0 is met at the first
  // scan of either kind, so that task is then done at once.
  if (HandCounts >= TotalHandCount && !handDone) {
    handDone = true;
    taskChecker();
    if (CompleteHandtxt) ChangeObjectiveColor(*CompleteHandtxt);
  }
  if (FootCounts >= TotalFootCount && !FootDone) {
    FootDone = true;
    if (CompleteFoottxt) ChangeObjectiveColor(*CompleteFoottxt);
    // When this is the last open task, the call goes on through ObjectiveCheck into Step before it
    // returns.
    taskChecker();
  }
}

void Level::ChangeObjectiveColor(Object& txt) {
  if (auto* image = txt.GetComponent<Image>()) image->color = kDoneGreen;
  for (Text* label : txt.GetComponentsInChildren<Text>(true)) label->color = kDoneGreen;
  MenuIndicator();
}

void Level::MenuIndicator() {
  // Restarting the pulse draws the eye to the inventory button each time a task turns green.
  if (GameManager* hub = Hub())
    if (auto* pulse = ComponentOf<TweenAnimation>(hub->InventoryButton)) pulse->Restart();
}

void Level::TutorialPicked() {
  Collectedtutorial = true;
  SetOutline(CollectableTutorial, false);
}

void Level::SpawnMarker(Object& pos) { GameManager::Instance->Spawnmarker(pos); }

// --- Level: highlighting ---------------------------------------------------

void Level::Update() { Highlight(); }

void Level::Highlight() {
  // Comes before the level number test, so the tutorial item is outlined on any level.
  if (!Collectedtutorial) SetOutline(CollectableTutorial, true);
  if (Levelno < 1 || Levelno > 3) return;
  const GameManager* hub = Hub();
  // Count 4 is the search, between the end of the door cut-scene and the last print task. Both the
  // count and the goggles are tested every frame, so the highlights follow the goggles on and off.
  if (ObjectiveCount == 4 && hub && hub->IsNightVision) {
    for (const Ref<Object>& item : AllCollectables) SetOutline(item, true);
    // Stains already scanned are left out, otherwise their markers would come back on the next
    // frame.
    for (const Ref<Object>& object : AllScanAbles)
      if (auto* stain = ComponentOf<ScanAbles>(object); stain && !stain->Scaned) SetActive(stain->Selected, true);
    // Rearms the branch below, so leaving the search or taking off the goggles clears the
    // highlights once.
    unhighlight = false;
  } else if (!unhighlight) {
    // Runs on the first frame outside the search and then rests until highlighting has been on
    // again. Clearing every frame would also wipe outlines and markers set elsewhere, such as the
    // one Intereacted shows.
    for (const Ref<Object>& item : AllCollectables) SetOutline(item, false);
    for (const Ref<Object>& object : AllScanAbles)
      if (auto* stain = ComponentOf<ScanAbles>(object)) SetActive(stain->Selected, false);
    unhighlight = true;
  }
}
