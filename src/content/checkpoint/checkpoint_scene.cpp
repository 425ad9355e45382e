#include "content/checkpoint/checkpoint_scene.h"

#include <fmt/format.h>

#include "content/ads/ads_content.h"
#include "content/checkpoint/level_hud.h"
#include "content/checkpoint/levels.h"
#include "content/checkpoint/outbreak_plan.h"
#include "content/checkpoint/people.h"
#include "content/checkpoint/places.h"
#include "content/checkpoint/props.h"
#include "content/checkpoint/tools.h"
#include "content/hud/hud.h"
#include "content/hud/hud_parts.h"
#include "content/player/player_rig.h"
#include "content/stage/stage.h"
#include "content/vehicle/car.h"
#include "content/vehicle/car_hud.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/speech.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/typing_effect.h"
#include "kits/vehicle/car_camera.h"

namespace ember::checkpoint {
namespace {

using namespace place;
constexpr float kEye = 1.62f;

/// The level in play: "CurrentLevel" as the menu wrote it, -1 for the last.
int LevelInPlay(World& world) {
  const int stored = world.Get<Prefs>().GetInt("CurrentLevel");
  if (stored < 0) return kLevelCount - 1;
  return std::clamp(stored, 0, kLevelCount - 1);
}

Ref<Object> Arrow(World& world, Object& parent, glm::vec2 xz, const std::shared_ptr<Mesh>& mesh,
                  const std::shared_ptr<Material>& material, int index) {
  Object& arrow = world.CreateObject(fmt::format("Arrow {}", index), &parent);
  arrow.transform.SetLocalPosition(OnGround(xz, 2.6f));
  auto& r = arrow.AddComponent<MeshRenderer>();
  r.mesh = mesh;
  r.material = material;
  arrow.AddComponent<stage::ArrowBob>();
  arrow.SetActive(false);
  return arrow;
}

/// A cut-scene: a flight of the camera through `shots`, hidden until shown.
Ref<Timeline> CutScene(World& world, const std::string& name, const std::vector<stage::Shot>& shots) {
  Object& scene = world.CreateObject(name);
  Object& rig = stage::AddCutsceneCamera(world, scene, name + "Camera");
  auto& timeline = scene.AddComponent<Timeline>();
  timeline.duration = shots.back().time;
  timeline.Animation(rig, stage::CameraFlight(name, shots));
  scene.SetActive(false);
  return timeline;
}

/// Where the level's car waits: on the road past the barrier, or below the hospital's track.
glm::vec2 CarSpot(int level) { return level == 3 ? glm::vec2(-17, kRoadZ + 1.8f) : glm::vec2(9, kRoadZ + 1.8f); }

glm::vec3 Eye(glm::vec2 xz, float height) { return OnGround(xz, height); }

/// The opening of the first level: the fall of the town, more than a minute
/// long, from the hills over the depot down the road to the checkpoint.
std::vector<stage::Shot> OpeningShots() {
  return {
      {0, Eye({96, -10}, 22), Eye({60, -34}, 0)},
      {12, Eye({70, -16}, 14), Eye({48, -34}, 1)},
      {24, Eye({56, -40}, 5), Eye({40, -34}, 1.5f)},
      {36, Eye({40, -30}, 3), Eye({24, -36}, 1.5f)},
      {48, Eye({22, -42}, 6), Eye({2, -34}, 1)},
      {60, Eye({4, -24}, 12), Eye({-10, -34}, 0)},
      {72, Eye({-10, -44}, 6), Eye({-26, -34}, 1.5f)},
      {80, Eye(kPost + glm::vec2(0, -2.5f), kEye + 1.2f), Eye({0, kRoadZ}, 1.4f)},
      {84, Eye(kPost + glm::vec2(0, -2.5f), kEye), Eye({10, kRoadZ}, kEye)},
  };
}

/// The end of a level: the camera rises from where the player is and looks back over the place.
std::vector<stage::Shot> EndShots(const LevelRow& row) {
  const glm::vec2 from = row.car ? row.after : row.start;
  return {
      {0, Eye(from, kEye), Eye(from + glm::vec2(0, 6), 1)},
      {3, Eye(from + glm::vec2(-6, -8), 6), Eye(from, 1)},
      {6, Eye(from + glm::vec2(-14, -4), 14), Eye(from, 0)},
  };
}

/// The drive's intro: over the car and down the road to the town.
std::vector<stage::Shot> CarIntroShots(glm::vec2 car) {
  return {
      {0, Eye(car + glm::vec2(-6, 4), 3), Eye(car, 1)},
      {5, Eye(car + glm::vec2(4, 6), 4), Eye(car + glm::vec2(10, 0), 1)},
      {10, Eye({30, -26}, 8), Eye({50, kRoadZ}, 1)},
      {14, Eye(car + glm::vec2(-5, 0), 2.4f), Eye(car + glm::vec2(6, 0), 1)},
  };
}

/// The line of people at the checkpoint, from the head of the queue back.
void BuildQueue(World& world, Object& group, const LevelRow& row, const PeopleMaterials& materials) {
  for (size_t i = 0; i < row.queue.size(); ++i) {
    const glm::vec2 at = kQueueHead - glm::vec2(kQueueStep * static_cast<float>(i), 0);
    BuildCivilian(world, &group, fmt::format("Person {}", i + 1), row.queue[i], static_cast<int>(i * 3 + 1),
                  OnGround(at), 90, materials);
  }
}

void BuildWounded(World& world, Object& group, const LevelRow& row, const PeopleMaterials& materials) {
  // One a cot of the hospital, lying as they were brought in.
  const glm::vec2 cots[] = {{-3.2f, 0.5f}, {0, 0.5f}, {3.2f, 0.5f}, {-1.6f, 4.4f}, {1.6f, 4.4f}};
  for (size_t i = 0; i < row.wounded.size() && i < std::size(cots); ++i) {
    Object& p = BuildCivilian(world, &group, fmt::format("Wounded {}", i + 1), row.wounded[i],
                              static_cast<int>(i * 5 + 2), OnGround(kHospital + cots[i], 0.48f), 0, materials);
    // On the back, face up, the head on the cot's pillow at its -z end.
    p.transform.SetEulerAngles({-90, 0, 0});
    p.transform.SetPosition(OnGround(kHospital + cots[i] + glm::vec2(0, 0.85f), 0.58f));
  }
}

}  // namespace

void RegisterCheckpointSounds(World& world) {
  for (int l = 0; l < kLevelCount; ++l) {
    const LevelRow& row = Level(l);
    for (size_t k = 0; k < row.talks.size(); ++k) {
      const std::string key = fmt::format("Talk {}.{}", l + 1, k);
      if (world.resources.Has<AudioClip>(key)) continue;
      const std::string text = row.talks[k].line;
      world.resources.Add<AudioClip>(key, [key, text] { return Speech::Say(key, text); });
    }
  }
}

void BuildCheckpointGamePlay(World& world) {
  const int level = LevelInPlay(world);
  const LevelRow& row = Level(level);
  ads::BuildAdsServices(world, true);

  Object& hubObject = world.CreateObject("GameManager");
  GameManager& hub = hubObject.AddComponent<GameManager>();
  hub.startOrder = -10;
  hub.Typer = hubObject.AddComponent<TypingEffect>();

  OutbreakWorld place = BuildOutbreakWorld(world);
  hub.Env = place.root;
  const player::PlayerRig rig = player::BuildPlayerRig(world, OnGround(row.start), row.startYaw);
  hub.Playerpos = rig.root;
  player::BuildPlayHud(world, rig);
  Object& canvas = *world.Find("PlayerUiCanvas");
  hub.PlayerUiCanvas = canvas;
  hud::BuildObjectivePanel(canvas, hub);
  Object& panels = world.CreateObject("PanelsCanvas");
  Canvas& top = AddScreenCanvas(panels, 10);
  hud::BuildPausePanel(top, hub);
  hud::BuildLetterbox(world, hub);
  ads::BuildAdLoadingPanel(world, hub);
  LevelHud h = BuildLevelHud(world, hub, level);

  // The people of the level.
  const PeopleMaterials people = MakePeopleMaterials(place.props);
  Object& cast = world.CreateObject("People");
  BuildQueue(world, cast, row, people);
  BuildWounded(world, cast, row, people);
  if (!row.queue.empty()) {
    BuildSoldier(world, &cast, "Soldier", 1, OnGround({-27.6f, -31.4f}), 200, place.props);
    BuildSoldier(world, &cast, "Guard", 2, OnGround({-21.5f, -30.4f}), 160, place.props);
  } else {
    BuildSoldier(world, &cast, "Guard", 2, OnGround({-21.5f, -28.1f}), 200, place.props);
  }
  place.bunker->SetActive(!row.queue.empty());
  Object& zombies = world.CreateObject("Zombies");
  for (size_t i = 0; i < row.zombies.size(); ++i) {
    const glm::vec3& z = row.zombies[i];
    BuildZombie(world, &zombies, fmt::format("Zombie {}", i + 1), static_cast<int>(i), OnGround({z.x, z.y}), z.z,
                place.props);
  }
  zombies.SetActive(false);

  // What lies on the desk and the rack.
  if (!row.queue.empty()) BuildDeskTools(world, *place.desk, place.props);
  if (row.guns || level == 0)
    BuildGunRack(world, *place.root, level == 0 ? kPost + glm::vec2(2.2f, 1) : row.start + glm::vec2(2.5f, 1.5f),
                 place.props);
  LevelGuns guns = BuildLevelGuns(world, *rig.camera->Owner().Parent(), rig.camera->Owner());
  (void)guns;

  // The car, its camera and its controls.
  if (row.car) {
    const glm::vec2 at = CarSpot(level);
    vehicle::Car car = vehicle::BuildCar(world, 0, OnGround(at, 0.1f), 90);
    car.controller->Owner().tag = "Player";
    Object& eye = world.CreateObject("CarCamera");
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 58;
    camera.farClip = 140;
    auto& follow = eye.AddComponent<kits::CarCamera>();
    follow.target = car.controller;
    eye.SetActive(false);
    Object& controls = vehicle::BuildCarHud(world, car.controller, follow);
    controls.SetActive(false);
    hub.PlayerCar = car.controller;
    hub.Carcam = follow;
    hub.RCCUi = controls;
    // The car left behind in the depot's yard once the drive is done.
    vehicle::Car dummy = vehicle::BuildCar(world, 0, OnGround(kDepot + glm::vec2(-3, -1), 0.1f), 20);
    dummy.controller->Owner().SetName("DummyCar");
    dummy.controller->Owner().SetActive(false);
  }

  // Guide arrows and cut-scenes.
  auto arrowMesh = std::make_shared<Mesh>(stage::ArrowModel(), "GuideArrow");
  auto arrowMaterial = std::make_shared<Material>();
  arrowMaterial->name = "GuideArrow";
  arrowMaterial->kind = Material::Kind::Unlit;
  arrowMaterial->emission = Rgb(0x593a10);
  arrowMaterial->castShadows = false;
  Object& arrows = world.CreateObject("Arrows");
  for (size_t i = 0; i < row.arrows.size(); ++i)
    Arrow(world, arrows, row.arrows[i], arrowMesh, arrowMaterial, static_cast<int>(i));
  if (level == 0) hub.StartScene = CutScene(world, "StartScene", OpeningShots());
  if (row.car)
    CutScene(world, "LevelStartScene",
             CarIntroShots(level == 3 ? kBarrier + glm::vec2(5, 4.2f) : glm::vec2(8, kRoadZ + 4.5f)));
  CutScene(world, "LastScene", EndShots(row));

  hub.Levels.clear();
  for (int i = 0; i < kLevelCount; ++i) hub.Levels.push_back(place.root);  // only the count matters
  hub.LevelCompletePnl = h.won;
  hub.LevelFailePnl = h.failed;
  hub.DriveBtn = h.driveBtn;
  if (!h.talks.empty()) h.talks.front()->SetActive(true);
  h.coins->SetActive(true);
}

}  // namespace ember::checkpoint
