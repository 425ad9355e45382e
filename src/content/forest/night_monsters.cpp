#include "content/forest/night_monsters.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

#include "content/forest/plan.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/layers.h"
#include "engine/core/portable_math.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/object_trigger.h"
#include "game/gameplay/player_data.h"
#include "game/world/horror_ai.h"

namespace ember::forest {
namespace {

/// What sets each monster apart: its kind of rules, its pace, its voices.
struct MonsterRow {
  const char* name;
  MonsterKind kind;
  HorrorAI::AIType type;
  float walk, run, reach;
  float height, radius;  // of its body's capsule
  const char *start, *approach, *breath;
};

constexpr MonsterRow kMonsters[] = {
    {kDeerMonster, MonsterKind::Deer, HorrorAI::AIType::Deer, 2, 4, 2, 3.0f, 0.45f, "DeerBellow", "MonsterApproach",
     "DeerBreathLoop"},
    {kOwlMonster, MonsterKind::Owl, HorrorAI::AIType::Wolf, 3, 6, 1.5f, 2.3f, 0.5f, "OwlScreech", "OwlApproach",
     "OwlBreathLoop"},
};

void SetLayer(Object& o, int layer) {
  o.layer = layer;
  for (Object* child : o.Children()) SetLayer(*child, layer);
}

AudioSource& AddVoice(Object& o, std::shared_ptr<AudioClip> clip, float minDistance, float maxDistance) {
  auto& source = o.AddComponent<AudioSource>();
  source.clip = std::move(clip);
  source.spatialBlend = 1;
  source.minDistance = minDistance;
  source.maxDistance = maxDistance;
  source.playOnAwake = false;
  return source;
}

void BuildMonster(Object& o, const MonsterRow& row) {
  World& world = o.GetWorld();
  BuildMonsterBody(o, row.kind);
  SetLayer(o, Layers::Creature);
  auto& body = o.AddComponent<CapsuleCollider>();
  body.height = row.height;
  body.radius = row.radius;
  body.center = {0, row.height / 2, 0};
  auto& animator = o.AddComponent<Animator>();
  animator.controller = LookOf(row.kind).controller;
  // Heard first: a bellow or screech when it arrives, its breath from 40 m off.
  AudioSource& voice = AddVoice(o, world.resources.Get<AudioClip>(row.approach), 4, 55);
  Object& breath = world.CreateObject("Breath", &o);
  AudioSource& breathing = AddVoice(breath, world.resources.Get<AudioClip>(row.breath), 3, 40);
  breathing.loop = true;
  breathing.playOnAwake = true;
  breathing.volume = 0.9f;

  auto& ai = o.AddComponent<HorrorAI>();
  ai.aiType = row.type;
  ai.walkSpeed = row.walk;
  ai.runSpeed = row.run;
  ai.attackRange = row.reach;
  ai.detectionRange = kMonsterDetection;
  ai.animator = animator;
  ai.ad = voice;
  ai.StartSound = world.resources.Get<AudioClip>(row.start);
  ai.AttackSound = world.resources.Get<AudioClip>("MonsterBite");
  // The ray down passes through bodies and what can be picked up: only ground holds it.
  ai.groundMask = 1u << Layers::Creature | 1u << Layers::Player | 1u << Layers::IgnoreRaycast |
                  1u << Layers::Interactable | 1u << Layers::Hand;
}

// --- the reveals ------------------------------------------------------------

/// While a reveal plays it is night at the edge of the woods, whatever the hour:
/// the clock's light is turned down after it has set it for the frame.
class RevealGloom : public Component {
 public:
  void LateUpdate() override {
    auto& settings = GetWorld().Get<RenderSettings>();
    settings.ambientColor = Rgb(0x1a2238);
    settings.fogColor = Rgb(0x0e1524);
    settings.fogStart = 3;
    settings.fogEnd = 34;
    if (settings.skybox) settings.skybox->SetFloat("day", 0);
    if (Light* sun = settings.sun.Get()) sun->intensity = 0;
    if (Light* moon = settings.moon.Get()) moon->intensity = glm::max(moon->intensity, 0.35f);
  }
};

/// Where each reveal stands: up one of the paths, so that the camera looks in
/// along it from the clearing's edge.
struct RevealRow {
  MonsterKind kind;
  const char* name;
  int path;
  float along;       // share of the way between the path's points 1 and 2
  float headHeight;  // metres, standing
  float screamAt;    // seconds into the scene
  const char* scream;
};

constexpr RevealRow kReveals[] = {
    {MonsterKind::Deer, "Monster1Scene", 1, 0.45f, 2.95f, 2.9f, "DeerBellow"},
    {MonsterKind::Owl, "Monster2Scene", 2, 0.5f, 2.05f, 2.8f, "OwlScreech"},
};
constexpr float kRevealSeconds = 7.5f;

glm::quat Looking(const glm::vec3& from, const glm::vec3& to) {
  return glm::quatLookAtLH(glm::normalize(to - from), glm::vec3(0, 1, 0));
}

/// The camera's path, in the scene's space (the monster at the origin facing +z):
/// a slow push in from the clearing, a jolt at the scream, and the face close up.
std::shared_ptr<AnimationClip> CameraMove(const RevealRow& row) {
  auto clip = std::make_shared<AnimationClip>(fmt::format("{}Camera", row.name), kRevealSeconds, false);
  const float h = row.headHeight;
  struct Key {
    float t;
    glm::vec3 at, look;
  };
  const Key keys[] = {
      {0, {2.2f, 1.3f, 10.5f}, {0, 1.0f, 0}},
      {row.screamAt - 0.2f, {1.2f, 1.5f, 7.0f}, {0, h * 0.8f, 0}},
      {row.screamAt + 0.05f, {1.3f, 1.4f, 6.8f}, {0.1f, h * 0.85f, 0}},
      {row.screamAt + 0.2f, {1.05f, 1.55f, 6.7f}, {-0.1f, h * 0.8f, 0}},
      {row.screamAt + 1.6f, {0.45f, h - 0.55f, 3.6f}, {0, h - 0.05f, 0}},
      {kRevealSeconds, {0.3f, h - 0.6f, 2.9f}, {0, h + 0.1f, 0}},
  };
  clip->Smooth("Camera");
  for (const Key& k : keys) {
    clip->Position("Camera", k.t, k.at);
    clip->Rotation("Camera", k.t, Looking(k.at, k.look));
  }
  return clip;
}

Object& BuildReveal(World& world, const RevealRow& row) {
  const ForestPlan& plan = DefaultPlan();
  const Path& path = plan.paths[row.path];
  const glm::vec2 xz = glm::mix(path.points[1], path.points[2], row.along);
  Object& scene = world.CreateObject(row.name);
  scene.transform.SetPosition({xz.x, plan.GroundHeight(xz.x, xz.y), xz.y});
  // Facing back down the path, toward the camp.
  scene.transform.SetEulerAngles({0, glm::degrees(portable::Atan2(-xz.x, -xz.y)), 0});

  Object& monster = world.CreateObject("Monster", &scene);
  BuildMonsterBody(monster, row.kind);
  Object& rim = world.CreateObject("RimLight", &scene);  // cold light from behind, so the outline reads
  rim.transform.SetLocalPosition({-1.5f, row.headHeight + 1.2f, -2.5f});
  auto& light = rim.AddComponent<Light>();
  light.color = Rgb(0x8fb0ff);
  light.intensity = 3.5f;
  light.range = 9;
  Object& fill = world.CreateObject("FillLight", &scene);  // a little moonlight on its front
  fill.transform.SetLocalPosition({2.5f, row.headHeight + 2, 5});
  auto& moon = fill.AddComponent<Light>();
  moon.color = Rgb(0x6f86b8);
  moon.intensity = 1.2f;
  moon.range = 12;

  Object& eye = world.CreateObject("Camera", &scene);
  eye.tag = "MainCamera";  // the view while the player is switched off
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 48;
  camera.depth = 5;
  camera.farClip = 90;
  eye.AddComponent<AudioListener>();
  auto& breath = eye.AddComponent<AudioSource>();
  breath.clip = world.resources.Get<AudioClip>(row.kind == MonsterKind::Deer ? "DeerBreathLoop" : "OwlBreathLoop");
  breath.loop = true;
  breath.volume = 0.7f;
  auto& voice = eye.AddComponent<AudioSource>();
  voice.playOnAwake = false;
  scene.AddComponent<RevealGloom>();

  auto& timeline = scene.AddComponent<Timeline>();
  timeline.duration = kRevealSeconds;
  timeline.wrapMode = Timeline::WrapMode::Hold;
  timeline.Animation(scene, CameraMove(row));
  timeline.Animation(monster, LookOf(row.kind).reveal);
  auto scream = world.resources.Get<AudioClip>(row.scream);
  Ref<AudioSource> screamer = voice;
  timeline.Marker(row.screamAt, [screamer, scream] { screamer->PlayOneShot(scream, 1.6f); });
  scene.SetActive(false);
  return scene;
}

// --- the woods at night -----------------------------------------------------

/// The torch's beam as a zone: any monster it sweeps over is stunned and flees.
void AddBeamZone(playerData& hands) {
  Object* beam = hands.HandWithFlashLight ? hands.HandWithFlashLight->FindChild("Pivot/Lamp/Beam") : nullptr;
  if (!beam) throw ResourceError("the torch has no 'Pivot/Lamp/Beam' to carry its light zone");
  Object& zone = beam->GetWorld().CreateObject("LightZone", beam);
  zone.layer = Layers::IgnoreRaycast;
  auto& reach = zone.AddComponent<CapsuleCollider>();
  reach.isTrigger = true;
  reach.direction = 2;
  reach.radius = 2.2f;
  reach.height = 18;
  reach.center = {0, 0, 9};
  zone.AddComponent<ObjectTrigger>().LightTrigger = true;
}

/// Where a colony of bats waits in the branches over a path.
struct BatRow {
  int path;
  float along;  // between the path's points 2 and 3
};
constexpr BatRow kBats[] = {{0, 0.6f}, {1, 0.3f}, {2, 0.6f}};

void BuildBats(World& world) {
  const ForestPlan& plan = DefaultPlan();
  Object& all = world.CreateObject("Bats");
  for (const BatRow& row : kBats) {
    const Path& path = plan.paths[row.path];
    const glm::vec2 xz = glm::mix(path.points[2], path.points[3], row.along);
    Object& zone = world.CreateObject("BatZone", &all);
    zone.transform.SetPosition({xz.x, plan.GroundHeight(xz.x, xz.y), xz.y});
    auto& box = zone.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {5, 4, 5};
    box.center = {0, 2, 0};
    Object& colony = world.CreateObject("Colony", &zone);
    colony.transform.SetLocalPosition({0, 5.5f, 0});
    colony.transform.SetLocalEulerAngles({-70, 0, 0});
    auto& bats = colony.AddComponent<ParticleSystem>();
    bats.playOnAwake = false;
    bats.duration = 2;
    bats.startLifetime = {2.5f, 3.5f};
    bats.startSpeed = {4, 7};
    bats.startSize = {0.32f, 0.48f};
    bats.angularVelocity = {-900, 900};  // flapping, seen edge-on and flat by turns
    bats.startColor = {Rgb(0x0c0b0d), Rgb(0x231c1c)};
    bats.gravityModifier = -0.05f;
    bats.rateOverTime = 22;
    bats.bursts = {{0, 14}};
    bats.shape = ParticleSystem::Shape::Cone;
    bats.angle = 55;
    bats.radius = 1.8f;
    bats.look = ParticleSystem::Look::Triangle;
    bats.blend = Material::Blend::Transparent;
    auto& trigger = zone.AddComponent<ObjectTrigger>();
    trigger.IsBat = true;
    trigger.batparticle = bats;
    trigger.batsound = world.resources.Get<AudioClip>("BatFlutter");
  }
}

}  // namespace

void RegisterNightMonsters(World& world) {
  for (const MonsterRow& row : kMonsters) world.templates.Add(row.name, [&row](Object& o) { BuildMonster(o, row); });
}

Object& BuildRevealScene(World& world, MonsterKind kind) {
  for (const RevealRow& row : kReveals)
    if (row.kind == kind) return BuildReveal(world, row);
  throw ResourceError("no reveal for this monster");
}

void BuildNightMonsters(World& world, GameManager& hub, playerData& hands) {
  RegisterNightMonsters(world);
  hub.Monster1Scene = BuildRevealScene(world, MonsterKind::Deer).GetComponent<Timeline>();
  hub.Monster2Scene = BuildRevealScene(world, MonsterKind::Owl).GetComponent<Timeline>();
  AddBeamZone(hands);
  BuildBats(world);
}

}  // namespace ember::forest
