#include "content/garage/garage_scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/ads/ads_content.h"
#include "content/garage/garage_job_paint.h"
#include "content/garage/garage_jobs.h"
#include "content/garage/garage_levels.h"
#include "content/garage/garage_place.h"
#include "content/garage/garage_stage.h"
#include "content/models/human.h"
#include "content/player/level_player.h"
#include "content/player/player_rig.h"
#include "content/stage/stage.h"
#include "content/vehicle/car.h"
#include "content/vehicle/car_hud.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/object_trigger.h"
#include "game/gameplay/typing_effect.h"
#include "game/levelmodes/car_player.h"
#include "game/levelmodes/game_level.h"
#include "game/levelmodes/level_choice.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/vehicle/car_camera.h"
#include "kits/vehicle/vehicle_controller.h"

namespace ember::garage {
namespace {

using namespace site;

constexpr int kHubStartOrder = -10;

/// Moves its object along points (x, z, on the pad) at `speed`, turned along the
/// way: from `offset` metres along the path to `stopShort` metres before its end,
/// then `rise` metres up over `riseSeconds` (a lift).
class Glide : public Component {
 public:
  std::vector<glm::vec2> points;
  float speed = 2, offset = 0, stopShort = 0, lift = 0, rise = 0, riseSeconds = 1;
  void OnEnable() override { t_ = 0; }
  void Update() override {
    if (points.size() < 2) return;
    t_ += GetWorld().time.deltaTime;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    const float run = total - offset - stopShort;
    const float travelled = std::min(t_ * speed, run);
    float along = offset + travelled;
    const float moving = run / std::max(speed, 1e-3f);
    const float up = rise * glm::smoothstep(moving, moving + riseSeconds, t_);
    for (size_t i = 1; i < points.size(); ++i) {
      const float leg = glm::distance(points[i - 1], points[i]);
      if (along <= leg || i + 1 == points.size()) {
        const glm::vec2 d = points[i] - points[i - 1];
        const glm::vec2 at = points[i - 1] + d * std::min(along / std::max(leg, 1e-3f), 1.0f);
        Owner().transform.SetPosition(OnPad(at, lift + up));
        Owner().transform.SetEulerAngles({0, glm::degrees(std::atan2(d.x, d.y)), 0});
        return;
      }
      along -= leg;
    }
  }

 private:
  float t_ = 0;
};

/// The dealer waves his hands about while he talks, and his words stay on the
/// panel until the last line: the objective panel's own close after a few
/// seconds would otherwise take the next-line button away mid-talk. The I
/// button stays hidden while the panel is kept.
class DealerGesture : public Component {
 public:
  Ref<TypingEffect> typer;
  Ref<GameManager> hub;
  void Update() override {
    if (Animator* a = GetComponent<Animator>(); a && typer) a->SetBool("Wave", typer->IsTalking);
  }
  void LateUpdate() override {
    if (!typer || !typer->IsTalking || !hub || !hub->NotificationPanal) {
      opened_ = false;
      return;
    }
    Object& panel = *hub->NotificationPanal;
    if (panel.ActiveSelf() && panel.transform.LocalScale().x > 0.99f) opened_ = true;
    if (!opened_) return;  // still opening
    if (!panel.ActiveSelf()) panel.SetActive(true);
    panel.transform.SetLocalScale(glm::vec3(1));
    // The close that fell in the meantime brought the I button back; the panel
    // it reopens stands where the button is.
    if (hub->IButton && hub->IButton->ActiveSelf()) hub->IButton->SetActive(false);
  }

 private:
  bool opened_ = false;
};

/// Level 1: the dealer's talk, the door, the tow, the purchase, the drive and the load-out.
/// What moves each step on: the talk button (1), the car's door (2), the tow's end (3),
/// the dealer's desk zone (4), the purchase button (5), the drive button (6), the
/// workshop's gate (7), the parking bay (8); the load-out zone inside wins.
void BuildDealAndDrive(World& world, GameManager& hub, GameLevel& level, const player::PlayerRig& rig, Object& canvas,
                       const LevelRow& row) {
  Object& cast = world.CreateObject("Level1");
  Ref<GameLevel> l = level;
  Ref<GameManager> g = hub;
  auto& gate = cast.AddComponent<StepGate>();
  gate.level = level;

  level.PlayerPos = {Marker(world, cast, "Start", {-17, 1.5f}, 0), Marker(world, cast, "AtTheDesk", {-16.5f, 8.6f}, 0)};
  level.CarPos = {Marker(world, cast, "Forecourt", kForecourt, 90), Marker(world, cast, "BayFront", kBay, 0)};
  for (const char* line : row.talk) level.TalkingStrings.push_back(line);

  // The dealer at his office door.
  models::HumanLook look;
  look.shirt = Rgb(0xc7462f);
  look.trousers = Rgb(0x2e3440);
  look.cap = false;
  look.seed = 17;
  Object& dealer = models::BuildHuman(world, &cast, "Dealer", look, std::make_shared<Material>());
  dealer.transform.SetPosition(OnPad(kDealer));
  dealer.transform.SetEulerAngles({0, 180, 0});
  // His own copy of the figure's states, with the "Talk" cue each new line gives.
  if (Animator* a = dealer.GetComponent<Animator>(); a && a->controller) {
    auto talking = std::make_shared<AnimatorController>(*a->controller);
    talking->AddTrigger("Talk");
    a->controller = talking;
  }
  auto& standing = dealer.AddComponent<BoxCollider>();  // the player stops in front of him, not in him
  standing.size = {0.7f, 1.8f, 0.5f};
  standing.center = {0, 0.9f, 0};
  auto& gesture = dealer.AddComponent<DealerGesture>();
  gesture.typer = hub.Typer;
  gesture.hub = hub;
  level.Dealer = dealer;

  // The car for sale, parked in the back corner: the one the player buys.
  vehicle::Car forSale = ShowCar(world, 0, kForSale, 90, &cast);
  forSale.controller->Owner().SetName("DummyCar");
  level.DummyCar = forSale.controller->Owner();

  // The car the player drives away, kept out of sight until the tow brings it.
  vehicle::Car car = vehicle::BuildCar(world, 0, OnPad(kForecourt, 0.1f), 90);
  Object& body = car.controller->Owner();
  body.tag = "Player";  // the zones know the driven car as the player
  models::HumanLook driverLook = look;
  driverLook.shirt = Rgb(0x3c6e8f);
  driverLook.rest = "Sit";
  driverLook.seed = 23;
  Object& driver = models::BuildHuman(world, &body, "Driver", driverLook, std::make_shared<Material>());
  driver.transform.SetLocalPosition({-0.38f, 0.42f, -0.1f});
  driver.SetActive(false);
  body.AddComponent<CarPlayer>().Player = driver;
  level.CurrentCar = car.controller;
  body.SetActive(false);

  const vehicle::CarView view = vehicle::BuildCarView(world, car.controller, [self = Ref<GameManager>(hub)] {
    if (self) self->PauseClick();
  });
  hub.Carcam = view.camera;
  hub.RCCUi = view.controls;
  vehicle::AddCollisionSound(world, hub, car.controller);

  // The tow truck stands hooked up in front of it; the tow pulls the car round to the forecourt.
  const auto truckMesh = std::make_shared<Mesh>(TowTruckModel(), "TowTruck");
  const auto truckPaint = std::make_shared<Material>();
  Object& parked = world.CreateObject("TowTruck", &cast);
  parked.transform.SetPosition(OnPad(kTowTruck));
  parked.transform.SetEulerAngles({0, 90, 0});
  auto& truckLook = parked.AddComponent<MeshRenderer>();
  truckLook.mesh = truckMesh;
  truckLook.material = truckPaint;
  auto& truckBox = parked.AddComponent<BoxCollider>();
  truckBox.size = {2.3f, 2.2f, 7.6f};
  truckBox.center = {0, 1.1f, -0.6f};
  Object& tow = world.CreateObject("CarToeAnimation", &cast);
  const std::vector<glm::vec2> route = {kForSale,   {-22.5f, kForSale.y},        {-22.5f, 8.5f}, {-19.5f, kForecourt.y},
                                        kForecourt, kForecourt + glm::vec2(7, 0)};
  constexpr float kHitch = 7, kTowSpeed = 2.5f;
  Object& movingTruck = world.CreateObject("Truck", &tow);
  auto& movingLook = movingTruck.AddComponent<MeshRenderer>();
  movingLook.mesh = truckMesh;
  movingLook.material = truckPaint;
  auto& truckGlide = movingTruck.AddComponent<Glide>();
  truckGlide.points = route;
  truckGlide.offset = kHitch;
  truckGlide.speed = kTowSpeed;
  vehicle::Car towed = ShowCar(world, 0, kForSale, 90, &tow);
  auto& carGlide = towed.controller->Owner().AddComponent<Glide>();
  carGlide.points = route;
  carGlide.stopShort = kHitch;
  carGlide.speed = kTowSpeed;
  carGlide.lift = 0.1f;
  tow.AddComponent<stage::WhenShown>().action = [p = Ref<Object>(parked)] {
    if (p) p->SetActive(false);
  };
  tow.SetActive(false);
  level.CarToeAnimation = tow;

  // The load-out: the car rolls onto the lift and goes up.
  Object& loadOut = world.CreateObject("CarLoadOutAnim", &cast);
  vehicle::Car lifted = ShowCar(world, 0, kBay, 0, &loadOut);
  auto& liftGlide = lifted.controller->Owner().AddComponent<Glide>();
  liftGlide.points = {kBay, kLift};
  liftGlide.speed = 3;
  liftGlide.lift = 0.1f;
  liftGlide.rise = 1.5f;
  liftGlide.riseSeconds = 2.4f;
  Object& loadEye = stage::AddCutsceneCamera(world, loadOut, "LoadOutCamera", 60);
  loadEye.transform.SetPosition(OnPad(kLift + glm::vec2(-4.5f, -6.5f), 2.6f));
  loadEye.transform.SetEulerAngles(stage::LookAngles(loadEye.transform.Position(), OnPad(kLift, 1.2f)));
  loadOut.SetActive(false);
  level.CarLoadOutAnim = loadOut;

  // Guide arrows, one group a step.
  Object& arrows = world.CreateObject("Arrows", &cast);
  level.Arrows = {
      Arrow(world, arrows, "Arrow 0", {{kDealer.x, 2.6f, kDealer.y}, {kForSale.x, 2.4f, kForSale.y}}),
      Arrow(world, arrows, "Arrow 1", {{kTowTruck.x + 1.8f, 3.4f, kTowTruck.y}}),
      Arrow(world, arrows, "Arrow 2", {{kDealer.x, 2.6f, kDealer.y}}),
      Arrow(world, arrows, "Arrow 3", {{kForecourt.x, 2.4f, kForecourt.y}}),
      Arrow(world, arrows, "Arrow 4", {{kBay.x, 2.2f, kBay.y}}),
      Arrow(world, arrows, "Arrow 5", {{kLift.x, 3.0f, kLift.y - 2}}),
  };

  // The last arrow has done its work once the car rolls in.
  loadOut.AddComponent<stage::WhenShown>().action = [a = level.Arrows[5]] {
    if (a) a->SetActive(false);
  };

  // The zones, each there only at its own step.
  Object& zones = world.CreateObject("Zones", &cast);
  Object& talk = Zone(world, zones, "StartTalking", kDealer + glm::vec2(0, -1.4f), {5, 2.5f, 4});
  talk.AddComponent<ObjectTrigger>().StartTalking = true;
  Object& door = Zone(world, zones, "OpenCarDoor", kForSale, {6, 2.5f, 5.5f});
  auto& doorRole = door.AddComponent<ObjectTrigger>();
  doorRole.OpenCardoor = true;
  doorRole.anim = forSale.doorLeft->GetComponent<Animator>();
  Object& hook = Zone(world, zones, "TowZone", kTowTruck + glm::vec2(1.5f, -2.2f), {4, 2.5f, 2.4f});
  hook.AddComponent<ObjectTrigger>().ToeAnimation = true;
  Object& desk = Zone(world, zones, "DeskZone", kDealer + glm::vec2(0, -1.6f), {4, 2.5f, 3});
  desk.AddComponent<StepZone>().level = level;
  desk.GetComponent<StepZone>()->atStep = 3;
  Object& getIn = Zone(world, zones, "GetInCar", kForecourt + glm::vec2(0, 2.3f), {5, 2.5f, 2.5f});
  getIn.AddComponent<ObjectTrigger>().GetIncar = true;
  // Across every way east, so no way round it leaves the job behind.
  Object& yardGate = Zone(world, zones, "WorkshopGate", {kBay.x - 9, 0}, {2, 3, 90});
  yardGate.AddComponent<StepZone>().level = level;
  yardGate.GetComponent<StepZone>()->atStep = 6;
  // The whole width of the door: a car cannot get in without passing it.
  Object& bay = Zone(world, zones, "ParkingBay", kBay, {2 * kDoorHalf, 3, 4.4f});
  bay.AddComponent<StepZone>().level = level;
  bay.GetComponent<StepZone>()->atStep = 7;
  Object& inside = Zone(world, zones, "LoadOutZone", {kLift.x, kDoorZ + 2.5f}, {4.6f, 3, 2});
  inside.AddComponent<ObjectTrigger>().LoadOut = true;
  gate.entries = {{talk, 0, 1},  {door, 1, 2},     {hook, 2, 3}, {desk, 3, 4},
                  {getIn, 5, 6}, {yardGate, 6, 7}, {bay, 7, 8},  {inside, 8, 99}};

  // The buttons the zones and steps show.
  ButtonWidget talkBtn = Place(AddButton(
                                   canvas, "Talk", Icon::Account, [g] { g->StartTalking(); }, Key::E),
                               "StartTalkingBbtn", {0.5f, 1}, {0, -220}, {420, kButtonHeight});
  hub.StartTalkingBbtn = talkBtn.root;
  ButtonWidget doorBtn = Place(AddButton(
                                   canvas, "Open door", Icon::Car, [g] { g->OpenCarDoor(); }, Key::E),
                               "OpenDoorBtn", {0.5f, 1}, {0, -220}, {420, kButtonHeight});
  hub.OpenDoorBtn = doorBtn.root;
  ButtonWidget buy = Place(AddButton(
                               canvas, "Buy the car", Icon::Coins, [l] { l->ObjectiveCheck(); }, Key::E),
                           "BuyBtn", {0.5f, 1}, {0, -220}, {420, kButtonHeight});
  gate.entries.push_back({buy.root, 4, 5});
  ButtonWidget drive = Place(AddButton(
                                 canvas, "Drive", Icon::Car,
                                 [g, l] {
                                   g->GetInCar();
                                   if (l->ObjectiveCount == 5) l->ObjectiveCheck();
                                 },
                                 Key::E),
                             "DriveBtn", {0.5f, 1}, {0, -220}, {420, kButtonHeight});
  hub.DriveBtn = drive.root;
  (void)rig;
}

}  // namespace

void BuildGarageGamePlay(World& world) {
  const int index = LevelToPlay(world.Get<Prefs>().GetInt("CurrentLevel"), kLevelCount);
  const LevelRow& row = Level(index);
  ads::BuildAdsServices(world, true);

  Object& hubObject = world.CreateObject("GameManager");
  GameManager& hub = hubObject.AddComponent<GameManager>();
  hub.startOrder = kHubStartOrder;
  hub.Typer = hubObject.AddComponent<TypingEffect>();
  Object& levelObject = world.CreateObject("GameLevel");
  GameLevel& level = levelObject.AddComponent<GameLevel>();
  level.LevelNo = index + 1;
  for (const char* o : row.objectives) level.Objectives.push_back(o);
  hub.CurreentLevel = level;

  GaragePlace place = BuildGaragePlace(world);
  hub.Env = place.root;
  const player::PlayerRig rig = player::BuildLevelPlayer(world, hub, OnPad({-17, 1.5f}), 0);
  hub.Player = rig.root;
  Object& canvas = *hub.PlayerUiCanvas;
  if (hub.Typer && hub.Typer->NextTalkBtn) {
    hub.Typer->NextTalkBtn->SetName("NextTalkBtn");
    Ref<GameManager> g = hub;
    hub.Typer->NextTalkBtn->GetComponent<Button>()->onClick.AddListener([g] { g->Nexttalk(); });
  }

  // The level's end, with the job's pay as the menu promised it.
  player::BuildWonPanel(world, hub, "Job done", "Next job", row.reward);

  if (level.LevelNo == 1) BuildDealAndDrive(world, hub, level, rig, canvas, row);
  if (level.LevelNo == 2 || level.LevelNo == 3) BuildPaintJob(world, level, rig, canvas);
  if (level.LevelNo == 4) BuildWashAndPhotos(world, hub, level, rig, canvas, row);
  if (level.LevelNo == 5) BuildCustomerSale(world, hub, level, rig, canvas, row);
  hub.Levels.clear();
  for (int i = 0; i < kLevelCount; ++i) hub.Levels.push_back(place.root);  // only the count is read
}

}  // namespace ember::garage
