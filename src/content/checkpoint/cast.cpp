/*
 * Populates a checkpoint level from its LevelRow: the people in the queue, the soldiers, the
 * wounded, the zombies, the guns and tools, the car and the trigger zones. Each builder creates
 * objects and then stores references to them in the LevelHandler, the GameManager or the player's
 * data, and those run the level afterwards. BuildCast has to come before BuildExamination, which
 * looks up the "Spots" object made there. Things needed later in play, such as escorts and blood,
 * are registered as templates and passed on by name.
 */
#include "content/checkpoint/cast.h"

#include <fmt/format.h>

#include "content/checkpoint/outbreak_plan.h"
#include "content/checkpoint/people.h"
#include "content/checkpoint/props.h"
#include "content/checkpoint/scan_beam.h"
#include "content/checkpoint/tools.h"
#include "content/models/human.h"
#include "content/stage/stage.h"
#include "content/vehicle/car.h"
#include "content/vehicle/car_hud.h"
#include "engine/animation/animator.h"
#include "engine/animation/line_renderer.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/object_trigger.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/achivement_checker.h"
#include "game/levelmodes/ai_control.h"
#include "game/levelmodes/car_player.h"
#include "game/levelmodes/cloth_scaner.h"
#include "game/levelmodes/gun_control.h"
#include "game/levelmodes/level_handler.h"
#include "game/levelmodes/soldier_ai.h"
#include "game/levelmodes/therma_meter.h"
#include "game/levelmodes/zombie_ai.h"
#include "kits/firstperson/interactable.h"
#include "kits/vehicle/car_camera.h"

namespace ember::checkpoint {
namespace {

using namespace place;

/// Walks while its escort leads the way.
class WalkWhileMoving : public Component {
 public:
  // Copies the mover's state into the animator each frame. The mover sits on this object but the
  // animator on the figure below it, hence the search through the children; if either is missing
  // the frame is skipped.
  void Update() override {
    auto* mover = GetComponent<Mover>();
    auto* animator = Owner().GetComponentInChildren<Animator>();
    if (mover && animator) animator->SetBool("Walk", mover->IsMoving());
  }
};

/// Takes what it is on into the hand when the player uses it.
void OfferToHand(Object& item, LevelHandler& level, const char* text) {
  auto& use = item.AddComponent<kits::Interactable>();
  use.interactionText = text;
  use.interactionDistance = 3.5f;
  // The callback checks this Ref before each use, so an item used after its handler is gone does
  // nothing.
  Ref<LevelHandler> handler = level;
  use.onInteract.AddListener([handler](Object& g) {
    if (handler) handler->MoveObjectInHand(g);
  });
}

// Makes one marker for each point and keeps the order of the points, which is the order of the
// path. Positions are set in world space, so the parent only groups the markers.
std::vector<Ref<Object>> PathOf(World& world, Object& parent, const std::string& name,
                                const std::vector<glm::vec3>& points) {
  std::vector<Ref<Object>> path;
  for (size_t i = 0; i < points.size(); ++i) {
    Object& p = world.CreateObject(fmt::format("{} {}", name, i), &parent);
    p.transform.SetPosition(points[i]);
    path.push_back(p);
  }
  return path;
}

void AddZone(Object& zone, glm::vec3 size) {
  auto& box = zone.AddComponent<BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  // Raises the box by half its height so that it stands on the object's origin: a height of 2.5
  // puts the centre at 1.25 and covers 0 to 2.5.
  box.center = {0, size.y / 2, 0};
}

// The template's function holds the material by shared pointer, which keeps it alive for escorts
// created long after the level was built.
void RegisterEscorts(World& world, const std::shared_ptr<Material>& material) {
  if (!world.templates.Has("Escort"))
    world.templates.Add("Escort", [material](Object& root) {
      // The soldier who leads a person away: the figure, walking at his Mover's
      // pace, a little slower than the person behind him so they keep up.
      BuildSoldier(root.GetWorld(), &root, "Soldier", 3, glm::vec3(0), 0, material);
      root.AddComponent<Mover>().moveSpeed = 1.4f;
      root.AddComponent<WalkWhileMoving>();
    });
}

}  // namespace

// The car and its "GetInCar" zone both take their place from here, so moving a spot moves the two
// together. Only level index 3 starts elsewhere.
glm::vec2 CarSpot(int level) { return level == 3 ? glm::vec2(-17, kRoadZ + 1.8f) : glm::vec2(9, kRoadZ + 1.8f); }

// Returns the arrows in the order of the spots, all switched off, so the caller can light them one
// at a time by index. They hang 2.6 above the ground.
std::vector<Ref<Object>> BuildArrows(World& world, Object& parent, const std::vector<glm::vec2>& spots) {
  const stage::ArrowLook look = stage::GuideArrowLook();
  std::vector<Ref<Object>> arrows;
  for (size_t i = 0; i < spots.size(); ++i) {
    Object& arrow = stage::AddGuideArrow(world, parent, fmt::format("Arrow {}", i), look);
    arrow.transform.SetLocalPosition(OnGround(spots[i], 2.6f));
    arrow.SetActive(false);
    arrows.push_back(arrow);
  }
  return arrows;
}

// Builds everyone in the level. The row decides who is present and in what health, while the level
// index only changes how the zombies behave.
Cast BuildCast(World& world, GameManager& hub, LevelHandler& level, const OutbreakWorld& place, const LevelRow& row,
               int index) {
  Cast cast;
  const PeopleMaterials materials = MakePeopleMaterials(place.props);
  Object& people = world.CreateObject("People");
  Object& spots = world.CreateObject("Spots");

  // The queue: each stands in line and walks up to the desk when called.
  Ref<Object> exam = [&] {
    // One spot serves the whole queue: every person's endPoint is this same object.
    Object& o = world.CreateObject("ExamSpot", &spots);
    o.transform.SetPosition(OnGround(kExamSpot));
    return Ref<Object>(o);
  }();
  for (size_t i = 0; i < row.queue.size(); ++i) {
    // The first person stands at the head, and each later one a further kQueueStep towards
    // negative x, so the third is two steps behind.
    const glm::vec2 at = kQueueHead - glm::vec2(kQueueStep * static_cast<float>(i), 0);
    Object& person = BuildCivilian(world, &people, fmt::format("Person {}", i + 1), row.queue[i],
                                   static_cast<int>(i * 3 + 1), OnGround(at), 90, materials);
    person.tag = "Ai";
    // A separate marker keeps the place in line, since the person walks away from it.
    Object& start = world.CreateObject(fmt::format("QueueSpot {}", i + 1), &spots);
    start.transform.SetPosition(OnGround(at));
    auto& ai = person.AddComponent<AiControl>();
    ai.startPoint = start;
    ai.endPoint = exam;
    ai.moveSpeed = 1.6f;
    // The two flags are never both set, and any other health leaves both false.
    ai.IsInfected = row.queue[i] == Health::Infected;
    ai.HalfInfected = row.queue[i] == Health::HalfInfected;
    ai.InteractionRange = 1.2f;
    ai.Currenthealth = 20;
    // A figure without this part just adds nothing to the list, but a part that is found must have
    // a MeshRenderer, because the result is dereferenced.
    if (auto* face = person.FindChild("Figure/Body/Torso/Head/Face"))
      ai.Body.push_back(*face->GetComponent<MeshRenderer>());
    if (auto* chest = person.FindChild("Figure/Body/Torso/Chest"))
      ai.Cloth.push_back(*chest->GetComponent<MeshRenderer>());
    ai.InfectedMaterial = materials.infected;
    ai.SafeMaterial = materials.safe;
    ai.RandomClothmaterial = materials.clothes;
    // Added in queue order, so level.Ais and cast.people share their indices.
    level.Ais.push_back(ai);
    cast.people.push_back(person);
  }

  // The soldier at the barrier, and the escort he sends with each person.
  if (!row.queue.empty()) {
    // Registered first because the soldier refers to the escort by its template name. A level
    // without a queue gets neither the soldier nor these templates.
    RegisterEscorts(world, place.props);
    Object& soldier = BuildSoldier(world, &people, "Soldier", 1, OnGround({-27.6f, -31.4f}), 200, place.props);
    auto& ai = soldier.AddComponent<SoldierAi>();
    ai.Assistent = "Escort";
    ai.KillPath = PathOf(world, spots, "KillPath", place.killPath);
    ai.SavePath = PathOf(world, spots, "SavePath", place.savePath);
    level.CurrentSoldier = ai;
    // The soldiers who take over at either end of the paths.
    world.templates.Add("KillSoldier", [material = place.props](Object& root) {
      BuildSoldier(root.GetWorld(), &root, "Soldier", 4, OnGround({kBunker.x + 1.6f, kBunker.y + 3.4f}), 200, material);
    });
    world.templates.Add("SafeSoldier", [material = place.props](Object& root) {
      BuildSoldier(root.GetWorld(), &root, "Soldier", 5, OnGround(kSafeCamp + glm::vec2(2.2f, -2)), 230, material);
    });
    // The hub receives template names, so neither of these soldiers exists until something creates
    // one.
    hub.killsoldier = "KillSoldier";
    hub.safesolder = "SafeSoldier";
  }
  BuildSoldier(world, &people, "Guard", 2, OnGround({-21.5f, -28.1f}), 200, place.props);

  // The wounded lie on the cots; bandaging one counts a healed person.
  const glm::vec2 cots[] = {{-3.2f, 0.5f}, {0, 0.5f}, {3.2f, 0.5f}, {-1.6f, 4.4f}, {1.6f, 4.4f}};
  Ref<LevelHandler> handler = level;
  // Stops at the shorter of the two lists: with five cots, a sixth wounded person in the row is
  // not built.
  for (size_t i = 0; i < row.wounded.size() && i < std::size(cots); ++i) {
    Object& p = BuildCivilian(world, &people, fmt::format("Wounded {}", i + 1), row.wounded[i],
                              static_cast<int>(i * 5 + 2), OnGround(kHospital + cots[i], 0.48f), 0, materials);
    // On the back, face up, the head on the cot's pillow at its -z end.
    p.transform.SetEulerAngles({-90, 0, 0});
    // The figure's origin is at the feet, so once it lies with its head towards -z the feet must
    // move 0.85 towards +z for the body to rest along the cot.
    p.transform.SetPosition(OnGround(kHospital + cots[i] + glm::vec2(0, 0.85f), 0.58f));
    auto& use = p.AddComponent<kits::Interactable>();
    use.interactionText = "Bandage";
    use.interactionDistance = 3.6f;  // measured to the feet: reach the chest from the cot's side
    // The callback needs its own component in order to switch it off, and it does so before
    // counting, so one person cannot be counted twice.
    Ref<kits::Interactable> self = use;
    use.onInteract.AddListener([handler, self](Object&) {
      if (!handler || !self) return;
      self->SetEnabled(false);  // each is treated once
      handler->UpdateSurvivor();
    });
    cast.wounded.push_back(p);
  }

  // The dead: walking toward the checkpoint in the first level, held until released.
  Object& group = world.CreateObject("Zombies");
  // Created in every level, but only the zombies of level index 0 receive it as a target.
  Object& goal = world.CreateObject("ZombieGoal", &spots);
  goal.transform.SetPosition(OnGround(kPost));
  for (size_t i = 0; i < row.zombies.size(); ++i) {
    const glm::vec3& z = row.zombies[i];
    // The row packs a zombie into one vector: x and y are its place on the ground, and z is not a
    // height but a separate value passed after the position.
    Zombie dead = BuildZombie(world, &group, fmt::format("Zombie {}", i + 1), static_cast<int>(i), OnGround({z.x, z.y}),
                              z.z, place.props);
    auto& ai = dead.root->AddComponent<ZombieAi>();
    ai.HealthFiller = dead.healthFill;
    // The pace repeats every three zombies, 1.3, 1.4, 1.5, then 1.3 again, so a group does not
    // move in lockstep.
    ai.walkSpeed = 1.3f + 0.1f * static_cast<float>(i % 3);
    ai.stopDistance = 1.1f;
    if (index == 0) ai.Target = goal;
    level.Zombies.push_back(ai);
    cast.zombies.push_back(dead.root);
  }
  // Switched off as a whole once all zombies are in it; the handler gets the group and can release
  // them with one call.
  group.SetActive(false);
  level.Zombiesobj = group;
  level.Zombiefollow = index == 4;
  level.BandageSound = world.resources.Get<AudioClip>("Heal");
  level.boxopen = world.resources.Get<AudioClip>("DoorOpen");
  return cast;
}

// Sets up the three weapons the player can hold and stores them in hub.pf, which must already be
// set. The two effect templates are shared by all three guns and registered once per world.
void BuildHeldGuns(World& world, GameManager& hub, const player::PlayerRig& rig) {
  if (!world.templates.Has("BloodFx"))
    world.templates.Add("BloodFx", [](Object& o) {
      o.AddComponent<MeshRenderer>().castShadows = false;
      auto& spray = o.AddComponent<ParticleSystem>();
      spray.looping = false;
      spray.duration = 0.2f;
      // With no steady rate, the burst at time 0 is the only source of particles, so each creation
      // gives a single splash.
      spray.rateOverTime = 0;
      spray.bursts = {{0, 22, 1, 0.05f}};
      spray.startLifetime = {0.3f, 0.7f};
      spray.startSpeed = {1, 3.5f};
      spray.startSize = {0.04f, 0.1f};
      spray.gravityModifier = 1;
      spray.startColor = {Rgb(0x8a0a06), Rgb(0x5a0604)};
    });
  if (!world.templates.Has("BulletLine"))
    world.templates.Add("BulletLine", [](Object& o) {
      o.AddComponent<MeshRenderer>().castShadows = false;
      auto& line = o.AddComponent<LineRenderer>();
      line.startWidth = 0.02f;
      line.endWidth = 0.01f;
      line.startColor = Rgb(0xfff0b0, 0.9f);
      line.endColor = Rgb(0xffc060, 0.3f);
      line.blend = Material::Blend::Additive;
    });
  LevelGuns guns = BuildLevelGuns(world, *rig.head, rig.camera->Owner());
  // Gives a weapon its control, effects and sound. Only damage, rate, clip and the pistol flag
  // differ; the model must supply the "MuzzlePos" child with "Muzzle" under it, since both are
  // looked up by path.
  auto fit = [&](const Ref<Object>& object, float damage, float rate, const char* loop, bool pistol) -> GunControl& {
    auto& gun = object->AddComponent<GunControl>();
    gun.mainCam = rig.camera;
    gun.MuzzlePos = object->FindChild("MuzzlePos");
    gun.MuzzlePrefab = object->FindChild("MuzzlePos/Muzzle");
    gun.BloodFx = "BloodFx";
    gun.bulletLinePrefab = "BulletLine";
    gun.BulletDmg = damage;
    gun.fireRate = rate;
    gun.IsPistol = pistol;
    auto& source = object->AddComponent<AudioSource>();
    source.clip = world.resources.Get<AudioClip>(loop);
    // The two automatic guns loop their clip, while the pistol plays it once for each start. None
    // of them sounds on its own when the object wakes.
    source.loop = !pistol;
    source.playOnAwake = false;
    source.volume = 0.9f;
    gun.ShootSound = source;
    gun.Sound = world.resources.Get<AudioClip>("GunShot");
    return gun;
  };
  hub.pf->gun = fit(guns.gun, 10, 0.2f, "GunShot", false);
  GunControl& aqm = fit(guns.aqm, 8, 0.1f, "GunShot", false);
  // One turn takes 0.25 seconds, four a second, and linear easing avoids a slowdown where one turn
  // meets the next. It does not start by itself when enabled; the gun gets the barrel through
  // MachineguntoRotate.
  auto& spin = guns.aqmBarrel->AddComponent<TweenAnimation>();
  spin.kind = TweenAnimation::Kind::Spin;
  spin.to = {0, 0, 360};
  spin.duration = 0.25f;
  spin.loops = -1;
  spin.ease = Ease::Linear;
  spin.playOnEnable = false;
  aqm.MachineguntoRotate = guns.aqmBarrel;
  hub.pf->AQM = aqm;
  hub.pf->Pistol = fit(guns.pistol, 15, 0.35f, "GunShot", true);
}

// Prepares the desk check: hand positions, thermometer, scanner and the points the tutorial looks
// at. It needs hub.pf, the desk in the place, and the objects BuildCast has made.
void BuildExamination(World& world, GameManager& hub, LevelHandler& level, const OutbreakWorld& place,
                      const player::PlayerRig& rig, int index) {
  // Where the tools go in hand, and where the thermometer points at the person.
  Object& eye = rig.camera->Owner();
  // The anchors are children of the camera with local positions, so a tool placed on one keeps its
  // place in view as the player looks around.
  auto anchor = [&](const char* name, glm::vec3 at, glm::vec3 euler) {
    Object& o = world.CreateObject(name, &eye);
    o.transform.SetLocalPosition(at);
    o.transform.SetLocalEulerAngles(euler);
    return Ref<Object>(o);
  };
  hub.pf->ScannerPos =
      anchor("ScannerPos", {0.19f, -0.25f, 0.5f}, {-60, 0, 0});  // low on the right, clear of the buttons
  hub.pf->ThermoMeterPos = anchor("ThermoMeterPos", {0.22f, -0.24f, 0.45f}, {0, 0, 0});
  hub.pf->CheckingTempPos = anchor("CheckingTempPos", {0.05f, -0.1f, 1.2f}, {-8, 0, 0});

  DeskTools tools = BuildDeskTools(world, *place.desk, place.props);
  // Dereferenced without a check, so BuildCast must have run in this world.
  Object& spots = *world.Find("Spots");
  // Records a tool's pose on the desk as a separate object, because the tool itself moves into the
  // hand. It has to be called while the tool still lies in place.
  auto rest = [&](const Ref<Object>& tool) {
    Object& o = world.CreateObject(tool->Name() + "Place", &spots);
    o.transform.SetPositionAndRotation(tool->transform.Position(), tool->transform.Rotation());
    return Ref<Object>(o);
  };
  auto& meter = tools.thermometer->AddComponent<ThermaMeter>();
  // The thermometer model must have a "Screen" child with a MeshRenderer, as neither lookup is
  // checked.
  meter.Meter = *tools.thermometer->FindChild("Screen")->GetComponent<MeshRenderer>();
  auto& beep = tools.thermometer->AddComponent<AudioSource>();
  beep.clip = world.resources.Get<AudioClip>("Typing");
  // Loops, so it sounds until something stops it; the scanner's source below is not set to loop.
  beep.loop = true;
  beep.playOnAwake = false;
  meter.BeepSound = beep;
  meter.Finished = world.resources.Get<AudioClip>("Buy");
  meter.ScannImg = tools.thermometer->FindChild("ScannImg");
  meter.OrigPos = rest(tools.thermometer);
  OfferToHand(*tools.thermometer, level, "Take thermometer");
  auto& scanner = tools.scanner->AddComponent<ClothScaner>();
  scanner.Render = tools.scanner->FindChild("Render");
  scanner.OrigPos = rest(tools.scanner);
  auto& hum = tools.scanner->AddComponent<AudioSource>();
  hum.clip = world.resources.Get<AudioClip>("PickUp");
  hum.playOnAwake = false;
  OfferToHand(*tools.scanner, level, "Take scanner");
  auto& beam = tools.scanner->AddComponent<ScanBeam>();
  beam.scanner = scanner;
  beam.eye = rig.camera;
  level.Meter = tools.thermometer;
  level.Scanner = tools.scanner;
  // In the tutorial the tools cannot be aimed at until the sergeant offers them.
  if (index == 1)
    for (const Ref<Object>& tool : {tools.thermometer, tools.scanner})
      if (auto* body = tool->GetComponent<BoxCollider>()) body->SetEnabled(false);

  // The tutorial's look targets: the person at the desk, each tool, the person again.
  for (const glm::vec3& at : {OnGround(kExamSpot, 1.5f), tools.thermometer->transform.Position(),
                              tools.scanner->transform.Position(), OnGround(kExamSpot, 1.5f)}) {
    // All four share a name, so the order in LookAts is what tells them apart: 0 and 3 are the
    // person, 1 the thermometer and 2 the scanner. The tool points are fixed at the desk and do
    // not follow a tool into the hand.
    Object& o = world.CreateObject("LookAt", &spots);
    o.transform.SetPosition(at);
    level.LookAts.push_back(o);
  }
  hub.Infection = world.resources.Get<AudioClip>("Win");
}

// The rack's weapons go through the same MoveObjectInHand call as the desk tools; the handler
// receives the object and has to tell from it what was taken.
void BuildRack(World& world, LevelHandler& level, const OutbreakWorld& place, glm::vec2 at) {
  GunRack rack = BuildGunRack(world, *place.root, at, place.props);
  OfferToHand(*rack.gun, level, "Take rifle");
  OfferToHand(*rack.aqm, level, "Machine gun (ad)");
  OfferToHand(*rack.pistol, level, "Pistol (ad)");
}

// Builds two cars, the one the player drives and a parked double at the depot, and gives the hub
// the camera, controls and controller of the first.
void BuildLevelCar(World& world, GameManager& hub, LevelHandler& level, int index) {
  const glm::vec2 at = CarSpot(index);
  vehicle::Car car = vehicle::BuildCar(world, 0, OnGround(at, 0.1f), 90);
  Object& body = car.controller->Owner();
  body.tag = "Player";  // the zones know the driven car as the player
  // The driver, seen through the windows while the player drives.
  models::HumanLook look;
  look.rest = "Sit";
  look.shirt = Rgb(0x5b6340);
  look.seed = 61;
  // A child of the car's body, so he travels with it. He starts hidden, and CarPlayer holds the
  // reference to him.
  Object& driver = models::BuildHuman(world, &body, "Driver", look, std::make_shared<Material>());
  driver.transform.SetLocalPosition({-0.38f, 0.42f, -0.1f});
  driver.SetActive(false);
  body.AddComponent<CarPlayer>().Player = driver;
  level.CurrentCar = car.controller;

  // The pause button keeps a Ref to the hub and checks it, so a press after the hub has gone does
  // nothing.
  const vehicle::CarView view = vehicle::BuildCarView(world, car.controller, [self = Ref<GameManager>(hub)] {
    if (self) self->PauseClick();
  });
  hub.Carcam = view.camera;
  hub.RCCUi = view.controls;
  hub.PlayerCar = car.controller;
  vehicle::AddCollisionSound(world, hub, car.controller);

  // The car left in the depot's yard once the drive is done.
  vehicle::Car dummy = vehicle::BuildCar(world, 0, OnGround(kDepot + glm::vec2(-3, -1), 0.1f), 20);
  dummy.controller->Owner().SetName("DummyCar");
  dummy.controller->Owner().SetActive(false);
  level.DummyCar = dummy.controller->Owner();
}

void BuildZones(World& world, GameManager& hub, LevelHandler& level, const OutbreakWorld& place, const LevelRow& row,
                int index) {
  (void)hub;
  (void)level;
  Object& zones = world.CreateObject("Zones");
  // Makes a box trigger standing on the ground and returns its ObjectTrigger with no purpose set;
  // each caller sets the one flag that decides what entering it means.
  auto zone = [&](const char* name, glm::vec2 xz, glm::vec3 size, float yaw = 0) -> ObjectTrigger& {
    Object& o = world.CreateObject(name, &zones);
    o.transform.SetPosition(OnGround(xz));
    o.transform.SetEulerAngles({0, yaw, 0});
    AddZone(o, size);
    return o.AddComponent<ObjectTrigger>();
  };
  if (row.car) {
    // Lies beside the car, not around it: centred 2.2 away in z and 2.5 deep, it covers 0.95 to
    // 3.45 from the car's spot.
    zone("GetInCar", CarSpot(index) + glm::vec2(0, 2.2f), {5, 2.5f, 2.5f}).GetIncar = true;
    zone("OutOfCar", kDepot + glm::vec2(-3, -1), {7, 3, 7}).OutOfCar = true;
    zone("DepotDoor", kDepot + glm::vec2(-2.5f, 6.6f), {3.5f, 2.5f, 1.5f}).Objective = true;
  }
  // Only 2 deep along x but 16 wide across the road, so walking around it is hard.
  if (index == 4) zone("TownEdge", {20, kRoadZ}, {2, 3, 16}).Objective = true;
  if (index == 0) {
    // The taped line: a zombie that reaches it breaks through.
    Object& line = world.CreateObject("Line", &*place.redZone);
    line.transform.SetPosition(OnGround({-15, kRoadZ}));
    AddZone(line, {1.5f, 2.5f, 12});
    line.AddComponent<ObjectTrigger>().IsLose = true;
  }
  if (!row.queue.empty()) {
    // At the end of the kill path: the execution the person is led to.
    Object& yard = world.CreateObject("Execution", &zones);
    // Uses the last point of the path the soldier's KillPath markers are made from, so the two
    // stay together. The path must not be empty when the level has a queue.
    yard.transform.SetPosition(place.killPath.back());
    auto& sphere = yard.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    // Centred 0.9 up with a radius of 0.6, the sphere covers 0.3 to 1.5 above the path's end,
    // about the height of a body.
    sphere.radius = 0.6f;
    sphere.center = {0, 0.9f, 0};
    yard.AddComponent<AchivementChecker>();
  }
}

}  // namespace ember::checkpoint
