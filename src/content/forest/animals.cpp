#include "content/forest/animals.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <set>
#include <string>

#include "content/forest/animal_looks.h"
#include "content/forest/camp_use.h"
#include "content/forest/plan.h"
#include "content/models/animals.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/core/portable_math.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/pick_able.h"
#include "game/world/ai.h"
#include "game/world/creature_spawning.h"
#include "kits/firstperson/interactable.h"

namespace ember::forest {
namespace {

constexpr const char* kRabbit = "Rabbit";
constexpr const char* kWolf = "Wolf";
constexpr const char* kLurker = "WolfLurker";  // a wolf that leaves you be until you strike it
constexpr const char* kChicken = "Chicken";
constexpr const char* kMeat = "RawMeat";
constexpr const char* kScrap = "ScrapMetal";  // the camp's own scrap pick-up
constexpr const char* kDeerMonster = "DeerMonster";
constexpr const char* kOwlMonster = "OwlMonster";

/// How a kind of animal is put together besides its body.
struct AnimalInfo {
  const char* name;
  AIType kind;
  bool manualAgro;
  glm::vec3 box;  // the body, metres
  // Metres up to which the weapons strike it: the axe sweeps about a standing
  // player's hip, so a small animal's box reaches up to meet it.
  float strikeHeight;
  float barHeight;  // metres above the ground
  float barWidth;   // canvas units at 4 mm each
  float agentRadius, agentSpeed;
  const char* voice;  // a loop heard near it; empty for none
  float voiceVolume, voiceReach;
};
constexpr AnimalInfo kAnimals[] = {
    {kRabbit, AIType::Rabbit, false, {0.28f, 0.32f, 0.45f}, 1.0f, 0.55f, 90, 0.2f, 2.0f, "", 0, 0},
    {kChicken, AIType::Chicken, false, {0.26f, 0.45f, 0.36f}, 1.0f, 0.7f, 90, 0.2f, 1.5f, "ChickenCluckLoop", 0.7f, 14},
    // A wolf runs a little slower than a player, who can always get away to the fire.
    {kWolf, AIType::Wolf, false, {0.42f, 0.8f, 1.3f}, 1.2f, 1.25f, 150, 0.4f, 2.9f, "WolfGrowlLoop", 0.9f, 16},
    {kLurker, AIType::Wolf, true, {0.42f, 0.8f, 1.3f}, 1.2f, 1.25f, 150, 0.4f, 2.9f, "WolfGrowlLoop", 0.6f, 12},
};

/// Where the hens scratch about: just outside the fence, off to the gate's
/// left, in metres from the fire (bearing from the gate in degrees, radius).
constexpr glm::vec2 kHens[] = {{-38, 12.6f}, {-46, 13.4f}, {-55, 12.2f}, {-30, 13.8f}};

/// Takes the bar away once it has run empty: the animal is falling.
class HideWhenEmpty : public Component {
 public:
  Ref<Image> fill;
  void LateUpdate() override {
    if (fill && fill->fillAmount <= 0) Owner().SetActive(false);
  }
};

/// The bar over an animal: a dark plate with a red fill that faces the camera.
Ref<Image> AddHealthBar(Object& root, float height, float width) {
  Object& bar = AddBillboard(root, "HealthBar", {0, height, 0}, {width, 16}, 0.004f).Owner();
  UiRect& plate = AddBox(bar, "Plate").Stretch(0, 0, 0, 0);
  Image& back = plate.Owner().AddComponent<Image>();
  back.color = Rgb(0x141a26, 0.8f);
  back.cornerRadius = 8;
  UiRect& inner = AddBox(plate.Owner(), "Fill").Stretch(3, 3, 3, 3);
  Image& fill = inner.Owner().AddComponent<Image>();
  fill.color = Rgb(0xd8402e);
  fill.cornerRadius = 5;
  fill.fill = Image::Fill::Horizontal;
  fill.fillAmount = 1;
  bar.AddComponent<HideWhenEmpty>().fill = fill;
  return fill;
}

/// A short spray of dark drops that fall to the ground.
Ref<ParticleSystem> AddBlood(Object& root, float height) {
  Object& o = root.GetWorld().CreateObject("Blood", &root);
  o.transform.SetLocalPosition({0, height, 0});
  auto& blood = o.AddComponent<ParticleSystem>();
  blood.looping = false;
  blood.playOnAwake = false;
  blood.duration = 0.3f;
  blood.rateOverTime = 0;
  blood.bursts = {{0, 16, 1, 0.05f}};
  blood.startLifetime = {0.45f, 0.8f};
  blood.startSpeed = {1.2f, 2.6f};
  blood.startSize = {0.04f, 0.09f};
  blood.startColor = {Rgb(0x8c0f0f), Rgb(0x5a0606)};
  blood.gravityModifier = 1;
  blood.shape = ParticleSystem::Shape::Sphere;
  blood.radius = 0.08f;
  blood.look = ParticleSystem::Look::Triangle;
  blood.blend = Material::Blend::Transparent;
  blood.sizeOverLifetime = Curve{{0, 1}, {1, 0.5f}};
  blood.maxParticles = 40;
  return blood;
}

void AddVoice(Object& root, const AnimalInfo& a) {
  if (!*a.voice) return;
  World& world = root.GetWorld();
  auto& voice = root.AddComponent<AudioSource>();
  voice.clip = world.resources.Get<AudioClip>(a.voice);
  voice.loop = true;
  voice.playOnAwake = true;
  voice.volume = a.voiceVolume;
  voice.pitch = world.random.Range(0.88f, 1.12f);  // no two sound alike
  voice.spatialBlend = 1;
  voice.minDistance = 1.5f;
  voice.maxDistance = a.voiceReach;
}

void RegisterAnimal(World& world, const AnimalInfo& a) {
  world.templates.Add(a.name, [a](Object& root) {
    World& w = root.GetWorld();
    root.tag = "Enemy";  // what the axe strikes
    auto& box = root.AddComponent<BoxCollider>();
    box.size = {a.box.x, a.strikeHeight, a.box.z};
    box.center = {0, a.strikeHeight / 2, 0};
    auto& agent = root.AddComponent<NavAgent>();
    agent.radius = a.agentRadius;
    agent.height = a.box.y;
    agent.speed = a.agentSpeed;
    agent.acceleration = 10;
    agent.angularSpeed = 360;
    auto& ai = root.AddComponent<Ai>();
    ai.aiType = a.kind;
    ai.IsManualAgro = a.manualAgro;
    ai.animator = BuildAnimalBody(root, a.kind);
    ai.ObjToSpawn = {kMeat};
    ai.healthBarFill = AddHealthBar(root, a.barHeight, a.barWidth);
    ai.BloodFx = AddBlood(root, a.box.y * 0.6f);
    if (a.kind == AIType::Wolf) ai.AttackSound = w.resources.Get<AudioClip>("WolfSnarl");
    AddVoice(root, a);
  });
}

/// Lays the meat on the ground under where it was dropped. A falling body
/// would do the same, but the player standing over the kill can push one
/// down through the ground.
class LieOnGround : public Component {
 public:
  void Start() override {
    const glm::vec3 at = GetTransform().Position();
    if (auto hit = Physics::Raycast(GetWorld(), at + glm::vec3(0, 0.5f, 0), {0, -1, 0}, 6, 1u << Layers::Ground))
      GetTransform().SetPosition(hit->point);
  }
};

void RegisterMeat(World& world) {
  world.templates.Add(kMeat, [](Object& root) {
    World& w = root.GetWorld();
    Object& model = w.CreateObject("Model", &root);
    auto& renderer = model.AddComponent<MeshRenderer>();
    if (!w.resources.Has<Mesh>(kMeat)) w.resources.Put(kMeat, std::make_shared<Mesh>(models::RawMeatModel(), kMeat));
    renderer.mesh = w.resources.Get<Mesh>(kMeat);
    auto material = std::make_shared<Material>();
    material->name = kMeat;
    renderer.material = material;
    const Bounds b = renderer.mesh->LocalBounds();
    auto& box = root.AddComponent<BoxCollider>();
    box.size = b.Size();
    box.center = b.Center();
    root.AddComponent<LieOnGround>();
    root.AddComponent<kits::Interactable>().interactionText = "Pick up";
    AddPickAble(root).IsFlesh = true;
  });
}

/// Walks the spawner with the player: its centre is wherever the player is.
class FollowPlayer : public Component {
 public:
  Ref<Object> target;
  void LateUpdate() override {
    if (target) GetTransform().SetPosition(target->transform.Position());
  }
};

/// The walkable forest floor: the paths, the clearing and between the trees,
/// off the trunks and rocks and out of the lake. The lake is kept out by a fan
/// of thin slabs from its middle to the shore, stacked closer than an animal
/// is tall down to the deepest bed, that stands only while the mesh is built.
void BuildNavMesh(World& world) {
  const ForestPlan& plan = DefaultPlan();
  const glm::vec3 lake = plan.landmarks.lakeCenter;
  float bed = lake.y;
  for (float x = -20; x <= 20; x += 2)
    for (float z = -20; z <= 20; z += 2) bed = std::min(bed, plan.GroundHeight(lake.x + x, lake.z + z));
  Object& keepOut = world.CreateObject("LakeKeepOut");
  keepOut.transform.SetPosition(lake);
  constexpr int kSectors = 32;
  constexpr float kGap = 0.6f;  // metres between slabs, less than the agents' height
  for (int i = 0; i < kSectors; ++i) {
    const float a = glm::two_pi<float>() * (i + 0.5f) / kSectors;
    const float r = plan.ShoreRadius(a);
    for (float y = plan.landmarks.waterLevel + 0.5f; y > bed - kGap; y -= kGap) {
      Object& slab = world.CreateObject("Slab", &keepOut);
      slab.transform.SetPosition(lake + glm::vec3(portable::Sin(a) * r / 2, 0, portable::Cos(a) * r / 2));
      slab.transform.SetPosition({slab.transform.Position().x, y, slab.transform.Position().z});
      slab.transform.SetEulerAngles({0, glm::degrees(a), 0});
      slab.AddComponent<BoxCollider>().size = {glm::two_pi<float>() * r / kSectors + 0.6f, 0.1f, r};
    }
  }
  NavMeshSettings settings;
  settings.cellSize = 0.4f;
  settings.agentHeight = 0.8f;
  settings.agentRadius = 0.3f;
  settings.maxSlope = 40;
  const float reach = kPlayRadius + 2;
  const bool built = world.Get<Navigation>().Build(Bounds{{-reach, -20, -reach}, {reach, 40, reach}}, settings);
  world.Destroy(keepOut);
  if (!built) throw ResourceError("the forest floor gave no navigation mesh");
}

/// Builds each template once, switched off, and lets it go with the first
/// frame: the sounds its builder asks for are made now, at the scene's load,
/// and not when a copy first comes out in the middle of play.
void Prepare(World& world, const std::set<std::string>& templates) {
  const Random dice = world.random;  // a rehearsal takes nothing from the game's draws
  Object& holder = world.CreateObject("Prepared");
  holder.SetActive(false);
  for (const std::string& name : templates)
    if (!name.empty()) world.Instantiate(name, &holder);
  world.Destroy(holder);
  world.random = dice;
}

void SetUpSpawner(World& world, GameManager& hub) {
  CreatureSpawning& spawner = *hub.Spawner;
  spawner.Rabbits = {kRabbit};
  // One wolf in four hunts the player on sight; the others keep to
  // themselves until struck, so a walk to the lake is tense, not hopeless.
  spawner.Wolves = {kWolf, kLurker, kLurker, kLurker};
  spawner.MetalScraps = {kScrap};
  // A few scraps always lie within sight of the player: on a first play the
  // only way the woods fill with animals, since each pick-up or cull refills
  // them, and with the trees' ore the metal for every recipe in about a week.
  spawner.MaxMatelscraps = 3;
  if (world.templates.Has(kDeerMonster)) spawner.Monster1 = kDeerMonster;
  if (world.templates.Has(kOwlMonster)) spawner.Monster2 = kOwlMonster;
  auto& follow = spawner.Owner().AddComponent<FollowPlayer>();
  follow.target = hub.Playerpos;
  if (hub.Playerpos) spawner.GetTransform().SetPosition(hub.Playerpos->transform.Position());
  std::set<std::string> spawned{spawner.Monster1, spawner.Monster2, kMeat};
  for (const auto* kinds : {&spawner.Rabbits, &spawner.Wolves, &spawner.MetalScraps})
    spawned.insert(kinds->begin(), kinds->end());
  Prepare(world, spawned);
}

void PlaceHens(World& world) {
  const ForestPlan& plan = DefaultPlan();
  Object& flock = world.CreateObject("Hens");
  for (const glm::vec2& hen : kHens) {
    const float a = glm::radians(plan.landmarks.gateAngle + hen.x);
    const glm::vec2 at = portable::Bearing(a) * hen.y;
    Object& chicken = world.Instantiate(kChicken, &flock);
    chicken.transform.SetPosition({at.x, plan.GroundHeight(at.x, at.y), at.y});
    chicken.transform.SetEulerAngles({0, hen.x * 7, 0});
  }
}

}  // namespace

void RegisterAnimals(World& world) {
  for (const AnimalInfo& a : kAnimals) RegisterAnimal(world, a);
  RegisterMeat(world);
}

void BuildAnimals(World& world, GameManager& hub) {
  RegisterAnimals(world);
  hub.RabitHitSound = world.resources.Get<AudioClip>("RabbitHit");
  BuildNavMesh(world);
  SetUpSpawner(world, hub);
  PlaceHens(world);
}

}  // namespace ember::forest
