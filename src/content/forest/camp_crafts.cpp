#include "content/forest/camp_crafts.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <vector>

#include "content/forest/campfire_look.h"
#include "content/models/catalogue.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/core/portable_math.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/attacks_functions.h"
#include "game/gameplay/enemy_dmg.h"

namespace ember::forest {
namespace {

namespace pal = palette;

constexpr const char* kJaws = "Jaws";

std::shared_ptr<Mesh> Cached(World& world, const std::string& name, MeshData (*build)()) {
  const std::string key = "camp/" + name;
  if (!world.resources.Has<Mesh>(key))
    world.resources.Add<Mesh>(key, [name, build] { return std::make_shared<Mesh>(build(), name); });
  return world.resources.Get<Mesh>(key);
}

MeshRenderer& Draw(Object& o, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material = std::move(material);
  r.isStatic = true;  // shown and hidden by the game, never moved
  return r;
}

/// A low wooden frame on short legs, for the bedroll.
MeshData BedFrame() {
  models::Model m;
  for (float x : {-0.42f, 0.42f}) m.Add(models::Box({0.12f, 0.14f, 2.1f}, pal::kWood, 0.02f), {x, 0.28f, 0});
  for (float z : {-0.98f, 0.98f}) m.Add(models::Box({0.96f, 0.12f, 0.12f}, pal::kWoodLight, 0.02f), {0, 0.3f, z});
  for (float x : {-0.42f, 0.42f})
    for (float z : {-0.98f, 0.98f}) m.Add(models::Cylinder(0.06f, 0.05f, 0.24f, 6, pal::kBarkDark), {x, 0, z});
  for (int i = 0; i < 6; ++i)
    m.Add(models::Box({0.9f, 0.04f, 0.22f}, pal::kWoodCut, 0.01f), {0, 0.37f, -0.8f + 0.32f * i});
  m.Add(models::Box({0.86f, 0.5f, 0.1f}, pal::kWood, 0.02f), {0, 0.55f, -1.02f});  // headboard
  return m.Finish();
}

/// A sprung jaw trap: iron ring, teeth standing up, a plate and a chain stake.
MeshData JawTrap() {
  models::Model m;
  m.Add(models::Cylinder(0.36f, 0.36f, 0.03f, 12, pal::kIron), {0, 0, 0});
  m.Add(models::Cylinder(0.12f, 0.12f, 0.04f, 8, pal::kStoneDark), {0, 0.02f, 0});
  for (int i = 0; i < 12; ++i) {
    const float a = glm::two_pi<float>() * i / 12;
    m.Add(models::Cone(0.035f, 0.14f, 4, pal::kStoneLight),
          {0.33f * portable::Cos(a), 0.03f, 0.33f * portable::Sin(a)});
  }
  m.Add(models::Cylinder(0.03f, 0.01f, 0.3f, 4, pal::kIron), {0.5f, -0.12f, 0});
  for (int i = 0; i < 3; ++i) m.Add(models::Box({0.06f, 0.02f, 0.03f}, pal::kIron), {0.39f + 0.05f * i, 0.02f, 0});
  return m.Finish();
}

/// A padlock and a band of chain over the crafting table.
MeshData Padlock() {
  models::Model m;
  m.Add(models::Box({0.2f, 0.18f, 0.08f}, Rgb(0xb08a3a), 0.02f), {0, 0, 0});
  m.Add(models::Cylinder(0.075f, 0.075f, 0.1f, 10, pal::kStoneLight), {0, 0.09f, 0}, {0, 0, 0}, {1, 1, 0.3f});
  m.Add(models::Box({0.03f, 0.05f, 0.09f}, pal::kSoot), {0, -0.01f, 0});
  return m.Finish();
}

/// A chain in the table's own metres: across the front of the top, down over
/// both ends, and a short drop in the middle to the padlock at the front edge.
MeshData Chain() {
  const std::vector<std::vector<glm::vec3>> runs = {
      {{-0.84f, 0.5f, 0.3f}, {-0.84f, 0.93f, 0.3f}, {0.84f, 0.93f, 0.3f}, {0.84f, 0.5f, 0.3f}},
      {{0.075f, 0.93f, 0.34f}, {0.075f, 0.86f, 0.42f}},
  };
  models::Model m;
  int link = 0;
  for (const auto& run : runs)
    for (size_t i = 0; i + 1 < run.size(); ++i) {
      const glm::vec3 from = run[i], to = run[i + 1];
      const int links = std::max(1, static_cast<int>(glm::distance(from, to) / 0.085f));
      const glm::vec3 d = glm::normalize(to - from);
      for (int k = 0; k < links; ++k, ++link) {
        const glm::vec3 at = glm::mix(from, to, (k + 0.5f) / links);
        // Each link turns a quarter round its length from the last, as a chain's do.
        const glm::vec3 turn =
            std::abs(d.y) > 0.5f ? glm::vec3(0, link % 2 ? 90.0f : 0.0f, 90) : glm::vec3(link % 2 ? 90.0f : 0.0f, 0, 0);
        m.Add(models::Box({0.1f, 0.035f, 0.05f}, pal::kIron, 0.01f), at, turn);
      }
    }
  return m.Finish();
}

/// A torch on a post: a staff with a wrapped head.
MeshData TorchPost() {
  models::Model m;
  m.Add(models::Cylinder(0.06f, 0.045f, 1.6f, 6, pal::kBark), {0, 0, 0});
  m.Add(models::Cylinder(0.09f, 0.11f, 0.22f, 7, pal::kRope), {0, 1.5f, 0});
  m.Add(models::Cylinder(0.11f, 0.06f, 0.06f, 7, pal::kSoot), {0, 1.72f, 0});
  return m.Finish();
}

/// A low curtain of light at radius 1, bright at its foot and fading upward:
/// the edge of the fire's protection, scaled with the safe area, so that it
/// shows over the ground's rises and dips at every size.
MeshData EdgeCurtain() {
  MeshData band;
  constexpr int kSides = 96;
  for (int i = 0; i <= kSides; ++i) {
    const float a = glm::two_pi<float>() * i / kSides;
    const glm::vec3 d(portable::Sin(a), 0, portable::Cos(a));
    for (float y : {-0.03f, 0.045f}) {
      Vertex v;
      v.position = d + glm::vec3(0, y, 0);
      v.normal = -d;
      v.color = y < 0 ? glm::u8vec4(255) : glm::u8vec4(0, 0, 0, 255);  // additive: black adds nothing
      band.vertices.push_back(v);
    }
  }
  for (uint32_t i = 0; i < kSides; ++i) {
    const uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    band.indices.insert(band.indices.end(), {a, c, b, b, c, d, a, b, c, b, d, c});  // seen from both sides
  }
  return band;
}

/// Sharpened stakes leaning out from the fence, gaps left for the paths.
MeshData SpikeRing(const ForestPlan& plan) {
  models::Model m;
  const float r = plan.landmarks.fenceRadius + 0.9f;
  const int count = static_cast<int>(glm::two_pi<float>() * r / 1.1f);
  for (int i = 0; i < count; ++i) {
    const float a = glm::two_pi<float>() * i / count;
    const glm::vec2 at = r * portable::Bearing(a);
    if (plan.DistanceToPaths(at) < 1.8f) continue;
    const float yaw = glm::degrees(a);
    const float y = plan.GroundHeight(at.x, at.y) - plan.GroundHeight(0, 0);
    m.Add(models::Cylinder(0.07f, 0, 1.3f, 5, i % 2 ? pal::kWood : pal::kWoodLight), {at.x, y - 0.1f, at.y},
          {35, yaw, 0});
  }
  return m.Finish();
}

void AddTorchFlame(Object& torch) {
  World& world = torch.GetWorld();
  Object& flame = world.CreateObject("Flame", &torch);
  flame.transform.SetLocalPosition({0, 1.74f, 0});
  flame.transform.SetLocalEulerAngles({-90, 0, 0});
  auto& fire = flame.AddComponent<ParticleSystem>();
  fire.radius = 0.07f;
  fire.angle = 6;
  fire.rateOverTime = 22;
  fire.startLifetime = {0.3f, 0.5f};
  fire.startSpeed = {0.6f, 1.0f};
  fire.startSize = {0.14f, 0.2f};
  fire.look = ParticleSystem::Look::Triangle;
  fire.sizeOverLifetime = Curve{{0, 1}, {1, 0.15f}};
  fire.colorOverLifetime = Gradient{{0, Rgb(0xffe080)}, {0.4f, Rgb(0xff8a24)}, {1, Rgb(0x9a1e08, 0)}};
  fire.maxParticles = 24;
  Object& glow = world.CreateObject("Light", &torch);
  glow.transform.SetLocalPosition({0, 1.9f, 0});
  auto& light = glow.AddComponent<Light>();
  light.color = pal::kFireLight;
  light.intensity = 1.3f;
  light.range = 8;
}

glm::vec3 OnGround(const ForestPlan& plan, glm::vec2 at) { return {at.x, plan.GroundHeight(at.x, at.y), at.y}; }

void BuildSafeArea(Object& camp, const ForestMaterials& materials) {
  World& world = camp.GetWorld();
  Object& area = world.CreateObject("SafeArea", &camp);
  area.transform.SetLocalPosition({0, camp.FindChild("FirePit")->transform.LocalPosition().y, 0});
  area.transform.SetLocalScale(glm::vec3(0));  // no fire, no safety
  auto& sphere = area.AddComponent<SphereCollider>();
  sphere.radius = 1;
  sphere.isTrigger = true;
  auto edgeMaterial = std::make_shared<Material>();
  edgeMaterial->kind = Material::Kind::Unlit;
  edgeMaterial->blend = Material::Blend::Additive;
  edgeMaterial->color = Rgb(0xd0782c);
  edgeMaterial->castShadows = false;
  edgeMaterial->receiveFog = true;
  Object& edge = world.CreateObject("Edge", &area);
  MeshRenderer& band = Draw(edge, Cached(world, "SafeEdge", EdgeCurtain), edgeMaterial);
  band.castShadows = false;
  band.isStatic = false;  // grows with the fire
  (void)materials;
  Object& steps = world.CreateObject("SafeSteps", &camp);
  int i = 0;
  for (float r : kSafeRadii) {
    Object& step = world.CreateObject(fmt::format("Step {}", i++), &steps);
    step.transform.SetLocalScale(glm::vec3(r));
  }
}

/// The jaws spring shut on what steps in and open again; they bite only while closing.
std::shared_ptr<const AnimatorController> TrapController() {
  static const auto controller = [] {
    auto set = std::make_shared<AnimationClip>("Set", 1.0f, true);
    set->Scale(kJaws, 0, glm::vec3(1));
    auto snap = std::make_shared<AnimationClip>("Snap", 1.2f);
    const glm::vec3 shut(0.5f, 1.7f, 0.5f);
    snap->Scale(kJaws, 0, glm::vec3(1))
        .Scale(kJaws, 0.06f, shut)
        .Scale(kJaws, 0.8f, shut)
        .Scale(kJaws, 1.2f, glm::vec3(1));
    snap->Event(0.02f, "EnableCollider").Event(0.3f, "DisableCollider");
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Trap");
    c->AddState("Set", set).AddState("Snap", snap);
    c->AddTransition("Set", "Snap").When("Trap").Fade(0);
    c->AddTransition("Snap", "Set").ExitTime(1).Fade(0.05f);
    return c;
  }();
  return controller;
}

/// A trap that snaps at anything tagged "Enemy" stepping on it: its plate is a
/// trigger, and the jaws' bite volume deals the blade's damage while they close.
void ArmTrap(Object& trap, std::shared_ptr<Mesh> mesh, const ForestMaterials& materials) {
  World& world = trap.GetWorld();
  Object& jaws = world.CreateObject(kJaws, &trap);
  Draw(jaws, std::move(mesh), materials.solid).isStatic = false;  // the jaws move as they snap
  auto& plate = trap.AddComponent<BoxCollider>();
  plate.isTrigger = true;
  plate.size = {0.9f, 0.6f, 0.9f};
  plate.center = {0, 0.3f, 0};
  auto& bite = jaws.AddComponent<BoxCollider>();
  bite.isTrigger = true;
  bite.size = {0.8f, 0.5f, 0.8f};
  bite.center = {0, 0.25f, 0};
  jaws.AddComponent<EnemyDmg>();
  auto& animator = trap.AddComponent<Animator>();
  animator.controller = TrapController();
  auto& attacks = trap.AddComponent<AttacksFunctions>();
  attacks.IsTrap = true;
  attacks.CollidersToEnable.push_back(Ref<Collider>(bite));
  Ref<AttacksFunctions> snap(attacks);
  animator.BindEvent("EnableCollider", [snap] { snap->EnableCollider(); });
  animator.BindEvent("DisableCollider", [snap] { snap->DisableCollider(); });
}

}  // namespace

void BuildCampCrafts(Object& camp, const ForestPlan& plan, const ForestMaterials& materials) {
  World& world = camp.GetWorld();
  Object& anchors = *camp.FindChild("Anchors");
  BuildFireLook(*camp.FindChild("FirePit"), materials);
  BuildSafeArea(camp, materials);

  // A warm lamp over the camp for the nights.
  Object& night = world.CreateObject("NightLight", &camp);
  night.transform.SetLocalPosition(OnGround(plan, {0, 0}) + glm::vec3(0, 4.5f, 0));
  auto& lamp = night.AddComponent<Light>();
  lamp.color = pal::kLanternGlass;
  lamp.intensity = 0.9f;
  lamp.range = 20;
  night.SetActive(false);

  Object& bed = world.CreateObject("CraftedBed", &camp);
  const glm::vec3 bedAt = anchors.FindChild("Bed")->transform.LocalPosition();
  bed.transform.SetLocalPosition(bedAt + glm::vec3(2.2f, 0, -0.4f));
  bed.transform.SetLocalEulerAngles({0, 20, 0});
  Draw(bed, Cached(world, "BedFrame", BedFrame), materials.solid);
  Object& roll = world.CreateObject("Bedroll", &bed);
  roll.transform.SetLocalPosition({0, 0.39f, 0.05f});
  Draw(roll, models::ModelMesh(world, "Bedroll"), materials.solid);
  auto& bedBox = bed.AddComponent<BoxCollider>();
  bedBox.size = {1, 0.5f, 2.2f};
  bedBox.center = {0, 0.25f, 0};
  bed.SetActive(false);

  Object& spikes = world.CreateObject("SpikeFence", &camp);
  spikes.transform.SetLocalPosition(OnGround(plan, {0, 0}));
  Draw(spikes, std::make_shared<Mesh>(SpikeRing(plan), "SpikeFence"), materials.solid);
  spikes.SetActive(false);

  Object& traps = world.CreateObject("Traps", &camp);
  for (Object* spot : anchors.Children()) {
    if (spot->Name().rfind("TrapSpot", 0) != 0) continue;
    Object& trap = world.CreateObject(spot->Name(), &traps);
    trap.transform.SetLocalPosition(spot->transform.LocalPosition() + glm::vec3(0, 0.02f, 0));
    trap.transform.SetLocalEulerAngles({0, 37.0f * float(traps.Children().size()), 0});
    ArmTrap(trap, Cached(world, "JawTrap", JawTrap), materials);
  }
  traps.SetActive(false);

  // Chained and locked until the fire first burns full.
  Object& table = *camp.FindChild("CraftingTable");
  Object& lock = world.CreateObject("CraftingLock", &table);
  lock.transform.SetLocalScale(glm::vec3(1.5f));  // seen from across the camp
  lock.transform.SetLocalPosition({0, -0.45f, -0.17f});
  Object& chain = world.CreateObject("Chain", &lock);
  // Undoes the lock's scale and offset: the chain is laid out in the table's metres.
  chain.transform.SetLocalScale(glm::vec3(1 / 1.5f));
  chain.transform.SetLocalPosition(glm::vec3(0, 0.45f, 0.17f) / 1.5f);
  Draw(chain, Cached(world, "Chain", Chain), materials.solid);
  Object& padlock = world.CreateObject("Padlock", &lock);
  padlock.transform.SetLocalPosition({0.05f, 0.82f, 0.4f});
  Draw(padlock, Cached(world, "Padlock", Padlock), materials.solid);
  lock.SetActive(false);

  // Torches that each fire level lights: the gate first, then round the fence.
  Object& reveals = world.CreateObject("Reveals", &camp);
  const float gate = plan.landmarks.gateAngle, r = plan.landmarks.fenceRadius - 1.2f;
  const std::vector<std::vector<float>> bearings = {{gate - 14, gate + 14}, {gate + 100, gate - 100}, {gate + 180}};
  for (size_t level = 0; level < bearings.size(); ++level) {
    Object& group = world.CreateObject(fmt::format("Level {}", level + 2), &reveals);
    for (float b : bearings[level]) {
      const float a = glm::radians(b);
      Object& torch = world.CreateObject("Torch", &group);
      torch.transform.SetLocalPosition(OnGround(plan, r * portable::Bearing(a)));
      Draw(torch, Cached(world, "TorchPost", TorchPost), materials.solid);
      AddTorchFlame(torch);
    }
    group.SetActive(false);
  }
}

}  // namespace ember::forest
