#include "content/forest/survival_spots.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "content/forest/camp_use.h"
#include "content/forest/plan.h"
#include "content/models/catalogue.h"
#include "content/models/food_models.h"
#include "engine/core/portable_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/object_trigger.h"
#include "game/gameplay/pick_able.h"
#include "kits/firstperson/interactable.h"

namespace ember::forest {
namespace {

constexpr const char* kFish = "Fish";
constexpr const char* kApple = "Apple";
constexpr const char* kFallingApple = "ApplePickup";  // what a felled tree drops
constexpr float kCookRadius = 2.6f;                   // metres from the fire's middle where meat in hand cooks

/// Apple bushes: bearing in degrees from the gate and metres from the fire.
struct BushSpot {
  float bearing, radius;
};
constexpr BushSpot kBushes[] = {{55, 15.5f}, {120, 16.5f}, {-65, 15}, {-140, 17}, {175, 16},
                                {30, 27},    {-35, 33},    {95, 30},  {-100, 28}, {150, 36}};
constexpr int kApplesPerBush = 7;
constexpr float kBushScale = 1.25f;

/// The lake's corners, in degrees of bearing from its middle.
constexpr float kFishingCorners[] = {45, 135, 225, 315};
constexpr float kJettyLength = 3.2f;
constexpr float kCastDistance = 7;  // the hook lands this far out from where the player stands

std::shared_ptr<Material> Lit(const char* name) {
  auto material = std::make_shared<Material>();
  material->name = name;
  material->kind = Material::Kind::Lit;
  return material;
}

Object& AddModel(Object& parent, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  Object& o = parent.GetWorld().CreateObject(name, &parent);
  auto& renderer = o.AddComponent<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = std::move(material);
  return o;
}

/// An eatable pick-up: looked at and used, it is eaten on the spot. One that
/// falls (from a felled tree) settles where it lands.
void RegisterEatable(World& world, const char* name, MeshData (*model)(), bool falls = false) {
  auto mesh = std::make_shared<Mesh>(model(), name);
  auto material = Lit(name);
  world.templates.Add(name, [mesh, material, falls](Object& root) {
    AddModel(root, "Model", mesh, material);
    // A little larger than the food itself, so that it is easy to aim at.
    const Bounds b = mesh->LocalBounds();
    auto& collider = root.AddComponent<BoxCollider>();
    collider.size = b.Size() + glm::vec3(0.04f);
    collider.center = b.Center();
    if (falls) root.AddComponent<Rigidbody>().mass = 0.3f;
    root.AddComponent<kits::Interactable>().interactionText = "Eat";
    AddPickAble(root).IseatAble = true;
  });
}

glm::vec2 OnBearing(float degrees, float radius) {
  const float a = glm::radians(degrees);
  return radius * portable::Bearing(a);
}

/// Points on the outside of the bush's leaves, one in each of as many sectors
/// round it as there are apples, at a height where a hand would pick them.
std::vector<glm::vec3> FruitSpots(int turn) {
  const MeshData& bush = models::ModelData("Bush");
  const float top = bush.ComputeBounds().max.y;
  std::vector<glm::vec3> spots(kApplesPerBush, glm::vec3(0));
  std::vector<float> reach(kApplesPerBush, -1);
  for (const Vertex& v : bush.vertices) {
    const glm::vec3 p = v.position;
    if (p.y < 0.3f * top || p.y > 0.85f * top) continue;
    const float angle = portable::Atan2(p.x, p.z) + glm::pi<float>() + 0.7f * static_cast<float>(turn);
    const int sector = static_cast<int>(angle / glm::two_pi<float>() * kApplesPerBush) % kApplesPerBush;
    const float r = glm::length(glm::vec2(p.x, p.z));
    if (r > reach[static_cast<size_t>(sector)]) {
      reach[static_cast<size_t>(sector)] = r;
      spots[static_cast<size_t>(sector)] = p;
    }
  }
  std::vector<glm::vec3> found;
  for (size_t i = 0; i < spots.size(); ++i)
    if (reach[i] > 0) {
      const glm::vec3 out = glm::normalize(glm::vec3(spots[i].x, 0, spots[i].z));
      found.push_back(spots[i] + out * 0.03f);
    }
  return found;
}

void BuildAppleBushes(Object& food, const ForestPlan& plan) {
  World& world = food.GetWorld();
  auto bush = models::ModelMesh(world, "Bush");
  auto leaves = Lit("AppleBush");
  int index = 0;
  for (const BushSpot& spot : kBushes) {
    glm::vec2 at = OnBearing(plan.landmarks.gateAngle + spot.bearing, spot.radius);
    // Off the paths, so that nobody walks through the fruit.
    for (int step = 0; step < 8 && plan.DistanceToPaths(at) < 2.5f; ++step) at *= 1.08f;
    Object& shrub = world.CreateObject(fmt::format("AppleBush {}", index), &food);
    shrub.transform.SetLocalPosition({at.x, plan.GroundHeight(at.x, at.y), at.y});
    shrub.transform.SetLocalEulerAngles({0, spot.bearing * 7, 0});
    AddModel(shrub, "Bush", bush, leaves).transform.SetLocalScale(glm::vec3(kBushScale));
    // The fruit hangs on the outside of the leaves, where it catches the eye.
    for (const glm::vec3& at : FruitSpots(index)) {
      Object& apple = world.Instantiate(kApple, &shrub);
      apple.transform.SetLocalPosition(at * kBushScale);
    }
    ++index;
  }
}

void BuildCookingZone(Object& camp) {
  Object& zone = camp.GetWorld().CreateObject("CookingZone", &camp);
  zone.transform.SetLocalPosition({0, 0.8f, 0});
  auto& sphere = zone.AddComponent<SphereCollider>();
  sphere.radius = kCookRadius;
  sphere.isTrigger = true;
  zone.AddComponent<ObjectTrigger>().IsCookMeat = true;
}

/// A jetty out over the water with its fishing zone and the three places the
/// cast needs: where the player stands, where the hook lands, where the fish falls.
void BuildFishingSpot(Object& lake, const ForestPlan& plan, float bearing, int index,
                      const std::shared_ptr<Mesh>& jetty) {
  World& world = lake.GetWorld();
  const glm::vec3 centre = plan.landmarks.lakeCenter;
  const float a = glm::radians(bearing);
  const glm::vec2 out(portable::Sin(a), portable::Cos(a));  // from the middle toward the shore
  const float shore = plan.ShoreRadius(a) + 0.5f;
  auto world2 = [&](float radius) { return glm::vec2(centre.x, centre.z) + out * radius; };
  const glm::vec2 foot = world2(shore);
  const float ground = plan.GroundHeight(foot.x, foot.y);
  const float deck = ground + 0.25f;   // one easy step up from the shore
  const float facing = bearing + 180;  // the jetty runs out toward the middle

  Object& spot = world.CreateObject(fmt::format("FishingSpot {}", index), &lake);
  spot.transform.SetPosition({foot.x, deck - 0.45f, foot.y});
  spot.transform.SetEulerAngles({0, facing, 0});
  AddModel(spot, "Jetty", jetty, Lit("Jetty"));
  auto& boards = spot.AddComponent<BoxCollider>();
  boards.size = {1.3f, 0.1f, kJettyLength};
  boards.center = {0, 0.4f, kJettyLength * 0.5f};

  auto holder = [&](const char* name, glm::vec2 xz, float y) -> Ref<Object> {
    Object& o = world.CreateObject(name, &spot);
    o.transform.SetPosition({xz.x, y, xz.y});
    o.transform.SetEulerAngles({0, facing, 0});
    return o;
  };
  const float stand = shore - kJettyLength + 0.7f;
  const glm::vec2 side(out.y, -out.x);
  Ref<Object> look = holder("PlayerStand", world2(stand), deck);
  Ref<Object> hook = holder("HookLands", world2(stand - kCastDistance), plan.landmarks.waterLevel);
  Ref<Object> drop = holder("FishLands", world2(stand + 0.9f) + side * 0.4f, deck + 0.02f);

  // The zone stands apart from the jetty: the cast hides it, not the boards.
  Object& zone = world.CreateObject("FishingZone", &spot);
  zone.transform.SetLocalPosition({0, 1.2f, kJettyLength * 0.55f});
  auto& box = zone.AddComponent<BoxCollider>();
  box.size = {2.4f, 2.6f, kJettyLength + 0.8f};
  box.isTrigger = true;
  auto& trigger = zone.AddComponent<ObjectTrigger>();
  trigger.IsFishing = true;
  trigger.FishLookAtPos = look;
  trigger.FishingPos = hook;
  trigger.FishDropPos = drop;
}

}  // namespace

void BuildSurvivalSpots(World& world, GameManager& hub) {
  const ForestPlan& plan = DefaultPlan();
  RegisterEatable(world, kApple, models::AppleModel);
  RegisterEatable(world, kFallingApple, models::AppleModel, true);
  RegisterEatable(world, kFish, models::FishModel);
  hub.FishObj = kFish;

  Object& env = *hub.Env;
  Object& food = world.CreateObject("AppleBushes", &env);
  BuildAppleBushes(food, plan);
  BuildCookingZone(*env.FindChild("Camp"));
  Object& lake = *env.FindChild("Lake");
  auto jetty = std::make_shared<Mesh>(models::JettyModel(), "Jetty");
  int index = 0;
  for (float corner : kFishingCorners) BuildFishingSpot(lake, plan, corner, index++, jetty);
}

}  // namespace ember::forest
