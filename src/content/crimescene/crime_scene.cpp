// The crime-scene mode's "GamePlay": the town, the case's place, the car, the
// player with the investigation tools, and the case's controller wired to them.
//
// What moves each objective step of a case on (Level's own table says what each step does):
//   1      the car (or the player) crosses the way-point over the road
//   2      the car (or the player) reaches the scene; out of the car, HUD and interaction back
//   3, 4   the zone in front of the door plays the look inside (one call, two steps)
//   5      the last print task done: each finished scan counts its print, then the tasks
//   6      every piece of evidence in the bag while at step 5 (bagged early counts then)
//   7      the last put-back place on the table filled
//   8      the end of the criminal's video
//   9      the call button
// Getting in or out of the car and the call button's own action move nothing.
#include "content/crimescene/crime_scene.h"

#include <fmt/format.h>

#include <cmath>

#include "content/ads/ads_content.h"
#include "content/checkpoint/cutscenes.h"
#include "content/checkpoint/props.h"
#include "content/crimescene/case_hud.h"
#include "content/crimescene/case_place.h"
#include "content/crimescene/crime_levels.h"
#include "content/crimescene/investigation_hud.h"
#include "content/crimescene/investigation_tools.h"
#include "content/crimescene/town.h"
#include "content/forest/sky.h"
#include "content/hud/hud_parts.h"
#include "content/models/human.h"
#include "content/models/shapes.h"
#include "content/player/level_player.h"
#include "content/player/player_rig.h"
#include "content/stage/stage.h"
#include "content/vehicle/car.h"
#include "content/vehicle/car_hud.h"
#include "content/widgets/widgets.h"
#include "engine/animation/timeline.h"
#include "engine/animation/video_player.h"
#include "engine/audio/speech.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/interaction_rules.h"
#include "game/gameplay/object_trigger.h"
#include "game/gameplay/typing_effect.h"
#include "game/levelmodes/car_player.h"
#include "game/levelmodes/crime_scene_level.h"
#include "game/levelmodes/demo_cutscene.h"
#include "game/levelmodes/level_choice.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/put_back_place.h"
#include "kits/vehicle/car_camera.h"
#include "kits/vehicle/vehicle_controller.h"

namespace ember::crimescene {
namespace {

constexpr int kHubStartOrder = -10;
constexpr float kNightVisionSeconds = 40;  // well past the 2.1 s of putting the goggles on

/// A zone that runs its action once, at its step, when the player or the
/// driven car is in it; the car is also looked for by its middle, so a fast
/// pass still counts.
class CaseZone : public Component {
 public:
  Ref<::Level> level;
  int atStep = 0;
  std::function<void()> action;
  void OnTriggerEnter(Collider& other) override {
    if (other.Owner().CompareTag("Player")) Count();
  }
  void Update() override {
    if (!level || !level->CurrentCar) return;
    const Object& car = level->CurrentCar->Owner();
    const Collider* box = GetComponent<Collider>();
    if (box && car.ActiveInHierarchy() && box->WorldBounds().Contains(car.transform.Position() + glm::vec3(0, 0.6f, 0)))
      Count();
  }

 private:
  void Count() {
    if (!level || level->ObjectiveCount != atStep || !action) return;
    action();
  }
};

/// The case's rules over time: shows each zone only at its step, and moves
/// the bagging step on once all the evidence is in the bag, however early it went in.
class CaseWatch : public Component {
 public:
  struct Gate {
    Ref<Object> object;
    int from, until;  // shown while from <= ObjectiveCount < until
  };
  Ref<::Level> level;
  Ref<kits::Inventory> bag;
  int bagStep = 5;
  std::vector<Gate> gates;
  /// Words for the objective panel at the steps the level itself says nothing.
  std::vector<std::pair<int, std::string>> notes;
  /// Objects the level shows and never hides again, put away from a step on.
  std::vector<std::pair<Ref<Object>, int>> retire;
  void Update() override {
    if (!level) return;
    GameManager* hub = GameManager::Instance.Get();
    for (const auto& [step, words] : notes)
      if (step == level->ObjectiveCount && told_ != step && hub && hub->PlayerUiCanvas &&
          hub->PlayerUiCanvas->ActiveInHierarchy()) {
        told_ = step;
        hub->ShowObjectiveePanalWithTxt(words);
      }
    if (level->ObjectiveCount == bagStep && bag && AllBagged()) level->ObjectiveCheck();
    for (auto& [object, from] : retire)
      if (object && level->ObjectiveCount >= from && object->ActiveSelf()) object->SetActive(false);
    for (Gate& g : gates) {
      const bool on = level->ObjectiveCount >= g.from && level->ObjectiveCount < g.until;
      if (g.object && g.object->ActiveSelf() != on) g.object->SetActive(on);
    }
  }

 private:
  bool AllBagged() const {
    for (const Ref<Object>& o : level->AllCollectables) {
      auto* item = o ? o->GetComponent<kits::InventoryItem>() : nullptr;
      if (!item || !bag->Contains(*item)) return false;
    }
    return true;
  }
  int told_ = -1;
};

/// Keeps its object beside the car, wherever the car was left. It moves only
/// when the car has: a zone moved on the spot would lose who stands in it.
class BesideCar : public Component {
 public:
  Ref<Object> car;
  glm::vec3 offset{0};  // in the car's own space
  void LateUpdate() override {
    if (!car) return;
    const glm::vec3 at = car->transform.TransformPoint(offset);
    if (glm::distance(at, Owner().transform.Position()) < 0.5f) return;
    Owner().transform.SetPosition(at);
    Owner().transform.SetRotation(car->transform.Rotation());
  }
};

/// Turns the laptop round to whoever watches as its film starts, so that the
/// film is seen from wherever at the table the last piece went down.
class TurnToWatcher : public Component {
 public:
  Ref<VideoPlayer> video;
  Ref<Object> screen;  // its forward is the way the picture faces
  void Update() override {
    if (done_ || !video || !screen) return;
    if (!turning_) {
      if (!video->IsPlaying()) return;
      const Camera* eye = Camera::Main(GetWorld());
      if (!eye) return;
      glm::vec3 face = screen->transform.Forward(), to = eye->GetTransform().Position() - Owner().transform.Position();
      face.y = to.y = 0;
      if (glm::dot(to, to) < 1e-4f || glm::dot(face, face) < 1e-4f) return;
      from_ = Owner().transform.EulerAngles().y;
      by_ = glm::degrees(std::atan2(to.x, to.z) - std::atan2(face.x, face.z));
      by_ = std::remainder(by_, 360.0f);
      turning_ = true;
    }
    spent_ += GetWorld().time.deltaTime;
    const float share = glm::smoothstep(0.0f, 1.0f, spent_ / kSeconds);
    Owner().transform.SetEulerAngles({0, from_ + by_ * share, 0});
    done_ = share >= 1;
  }

 private:
  static constexpr float kSeconds = 0.6f;
  bool turning_ = false, done_ = false;
  float from_ = 0, by_ = 0, spent_ = 0;
};

/// Out of the car: getting out gives nothing back by itself, so the player
/// comes back beside it with the HUD and the hands.
void LeaveCar(GameManager& hub, bool placeBeside) {
  hub.GetOutOfCar();
  if (placeBeside && hub.Player && hub.PlayerCar) {
    const Transform& car = hub.PlayerCar->GetTransform();
    hub.Player->transform.SetPosition(car.TransformPoint({2.2f, 0, 0}));
  }
  if (hub.Player) hub.Player->SetActive(true);
  if (hub.PlayerUiCanvas) hub.PlayerUiCanvas->SetActive(true);
  if (hub.InteeractionManager) hub.InteeractionManager->SetActive(true);
}

Ref<Object> Spot(World& world, Object& parent, const std::string& name, glm::vec3 at, float yaw) {
  Object& o = world.CreateObject(name, &parent);
  o.transform.SetPosition(at);
  o.transform.SetEulerAngles({0, yaw, 0});
  return o;
}

Object& Zone(World& world, Object& parent, const char* name, glm::vec2 xz, glm::vec3 size) {
  return stage::TriggerZone(world, parent, name, OnStreet(xz), size);
}

CaseZone& StepZone(World& world, Object& parent, const char* name, glm::vec2 xz, glm::vec3 size, ::Level& level,
                   int step, std::function<void()> action) {
  auto& zone = Zone(world, parent, name, xz, size).AddComponent<CaseZone>();
  zone.level = level;
  zone.atStep = step;
  zone.action = std::move(action);
  return zone;
}

/// A flat picture facing +z, `w` by `h` metres, seen from both sides.
MeshData Screen(float w, float h) {
  MeshData m;
  const glm::vec3 corners[] = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {-w / 2, h / 2, 0}};
  const glm::vec2 uvs[] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 4; ++i) {
      Vertex v;
      v.position = corners[i];
      v.normal = {0, 0, side ? -1.0f : 1.0f};
      v.uv = uvs[i];
      m.vertices.push_back(v);
    }
  m.indices = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6};
  return m;
}

/// The still of the one who did it, as the screen shows it after the film:
/// a hooded head and shoulders on the doorbell camera's grey, with a red frame.
std::shared_ptr<Texture> SuspectStill() {
  constexpr int w = 160, h = 100;
  auto picture = std::make_shared<Texture>(w, h, "SuspectStill");
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
      Color c = glm::mix(Rgb(0x39424a), Rgb(0x5d6870), v);
      const float head = std::hypot((u - 0.5f) * 1.6f, v - 0.62f);
      const float shoulders = std::hypot((u - 0.5f) * 0.9f, (v - 0.05f) * 1.3f);
      if (shoulders < 0.36f) c = Rgb(0x1d1f22);
      if (head < 0.2f) c = Rgb(0x202226);
      if (head < 0.13f && v < 0.66f) c = Rgb(0xb58468);  // the face under the hood
      if (head < 0.13f && std::abs(v - 0.62f) < 0.015f && std::abs(std::abs(u - 0.5f) - 0.035f) < 0.012f)
        c = Rgb(0x111111);
      if (x < 4 || y < 4 || x >= w - 4 || y >= h - 4) c = Rgb(0xd03030);
      picture->SetPixel(x, y, c);
    }
  picture->Apply();
  return picture;
}

/// The laptop's dark screen before the film.
std::shared_ptr<Texture> Standby() {
  auto picture = std::make_shared<Texture>(4, 4, "Standby");
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, Rgb(0x10161c));
  picture->Apply();
  return picture;
}

std::shared_ptr<Material> Unlit(const char* name) {
  auto m = std::make_shared<Material>();
  m->name = name;
  m->kind = Material::Kind::Unlit;
  m->castShadows = false;
  return m;
}

/// The doorbell camera's film: the one who did it walks up to a door at
/// night, staged far under the town where no one else sees it. It is drawn
/// flat, as the camera's own light shows it: no sun or lamp of the town reaches down there.
std::shared_ptr<VideoClip> DoorbellFilm(World& world) {
  const auto material = Unlit("FilmSet");
  const glm::vec3 o{0, StreetHeight() - 80, 0};
  Object& stageRoot = world.CreateObject("DoorbellFilm");
  stageRoot.transform.SetPosition(o);
  Object& set = world.CreateObject("Set", &stageRoot);
  Piece(world, set, "Ground", std::make_shared<Mesh>(models::Box({12, 0.1f, 12}, Rgb(0x4a4c4e)), "FilmGround"),
        material, o, 0);
  Piece(world, set, "Wall", std::make_shared<Mesh>(models::Box({8, 3, 0.2f}, Rgb(0xb9c4c9)), "FilmWall"), material,
        o + glm::vec3(0, 1.5f, 0.4f), 0);
  Piece(world, set, "Door", std::make_shared<Mesh>(models::Box({1.3f, 2.15f, 0.1f}, Rgb(0x7b2a22)), "FilmDoor"),
        material, o + glm::vec3(0, 1.08f, 0.28f), 0);
  Object& lamp = world.CreateObject("PorchLight", &set);
  lamp.transform.SetPosition(o + glm::vec3(0.9f, 2.4f, -0.3f));
  auto& light = lamp.AddComponent<Light>();
  light.type = Light::Type::Point;
  light.color = Rgb(0xfff0c0);
  light.intensity = 2;
  light.range = 9;

  Object& walker = BuildSuspect(world, &stageRoot, "Suspect", true, Unlit("FilmSuspect"));
  auto& stroll = walker.AddComponent<Stroll>();
  stroll.from = o + glm::vec3(-3.2f, 0.05f, -5.5f);
  stroll.to = o + glm::vec3(-0.2f, 0.05f, -0.9f);
  stroll.speed = 0.95f;
  walker.SetActive(false);

  Object& eye = world.CreateObject("DoorbellCamera", &stageRoot);
  eye.transform.SetPosition(o + glm::vec3(0.5f, 2.2f, 0.2f));
  eye.transform.SetEulerAngles(stage::LookAngles(eye.transform.Position(), o + glm::vec3(-1.2f, 1.0f, -3.2f)));
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 78;
  camera.farClip = 30;
  camera.depth = -10;  // drawn into its picture before the player's view
  camera.SetEnabled(false);

  auto& film = stageRoot.AddComponent<Timeline>();
  film.playOnAwake = false;
  film.duration = 7;
  film.Activation(walker, 0, 7, Timeline::PostPlayback::Inactive);

  auto clip = std::make_shared<VideoClip>();
  clip->name = "Doorbell";
  clip->timeline = film;
  clip->camera = camera;
  clip->size = {480, 300};
  return clip;
}

/// The arrest: the police car pulls up, an officer walks the one who did it to it.
Ref<Timeline> ArrestScene(World& world, const CasePlace& place) {
  Ref<Timeline> scene = checkpoint::CutScene(world, "LastScene", place.arrestShots);
  Object& root = scene->Owner();
  Object& cast = world.CreateObject("Arrest", &root);
  BuildPoliceCar(world, cast, OnStreet(place.arrestCar, 0.1f), -90);
  const glm::vec3 from = OnStreet(place.arrestCar + glm::vec2(4, 4.5f)),
                  to = OnStreet(place.arrestCar + glm::vec2(0.5f, 1.6f));
  Object& suspect = BuildSuspect(world, &cast, "Suspect", true);
  auto& a = suspect.AddComponent<Stroll>();
  a.from = from;
  a.to = to;
  a.speed = 0.9f;
  Object& officer = BuildOfficer(world, &cast, "Officer", true);
  auto& b = officer.AddComponent<Stroll>();
  b.from = from + glm::vec3(0.7f, 0, 0.5f);
  b.to = to + glm::vec3(0.7f, 0, 0.5f);
  b.speed = 0.9f;
  BuildOfficer(world, &cast, "Partner", false).transform.SetPosition(OnStreet(place.arrestCar + glm::vec2(-2, 1.6f)));
  return scene;
}

std::shared_ptr<AudioClip> Voice(World& world, const std::string& key, const std::string& text) {
  if (!world.resources.Has<AudioClip>(key))
    world.resources.Add<AudioClip>(key, [key, text] { return Speech::Say(key, text); });
  return world.resources.Get<AudioClip>(key);
}

std::shared_ptr<AudioClip> Clip(World& world, const char* name) {
  return world.resources.Has<AudioClip>(name) ? world.resources.Get<AudioClip>(name) : nullptr;
}

}  // namespace

void BuildCrimeSceneGamePlay(World& world) {
  const int index = LevelToPlay(world.Get<Prefs>().GetInt("CurrentLevel"), kLevelCount);
  const LevelRow& row = Level(index);
  ads::BuildAdsServices(world, true);
  RegisterMarker(world);

  Object& hubObject = world.CreateObject("GameManager");
  GameManager& hub = hubObject.AddComponent<GameManager>();
  hub.startOrder = kHubStartOrder;
  hub.Typer = hubObject.AddComponent<TypingEffect>();
  Object& levelObject = world.CreateObject("Level");
  ::Level& level = levelObject.AddComponent<::Level>();
  level.Levelno = index + 1;
  Ref<::Level> lv = level;
  Ref<GameManager> g = hub;

  // Where each case's place stands, kept free of the street's own houses.
  const glm::vec3 clear[kLevelCount] = {{24, 13, 9}, {6, 12.5f, 10}, {40, 12, 16}};
  Town town = BuildTown(world, {clear[index]});
  hub.Env = town.root;
  hub.Carai = town.traffic;
  using Builder = CasePlace (*)(World&, Object&, const std::shared_ptr<Material>&);
  const Builder builders[kLevelCount] = {BuildAlderHouse, BuildJeweller, BuildMotel};
  const CasePlace place = builders[index](world, *town.root, town.props);
  forest::SetSkyTime(world, place.sky);
  const bool onFoot = level.Levelno != 1;  // levels 2 and 3: the car is parked, the table is outside

  // The player, beside the car, with the tools and the HUD.
  const player::PlayerRig rig = player::BuildLevelPlayer(world, hub, OnStreet(place.playerStart), place.playerStartYaw);
  hub.Player = rig.root;
  Object& canvas = *hub.PlayerUiCanvas;
  BuildInvestigationTools(world, rig);
  BuildInvestigationHud(world, hub);
  hub.TimeForNightVision = kNightVisionSeconds;
  hub.NVSound = Clip(world, "GogglesOn");
  hub.FSsound = Clip(world, "ScannerSweep");
  hub.Marker = kMarkerTemplate;

  // The evidence and the prints.
  Object& scene = world.CreateObject("Scene");
  std::vector<Ref<Object>> homes;
  Ref<InteractionRules> rules = rig.root->GetComponent<InteractionRules>();
  for (const CasePlace::Item& it : place.items) {
    Object& item = AddEvidence(world, scene, it.kind, it.at, it.yaw, it.slot, 0, town.props);
    item.SetActive(false);
    level.AllCollectables.push_back(item);
    homes.push_back(Spot(world, scene, std::string(EvidenceName(it.kind)) + "Spot", it.at, it.yaw));
    // "Take" does what the bag button does: evidence goes straight into the bag.
    item.GetComponent<kits::Interactable>()->onInteract.AddListener([rules](Object&) {
      if (rules) rules->PutInInventoryClick();
    });
    auto* dock = item.GetComponent<kits::InventoryItem>()->putBackPlace.Get();
    dock->onDocked.AddListener([lv](kits::InventoryItem&) {
      if (lv) lv->PutBacksCheck();
    });
  }
  level.CollectableTutorial = level.AllCollectables.front();
  level.TotalPutBacks = static_cast<int>(place.items.size());
  for (const CasePlace::Print& p : place.prints) {
    Object& print = AddPrint(world, scene, p.hand, p.at, p.yaw, town.props);
    level.AllScanAbles.push_back(print);
    (p.hand ? level.TotalHandCount : level.TotalFootCount) += 1;
  }
  level.TotalTasks = 2;
  BuildCaseHud(world, hub, level, rig);

  // Into the bag: the place it lay gets its numbered marker; the first one teaches.
  Ref<Object> tutorial = level.CollectableTutorial;
  rig.inventory->onStored.AddListener(
      [lv, g, tutorial, homes, items = level.AllCollectables](kits::InventoryItem& item) {
        if (!lv || !g) return;
        if (tutorial && &item.Owner() == tutorial.Get()) lv->TutorialPicked();
        for (size_t i = 0; i < items.size(); ++i)
          if (items[i].Get() == &item.Owner() && homes[i] && item.Owner().GetComponent<kits::InventoryItem>()) {
            if (homes[i]->ActiveSelf()) lv->SpawnMarker(*homes[i]);
            homes[i]->SetActive(false);  // one marker a piece, however often it goes in
          }
      });

  // The car at the west end, the camera that follows it and its controls.
  vehicle::Car car = vehicle::BuildCar(world, 0, OnStreet(place.carStart, 0.1f), 90);
  Object& body = car.controller->Owner();
  // Untagged: the car is known to the zones by where it is, and its own door zone does not see it.
  models::HumanLook driverLook;
  driverLook.rest = "Sit";
  driverLook.shirt = Rgb(0x6b5a45);
  driverLook.seed = 29;
  Object& driver = models::BuildHuman(world, &body, "Driver", driverLook, std::make_shared<Material>());
  driver.transform.SetLocalPosition({-0.38f, 0.42f, -0.1f});
  driver.SetActive(false);
  body.AddComponent<CarPlayer>().Player = driver;
  level.CurrentCar = car.controller;
  hub.PlayerCar = car.controller;
  const vehicle::CarView view = vehicle::BuildCarView(world, car.controller, [self = Ref<GameManager>(hub)] {
    if (self) self->PauseClick();
  });
  hub.Carcam = view.camera;
  hub.RCCUi = view.controls;
  vehicle::AddCollisionSound(world, hub, car.controller);
  if (onFoot) {
    level.CarPos = Spot(world, scene, "CarPos", OnStreet(place.parked, 0.1f), place.parkedYaw);
  } else {
    vehicle::Car parked = vehicle::BuildCar(world, 0, OnStreet(place.parked, 0.1f), place.parkedYaw);
    Object& parkedBody = parked.controller->Owner();
    parkedBody.SetName("DummyCar");
    if (auto* rb = parkedBody.GetComponent<Rigidbody>()) rb->isKinematic = true;
    parkedBody.SetActive(false);
    level.DummyCar = parkedBody;
  }

  ButtonWidget drive = AddButton(
      canvas, "Drive", Icon::Car, [g] { g->GetInCar(); }, Key::E);
  drive.root->SetName("DriveBtn");
  drive.root->GetComponent<UiRect>()->Anchor({0.5f, 1}, {0, -230}, {420, kButtonHeight});
  drive.root->SetActive(false);
  hub.DriveBtn = drive.root;

  // Where the player is put, and the arrows that lead on.
  Object& marks = world.CreateObject("PlayerPositions");
  level.PlayerPos = {Spot(world, marks, "Start", OnStreet(place.playerStart), place.playerStartYaw),
                     Spot(world, marks, "AtTheScene", OnStreet(place.standAt), place.standYaw),
                     Spot(world, marks, "AtTheTable", OnStreet(place.tableStand), 0)};
  Object& arrows = world.CreateObject("WayPoints");
  std::vector<glm::vec3> overItems;
  for (const CasePlace::Item& it : place.items) overItems.push_back(it.at + glm::vec3(0, 0.6f, 0));
  level.WayPoints = {
      stage::GuideArrows(world, arrows, "WayPoint 0", {OnStreet({place.firstMarkX, street::kEastLane}, 3.2f)}),
      stage::GuideArrows(world, arrows, "WayPoint 1", {OnStreet(place.arrival, 3.2f)}),
      stage::GuideArrows(world, arrows, "WayPoint 2", {OnStreet(place.door, 2.9f)}),
      stage::GuideArrows(world, arrows, "WayPoint 3", overItems),
      stage::GuideArrows(world, arrows, "WayPoint 4", {place.table}),
  };
  if (onFoot) level.WayPoints.push_back(stage::GuideArrows(world, arrows, "WayPoint 5", {place.table}));
  // Over a knife or a phone, or the table the player stands at, the street's arrows would fill the view.
  for (size_t near = 3; near < level.WayPoints.size(); ++near)
    for (Object* arrow : level.WayPoints[near]->Children()) arrow->transform.SetLocalScale(glm::vec3(0.45f));
  // A piece in the bag needs its arrow no more: its marker shows where it lay.
  rig.inventory->onStored.AddListener(
      [over = level.WayPoints[3], items = level.AllCollectables](kits::InventoryItem& item) {
        for (size_t i = 0; i < items.size(); ++i)
          if (items[i].Get() == &item.Owner() && over)
            if (Object* arrow = over->Child(i)) arrow->SetActive(false);
      });

  // The zones, each there only at its step.
  Object& zones = world.CreateObject("Zones");
  // The car's door side, which goes where the car goes.
  Object& getIn = Zone(world, zones, "GetInCar", place.carStart + glm::vec2(0, -2.2f), {2.5f, 2.5f, 5});
  getIn.AddComponent<ObjectTrigger>().GetIncar = true;
  auto& side = getIn.AddComponent<BesideCar>();
  side.car = body;
  side.offset = {2.2f, 0, 0};
  // Out of the car on the way, to walk or to get back in.
  ButtonWidget out = AddIconButton(
      *view.controls, Icon::Exit, [g] { LeaveCar(*g, true); }, Key::X);
  out.root->SetName("GetOutBtn");
  out.root->GetComponent<UiRect>()->Anchor({0, 0}, {110, 170}, {120, 120});
  // The way-point and the scene's zones reach over the whole town from north to
  // south, so no way round them, by road or on foot, leaves the case behind.
  const float across = 400;
  CaseZone& onTheWay = StepZone(world, zones, "OnTheWay", {place.firstMarkX, 0}, {2.5f, 3, across}, level, 0,
                                [lv] { lv->ObjectiveCheck(); });
  CaseZone& arrival = StepZone(world, zones, "Arrival", place.arrival, {5, 3, across}, level, 1, [lv, g] {
    const bool driving = g->RCCUi && g->RCCUi->ActiveSelf();
    lv->ObjectiveCheck();
    if (driving) LeaveCar(*g, false);  // the step has put the player at the scene
    // The car is done with: its zone goes, and the button it may have offered with it.
    if (g->DriveBtn) g->DriveBtn->SetActive(false);
  });
  CaseZone& door =
      StepZone(world, zones, "FrontDoor", place.door, {2.6f, 2.5f, 1.6f}, level, 2, [lv] { lv->PlayCutscene(0); });
  auto& watch = levelObject.AddComponent<CaseWatch>();
  watch.level = level;
  watch.bag = rig.inventory;
  watch.bagStep = 5;
  watch.notes = {{0, row.drive}, {2, row.door}};
  watch.gates = {{getIn, 0, 2}, {onTheWay.Owner(), 0, 1}, {arrival.Owner(), 0, 2}, {door.Owner(), 2, 3}};
  if (onFoot) {
    // Levels 2 and 3: the evidence goes out to the table, where the case takes the player.
    CaseZone& table = StepZone(world, zones, "EvidenceTable", place.tableStand, {3.5f, 2.5f, 2.5f}, level, 6,
                               [lv] { lv->ObjectiveCheck(); });
    watch.gates.push_back({table.Owner(), 6, 7});
  }

  // The look inside: the door swings open and the prints show.
  Ref<Timeline> inside = checkpoint::CutScene(world, "LookInside", place.doorShots);
  inside->Activation(place.doorClosed, 0, 1.2f, Timeline::PostPlayback::Inactive);
  inside->Activation(place.doorOpen, 1.2f, 100, Timeline::PostPlayback::Active);
  for (const Ref<Object>& print : level.AllScanAbles) inside->Activation(print, 3, 100, Timeline::PostPlayback::Active);
  level.Scenes = {inside};

  // The drive in: over the street to the car.
  const glm::vec3 carAt = OnStreet(place.carStart);
  hub.StartScene = checkpoint::CutScene(world, "StartScene",
                                        {{0, carAt + glm::vec3(60, 14, 18), carAt + glm::vec3(40, 0, 8)},
                                         {4, carAt + glm::vec3(24, 7, 10), carAt + glm::vec3(6, 0, 0)},
                                         {7, carAt + glm::vec3(4, 2.2f, -6), carAt + glm::vec3(0, 0.8f, 0)}});

  // The laptop's film, the still that follows and the forced look at them.
  auto film = DoorbellFilm(world);
  const auto screenMesh = std::make_shared<Mesh>(Screen(0.32f, 0.2f), "LaptopScreen");
  // The film plays on one face over the laptop's screen; the still is another in the same place.
  auto face = [&](const char* name, const char* look, std::shared_ptr<Texture> texture) -> MeshRenderer& {
    Object& o = world.CreateObject(name, &scene);
    o.transform.SetPosition(place.screen);
    o.transform.SetEulerAngles({-12, place.screenYaw, 0});
    auto& shown = o.AddComponent<MeshRenderer>();
    shown.mesh = screenMesh;
    shown.material = Unlit(look);
    shown.material->texture = std::move(texture);
    return shown;
  };
  MeshRenderer& picture = face("VideoScreen", "LaptopScreen", Standby());
  Object& screen = picture.Owner();
  Object& still = face("CriminalImage", "SuspectStill", SuspectStill()).Owner();
  still.SetActive(false);
  Object& player = world.CreateObject("Laptop", &scene);
  auto& video = player.AddComponent<VideoPlayer>();
  video.targetRenderer = picture;
  const int filmStep = onFoot ? 8 : 7;
  watch.retire.push_back({level.WayPoints.back(), filmStep});  // the table's arrow, once all is laid out
  video.loopPointReached.AddListener([lv, filmStep] {
    if (lv && lv->ObjectiveCount == filmStep) lv->ObjectiveCheck();
  });
  level.ScanninngVideo = film;
  level.videoPlayer = video;
  level.VideoPlayer = screen;
  level.CriminalImage = still;
  level.VideoSound = Clip(world, "FilmStart");
  level.cutscenForCriminal = AddForcedLook(world, scene, "WatchTheFilm", place.screen).Owner();
  // The laptop, its picture and the still turn together about the laptop's middle.
  const float back = glm::radians(place.screenYaw);
  Object& turn = world.CreateObject("LaptopTurn", &scene);
  turn.transform.SetPosition(place.screen - glm::vec3(std::sin(back), 0, std::cos(back)) * 0.145f -
                             glm::vec3(0, 0.14f, 0));
  for (MeshRenderer* piece : world.FindObjectsOfType<MeshRenderer>(true))
    if (piece->Owner().Name() == "Laptop" &&
        glm::distance(piece->Owner().transform.Position(), turn.transform.Position()) < 0.3f)
      piece->Owner().SetParent(&turn);
  screen.SetParent(&turn);
  still.SetParent(&turn);
  auto& turner = turn.AddComponent<TurnToWatcher>();
  turner.video = video;
  turner.screen = screen;

  if (onFoot) {
    Object& hint = hud::AddNoticeBox(canvas, "TutorialTexts",
                                     "Take each piece out of the bag and put it on its outline", Icon::Backpack);
    hint.SetActive(false);
    level.TutorialTexts = hint;
  }
  level.LastScene = ArrestScene(world, place);
  // The street is closed for the arrest: the traffic stops coming.
  level.LastScene->Owner().AddComponent<stage::WhenShown>().action = [g] {
    if (g && g->Carai) g->Carai->SetActive(false);
  };
  for (const char* o : row.objectives) level.ObjectiveTexts.push_back(o);
  level.TasksVoices = {
      Voice(world, fmt::format("Case {}.0", index + 1), row.arrival),
      Voice(world, fmt::format("Case {}.1", index + 1), "Good work. Now lay it all out on the table.")};

  // The case's end.
  player::BuildWonPanel(world, hub, "Case closed", "Next case", row.reward);
  canvas.SetActive(false);  // the case's start shows it once the drive in is over
  hub.Levels.clear();
  for (int i = 0; i < kLevelCount; ++i) hub.Levels.push_back(town.root);  // only the count is read
}

}  // namespace ember::crimescene
