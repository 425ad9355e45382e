/*
 * Drives five numbered levels with one step counter. ObjectiveCheck raises ObjectiveCount and
 * passes it to the current level's step method, which switches arrows, props, tools and objective
 * texts. Timed stages run as routines that finish by calling ObjectiveCheck or Win, while Update
 * watches the paint bar for levels 2 and 3. Start refreshes the references held by the GameManager
 * hub, which the other methods read through Hub(). Foam patches find the running level through
 * that hub and report to FoamCheck, and AiSpawner supplies the customer whose order is handled
 * here.
 */
#include "game/levelmodes/game_level.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/particle_system.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frontend/sound_manager.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/inteeraction_manager.h"
#include "game/gameplay/player_data.h"
#include "game/gameplay/player_ui.h"
#include "game/levelmodes/car_player.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/vehicle/car_camera.h"
#include "kits/vehicle/vehicle_controller.h"

using namespace ember;

namespace {

constexpr float kLookAhead = 10;  // metres ahead of a position holder the view turns to

// Skips an unset reference, so a level can leave objects it does not use unassigned.
void SetActive(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

GameManager* Hub() { return GameManager::Instance.Get(); }

void SetCollider(Object& object, bool on) {
  if (Collider* collider = object.GetComponent<Collider>()) collider->SetEnabled(on);
}

void ShowObjective(const std::string& text) {
  if (GameManager* hub = Hub()) hub->ShowObjectiveePanalWithTxt(text);
}

// Chooses the hold point from the object's name. The match is case-sensitive: a name with "Foam"
// goes to PaintPos, while one with "foam" alone falls through to PickPoint. The result is null
// without a hub or player rig, or when the chosen point is unset.
Object* Anchor(const std::string& name) {
  GameManager* hub = Hub();
  if (!hub || !hub->pf) return nullptr;
  playerData& rig = *hub->pf;
  // The grinder test comes first, so a "Grinder" that also paints goes to the grinder's hold.
  if (name.find("Grinder") != std::string::npos) return rig.GrinderPos.Get();
  if (name.find("Paint") != std::string::npos || name.find("water") != std::string::npos ||
      name.find("Foam") != std::string::npos)
    return rig.PaintPos.Get();
  return rig.PickPoint.Get();
}

void PlayCash() {
  if (GameManager* hub = Hub(); hub && hub->pf && hub->pf->CashParti) hub->pf->CashParti->Play();
}

}  // namespace

void GameLevel::Start() {
  GameManager* hub = Hub();
  if (hub) {
    if (hub->Playerpos && !PlayerPos.empty() && PlayerPos[0])
      hub->Playerpos->transform.SetPositionAndRotation(PlayerPos[0]->transform.Position(),
                                                       PlayerPos[0]->transform.Rotation());
    SetActive(hub->PlayerUiCanvas, true);
    SetActive(hub->PlayerCore, true);
    // These lookups overwrite what the hub held before, so later calls work with this level's
    // player rig and UI. InteeractionManager alone keeps its old value when nothing is found.
    World& world = GetWorld();
    hub->pf = world.FindObjectOfType<playerData>();
    hub->Pu = world.FindObjectOfType<PlayerUi>();
    if (auto* marker = world.FindObjectOfType<InteeractionManager>()) hub->InteeractionManager = marker->Owner();
    hub->interactionmanageer = world.FindObjectOfType<kits::InteractionManager>();
  }
  if (LevelNo == 4) {
    ShowObjective(Objectives.empty() ? std::string() : Objectives[0]);
    Arrow(0, true);
    // Counts list entries, not finished patches, so FoamCheck has to be called once per entry
    // before a phase can end. Twelve entries need twelve calls.
    TotalFoam = static_cast<float>(AllFoams.size());
  } else {
    StartRoutine(StartRoutineOfLevel());
  }
  if (CurrentCar) {
    if (hub) hub->PlayerCar = CurrentCar;
    CurrentCar->KillEngine();
  }
}

// Shows the first objective and arrow one frame after Start, where level 4 shows them at once.
Routine GameLevel::StartRoutineOfLevel() {
  co_await NextFrame();
  Objective(0);
  Arrow(0, true);
}

void GameLevel::Update() {
  // IsWin is set on the first frame the bar is full, so the branch below runs once even though the
  // bar stays full. In level 3 the flag only means that the painting is done; the win itself comes
  // later, from step 2.
  if ((LevelNo != 2 && LevelNo != 3) || IsWin || !paintFiller || paintFiller->fillAmount < 1) return;
  IsWin = true;
  if (LevelNo == 3) {
    ObjectiveCheck();
    return;
  }
  if (GameManager* hub = Hub()) SetActive(hub->PlayerUiCanvas, false);
  Arrow(2, false);
  Win(2);
}

// The counter goes up before the step runs, so the first call performs step 1. It is not reset
// here, and a number without a case still counts but changes nothing.
void GameLevel::ObjectiveCheck() {
  ++ObjectiveCount;
  switch (LevelNo) {
    case 1:
      Level1Step(ObjectiveCount);
      break;
    case 2:
      Level2Step(ObjectiveCount);
      break;
    case 3:
      Level3Step(ObjectiveCount);
      break;
    case 4:
      Level4Step(ObjectiveCount);
      break;
    case 5:
      Level5Step(ObjectiveCount);
      break;
    default:
      break;
  }
}

void GameLevel::Level1Step(int step) {
  GameManager* hub = Hub();
  kits::CarCamera* camera = hub ? hub->Carcam.Get() : nullptr;
  switch (step) {
    case 1:
      Arrow(0, true);
      break;
    case 2:
      Arrow(0, false);
      Arrow(1, true);
      break;
    case 3:
      Arrow(1, false);
      if (CurrentCar && CarPos.size() > 0 && CarPos[0]) {
        // The car is moved while switched off and comes back already standing at its new place
        // with the new rotation.
        Object& car = CurrentCar->Owner();
        car.SetActive(false);
        car.transform.SetPositionAndRotation(CarPos[0]->transform.Position(), CarPos[0]->transform.Rotation());
        car.SetActive(true);
      }
      PlayerTo(1);
      Arrow(2, true);
      RigOn();
      break;
    case 4:
      Arrow(2, false);
      // Adding the up vector aims the view above the dealer's origin rather than at the origin
      // itself.
      if (Dealer) LookAt(Dealer->transform.Position() + Dealer->transform.Up());
      break;
    case 5:
      Arrow(3, true);
      PlayCash();
      if (CarPos.size() > 0 && CarPos[0]) LookAt(CarPos[0]->transform.Position());
      Objective(1);
      break;
    case 7:
      // Step 6 has no case of its own: that call only moves the counter on, and the next one lands
      // here.
      Arrow(3, false);
      Arrow(4, true);
      if (camera) camera->SetView(kits::CarCamera::View::Top);
      break;
    case 8:
      if (camera) camera->SetView(kits::CarCamera::View::ThirdPerson);
      Arrow(4, false);
      Arrow(5, true);
      if (CurrentCar && CarPos.size() > 1 && CarPos[1]) {
        Object& car = CurrentCar->Owner();
        car.SetActive(false);
        car.transform.SetPositionAndRotation(CarPos[1]->transform.Position(), CarPos[1]->transform.Rotation());
        car.SetActive(true);
      }
      if (camera) camera->Owner().SetActive(true);
      if (hub) SetActive(hub->RCCUi, true);
      if (CurrentCar)
        if (CarPlayer* driver = CurrentCar->GetComponent<CarPlayer>()) SetActive(driver->Player, true);
      Objective(2);
      break;
    default:
      break;
  }
}

// PutBacksCheck can raise the counter again in this level, but only step 1 has an effect; the win
// comes from Update.
void GameLevel::Level2Step(int step) {
  if (step != 1) return;
  Arrow(0, false);
  Arrow(1, true);
  Pickable(Grinder, true);
  Objective(1);
}

// Step 1 is reached from Update when the paint bar is full, step 2 from PutBacksCheck when the
// last part is back.
void GameLevel::Level3Step(int step) {
  if (step == 1) {
    PaintBar(false);
    SetActive(PaintMachine, false);
    Arrow(0, false);
    Arrow(1, false);
    Arrow(2, true);
    for (const Ref<Object>& part : Pickups) Pickable(part, true);
    Objective(1);
  } else if (step == 2) {
    if (GameManager* hub = Hub()) SetActive(hub->PlayerUiCanvas, false);
    Win(1.5f);
  }
}

// Steps 3 and 4 come from FoamCheck as the foam and water phases end, and ShowPhoto calls for a
// step after each photo.
void GameLevel::Level4Step(int step) {
  GameManager* hub = Hub();
  switch (step) {
    case 1:
      Arrow(0, false);
      Arrow(1, true);
      break;
    case 2:
      Arrow(1, false);
      if (CurrentCar) CurrentCar->Owner().SetActive(false);
      SetActive(DummyCar, true);
      PlayerTo(1);
      Arrow(2, true);
      RigOn();
      Pickable(FoamGun, true);
      SetActive(FoamBtn, false);
      break;
    case 3:
      // The patch whose foam completed the phase sets its own flag again once FoamCheck returns.
      // That does not affect the wash, which goes by the patch's collider and not by Checked.
      for (const Ref<Object>& patch : AllFoams)
        if (Foam* foam = patch ? patch->GetComponent<Foam>() : nullptr) foam->Checked = false;
      SetActive(FoamGun, false);
      Pickable(WaterGun, true);
      PaintBar(false);
      SetActive(FoamBtn, false);
      Objective(1);
      break;
    case 4:
      PaintBar(false);
      Arrow(2, false);
      Arrow(3, true);
      SetActive(Waterbtn, false);
      SetActive(FoamBtn, false);
      SetActive(WaterGun, false);
      Objective(2);
      break;
    case 5:
      Arrow(3, false);
      Arrow(4, true);
      // CameraPhoto hid this canvas for the shot, so it has to come back for the walk to the
      // second photo.
      if (hub) SetActive(hub->PlayerUiCanvas, true);
      SetActive(PicOne, false);
      break;
    case 6:
      SetActive(PicTwo, false);
      if (hub) SetActive(hub->PlayerUiCanvas, false);
      Win(1.5f);
      break;
    default:
      break;
  }
}

// Step 2 swaps the driven car for the dummy and puts the player on foot before the customer is
// called.
void GameLevel::Level5Step(int step) {
  if (step == 1) {
    Arrow(1, false);
    Arrow(2, true);
  } else if (step == 2) {
    SetActive(DummyCar, true);
    if (CurrentCar) CurrentCar->Owner().SetActive(false);
    PlayerTo(1);
    RigOn();
    Objective(1);
    if (spawner) spawner->SpawnAi();
  }
}

// The exact comparison makes the step fire once: with a total of 4, the fourth call advances the
// level and a fifth does not. A total of 0 never matches, because the count is raised first.
void GameLevel::PutBacksCheck() {
  ++PutbackCount;
  Log::Info(" work put back");
  if ((LevelNo == 2 || LevelNo == 3) && PutbackCount == totalPutBback) ObjectiveCheck();
}

// Serves both the foam and the water phase with one counter. With 8 patches the second call fills
// the bar to 0.25; the eighth resets the count before moving the level on, so the bar drops to 0
// for the next phase instead of showing 1.
void GameLevel::FoamCheck() {
  CurrentFoam += 1;
  if (LevelNo != 4) return;
  if (CurrentFoam == TotalFoam) {
    CurrentFoam = 0;
    ObjectiveCheck();
  }
  if (paintFiller && TotalFoam > 0) paintFiller->fillAmount = CurrentFoam / TotalFoam;
}

// ObjectiveCheck raises the count before running step 3, so patches already take water while that
// step is being carried out.
bool GameLevel::Washing() const { return LevelNo == 4 && ObjectiveCount >= 3; }

// The collider goes off first, even when no hold point is found. The object becomes a child of the
// hold only when the 0.2 second move ends, and the move heads for where the hold was at the time
// of the call.
void GameLevel::PickUpObject(Object& Obj) {
  SetCollider(Obj, false);
  Object* anchor = Anchor(Obj.Name());
  if (!anchor) return;
  // The callback runs later, so it holds references and tests them again in case either object is
  // gone by then.
  Ref<Object> object = Obj, hold = *anchor;
  Tweens::Move(Obj, anchor->transform.Position(), 0.2f).OnComplete([object, hold] {
    if (!object || !hold) return;
    object->SetParent(&*hold);
    object->transform.SetLocalRotation(glm::quat(1, 0, 0, 0));  // square to the hand, whichever way the player faces
  });
}

void GameLevel::PutPosSet(Object& pos) { Putpos = pos; }

// Lets go of the object before anything else, so it no longer follows the hand during the move.
// PutPosSet must have named a place beforehand; without one the object is only detached. The place
// is captured, so a later PutPosSet does not redirect a move already under way.
void GameLevel::PutObject(Object& obj) {
  obj.SetParent(nullptr);
  if (!Putpos) return;
  Ref<Object> object = obj, place = Putpos;
  Tweens::Move(obj, Putpos->transform.Position(), 0.3f).OnComplete([object, place] {
    if (!object || !place) return;
    object->transform.SetRotation(place->transform.Rotation());
    place->SetActive(false);  // the place is taken
  });
}

void GameLevel::LoadOut() { StartRoutine(LoadingOut()); }

// Wins directly without a further step. The car, its camera and its controls are hidden so that
// only the animation object stands in for them.
Routine GameLevel::LoadingOut() {
  SetActive(CarLoadOutAnim, true);
  if (CurrentCar) CurrentCar->Owner().SetActive(false);
  if (GameManager* hub = Hub()) {
    if (hub->Carcam) hub->Carcam->Owner().SetActive(false);
    SetActive(hub->RCCUi, false);
  }
  co_await Seconds(6.35f);
  Win(0.5f);
}

void GameLevel::CarToe() { StartRoutine(Towing()); }

Routine GameLevel::Towing() {
  SetActive(CarToeAnimation, true);
  SetActive(DummyCar, false);
  if (CurrentCar) CurrentCar->Owner().SetActive(false);
  if (GameManager* hub = Hub()) {
    if (hub->Carcam) hub->Carcam->Owner().SetActive(false);
    SetActive(hub->RCCUi, false);
  }
  // The wait is a fixed 13 seconds, not read from the animation, so a longer animation would be
  // cut off when its object is switched off below. The step must come after it, because step 3
  // switches the car back on at its new place.
  co_await Seconds(13);
  SetActive(CarToeAnimation, false);
  ObjectiveCheck();
}

void GameLevel::CameraPhoto(Object& LookPos) {
  LookAt(LookPos.transform.Position());
  if (GameManager* hub = Hub()) SetActive(hub->PlayerUiCanvas, false);
  SetActive(CameraBtn, true);
}

// Hides the button straight away, so it cannot be pressed again while the photo is showing unless
// something brings it back. The count is passed by value, which ties the routine to its own photo
// even if picCount changes during the wait.
void GameLevel::CaptureButton() {
  ++picCount;
  if (GameManager* hub = Hub())
    if (SoundManager* sound = SoundManager::Instance.Get(); sound && sound->FX && hub->Capture)
      sound->FX->PlayOneShot(hub->Capture, 2);
  SetActive(CameraBtn, false);
  StartRoutine(ShowPhoto(picCount));
}

// Counts above 2 show no picture but still advance the level after 3 seconds. The step that
// follows hides the photo.
Routine GameLevel::ShowPhoto(int count) {
  if (count == 1) SetActive(PicOne, true);
  if (count == 2) SetActive(PicTwo, true);
  co_await Seconds(3);
  ObjectiveCheck();
}

void GameLevel::UploadImage() { StartRoutine(Uploading()); }

Routine GameLevel::Uploading() {
  co_await Seconds(3.5f);
  SetActive(CameraBtn, true);
  if (GameManager* hub = Hub()) SetActive(hub->ExitBtn, true);
}

void GameLevel::ClickUndock() {
  if (GameManager* hub = Hub()) SetActive(hub->ExitBtn, false);
}

// Turns off the customer's collider while the order is being handled. A new price is drawn on each
// opening; with an empty price list the text keeps its old value and the panel opens all the same.
void GameLevel::OpenOrder() {
  if (spawner && spawner->CurrentAi) SetCollider(*spawner->CurrentAi, false);
  SetActive(TalkBtn, false);
  if (OrderPrice && !Prices.empty())
    OrderPrice->SetText(std::to_string(Prices[GetWorld().random.Range(0, static_cast<int>(Prices.size()))]));
  SetActive(OrderPanal, true);
}

// Ends the level without ObjectiveCheck, so ObjectiveCount stays at the step that brought the
// customer.
void GameLevel::AcceptOrder() {
  PlayCash();
  SetActive(OrderPanal, false);
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlayWinSound();
  if (GameManager* hub = Hub()) SetActive(hub->PlayerUiCanvas, false);
  Win(2);
}

void GameLevel::RejectOrder() {
  SetActive(OrderPanal, false);
  StartRoutine(WaitingForCustomer());
}

// Holds the message back for 2 seconds after the panel has closed.
Routine GameLevel::WaitingForCustomer() {
  co_await Seconds(2);
  ShowObjective("Wait for New Coustomer To Come By");
}

// Sets only the rig's position; the facing goes through LookAt, which turns the controller. From a
// holder at (0, 0, 0) facing (0, 0, 1), the view aims at (0, 0, 10). The move comes first so the
// view is turned from the new place.
void GameLevel::SetPlayeerPositionandRotation(Object& pos) {
  GameManager* hub = Hub();
  if (!hub) return;
  Ref<Object> rig = hub->Player ? hub->Player : hub->Playerpos;
  if (rig) rig->transform.SetPosition(pos.transform.Position());
  LookAt(pos.transform.Position() + pos.transform.Forward() * kLookAhead);
}

// An index past the end is ignored, so a level may define fewer arrows than its steps mention.
// Objective and PlayerTo follow the same rule.
void GameLevel::Arrow(size_t index, bool on) {
  if (index < Arrows.size()) SetActive(Arrows[index], on);
}

void GameLevel::Objective(size_t index) {
  if (index < Objectives.size()) ShowObjective(Objectives[index]);
}

void GameLevel::PlayerTo(size_t index) {
  if (index < PlayerPos.size() && PlayerPos[index]) SetPlayeerPositionandRotation(*PlayerPos[index]);
}

// Falls back to the object carrying playerData when the hub has no Player.
void GameLevel::RigOn() {
  GameManager* hub = Hub();
  if (!hub) return;
  if (hub->Player)
    hub->Player->SetActive(true);
  else if (hub->pf)
    hub->pf->Owner().SetActive(true);
}

// Tries the interaction manager's controller, then the hub's FpeGamemenu, and searches the world
// only when neither is set. With none found the view stays as it is.
void GameLevel::LookAt(const glm::vec3& point) {
  GameManager* hub = Hub();
  kits::FirstPersonController* look = nullptr;
  if (hub && hub->interactionmanageer && hub->interactionmanageer->controller)
    look = hub->interactionmanageer->controller.Get();
  else if (hub && hub->FpeGamemenu)
    look = hub->FpeGamemenu.Get();
  else
    look = GetWorld().FindObjectOfType<kits::FirstPersonController>();
  if (look) look->LookAtPosition(point);
}

// Turns a tool's collider and its visual cue on or off together. A tool with Interactable
// components is highlighted through them; the mesh outline is used only when it has none, so the
// two cues are not mixed.
void GameLevel::Pickable(const Ref<Object>& tool, bool on) {
  if (!tool) return;
  SetCollider(*tool, on);
  for (auto* interactable : tool->GetComponentsInChildren<kits::Interactable>(true)) interactable->SetHighlighted(on);
  if (!tool->GetComponentInChildren<kits::Interactable>(true))
    for (MeshRenderer* r : tool->GetComponentsInChildren<MeshRenderer>(true)) r->outline = on;
}

// Switches the parent panel, so the whole bar disappears and not just its filling. A filler
// without a parent is left alone.
void GameLevel::PaintBar(bool on) {
  if (paintFiller && paintFiller->Owner().Parent()) paintFiller->Owner().Parent()->SetActive(on);
}

// Leaves IsWin untouched; Update sets that flag itself before its own call.
void GameLevel::Win(float delay) {
  if (GameManager* hub = Hub()) hub->WintheGame(delay);
}

// --- a patch of dirt ---

void Foam::Start() {
  SetActive(foamModel, false);
  SetActive(HighlightedFoam, true);
}

// Enter and stay both lead to Touched, so a spray already inside the patch when the phase changes
// still takes effect. Touched is therefore called repeatedly and has to count each patch only once
// per phase.
void Foam::OnTriggerEnter(Collider& other) { Touched(other); }
void Foam::OnTriggerStay(Collider& other) { Touched(other); }

void Foam::Touched(Collider& other) {
  GameManager* hub = Hub();
  GameLevel* level = hub ? hub->CurreentLevel.Get() : nullptr;
  Object& by = other.Owner();
  // Each spray counts in its own phase only: water on a patch that was never
  // foamed would wash it away uncounted, and the wash could then never end.
  const bool washing = level && level->Washing();
  // Checked blocks repeated foam contacts. A patch with no running level still shows its foam, but
  // nothing is counted.
  if (by.CompareTag("Foam") && !Checked && !washing) {
    SetActive(foamModel, true);
    SetActive(HighlightedFoam, false);
    if (level) level->FoamCheck();
    Checked = true;
  }
  if (by.CompareTag("Water") && washing) {
    // The collider doubles as the washed mark: the first water contact switches it off, and a
    // later call that finds it off returns before counting again. The level needs no null test
    // below, since washing is true only when there is one.
    if (Collider* own = GetComponent<Collider>()) {
      if (!own->Enabled()) return;
      own->SetEnabled(false);
    }
    SetActive(foamModel, false);
    level->FoamCheck();
  }
}

// --- the customer ---

void AiSpawner::SpawnAi() {
  // With no templates the method leaves CurrentAi as it was.
  if (Ais.empty()) return;
  const std::string& pick = Ais[GetWorld().random.Range(0, static_cast<int>(Ais.size()))];
  Object& customer = GetWorld().Instantiate(pick);
  customer.SetActive(true);
  // Remembers the newest customer only, which is the one OpenOrder acts on.
  CurrentAi = customer;
}
