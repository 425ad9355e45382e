/*
 * Builds a complete scene for trying out the car: the forest with a clearing cut into it, a row of
 * loose cones, a marked bay beside a parked car, and the player's car with its camera and
 * controls. One forest plan feeds the terrain, the woods and the height of whatever stands on the
 * ground, so it is thinned before anything reads it. The player's car comes before the ignition,
 * camera and HUD, which all need its controller.
 */
#include "content/vehicle/drive_yard.h"

#include <algorithm>

#include "content/forest/materials.h"
#include "content/forest/sky.h"
#include "content/forest/terrain.h"
#include "content/forest/woods.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "content/vehicle/car.h"
#include "content/vehicle/car_hud.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace ember::vehicle {
namespace {

namespace pal = palette;
// Wide enough for the whole course: the start lies 26 m from the middle and the far end of the bay
// 34.6 m.
constexpr float kClearing = 36;  // metres round the yard kept free of trees and stones

/// Starts the engine as the yard opens: the driver is already in.
class KeyInIgnition : public Component {
 public:
  // Has to be set before Start runs, which uses it without a test.
  Ref<kits::VehicleController> car;
  void Start() override { car->StartEngine(); }
};

MeshData Cone() {
  models::Model model;
  // The foot is 0.05 thick and centred at 0.025, so it rests exactly on the cone's origin.
  model.Add(models::Box({0.42f, 0.05f, 0.42f}, pal::kSoot, 0.02f), {0, 0.025f, 0});
  MeshData body = models::Cylinder(0.16f, 0.03f, 0.62f, 8, pal::kEmber);
  model.Add(body, {0, 0.05f, 0});
  model.Add(models::Cylinder(0.125f, 0.09f, 0.1f, 8, pal::kPaper), {0, 0.26f, 0}, {0, 0, 0}, {1.01f, 1, 1.01f});
  return model.Finish(0.04f, 950);
}

// The key is the name alone, so each name must stand for one builder.
std::shared_ptr<Mesh> YardMesh(World& world, const char* name, MeshData (*build)()) {
  const std::string key = std::string("model/") + name;
  if (!world.resources.Has<Mesh>(key))
    world.resources.Add<Mesh>(key, [key, build] { return std::make_shared<Mesh>(build(), key); });
  return world.resources.Get<Mesh>(key);
}

MeshData BayLines() {
  models::Model model;
  // Half a line's width is added so the inner edges of the 0.1 m lines lie exactly kBayHalfWidth
  // from the middle.
  const float half = yard::kBayHalfWidth + 0.05f;
  for (float x : {-half, half}) model.Add(models::Box({0.1f, 0.03f, 5.2f}, pal::kPaper), {x, 0, 0});
  // Closes the bay at its +z end and reaches the outer edges of both side lines, 3 m in all. The
  // other end stays open for a car coming from the start.
  model.Add(models::Box({half * 2 + 0.1f, 0.03f, 0.1f}, pal::kPaper), {0, 0, 2.6f});
  return model.Finish(0.02f, 951);
}

// The y of `xz` is the world's z. `lift` raises the result above the ground.
glm::vec3 OnGround(const forest::ForestPlan& plan, glm::vec2 xz, float lift = 0) {
  return {xz.x, plan.GroundHeight(xz.x, xz.y) + lift, xz.y};
}

}  // namespace

void BuildDriveYard(World& world) {
  // The shipped forest, with the trees and stones of the clearing taken out.
  forest::ForestPlan plan = forest::DefaultPlan();
  // Kinds from Fern onward, pebbles apart, are kept, so this leans on the order of the enum: a new
  // kind added after Fern stays in the clearing. A tree at (20, 20) is 28.3 m out and goes, one at
  // (30, 30) is 42.4 m out and stays, and a fern stays at either place.
  std::erase_if(plan.placements, [](const forest::Placement& p) {
    const bool undergrowth = p.kind >= forest::Kind::Fern && p.kind != forest::Kind::Pebbles;
    return !undergrowth && glm::length(glm::vec2(p.position.x, p.position.z)) < kClearing;
  });
  const forest::ForestMaterials materials = forest::MakeForestMaterials();
  Object& env = world.CreateObject("ENV");
  forest::BuildSky(env, materials);
  forest::BuildTerrain(env, plan, materials);
  forest::BuildWoods(env, plan, materials);

  Object& course = world.CreateObject("Course");
  const auto coneMesh = YardMesh(world, "TrafficCone", Cone);
  for (const glm::vec2& at : yard::kCones) {
    Object& cone = world.CreateObject("Cone", &course);
    cone.transform.SetPosition(OnGround(plan, at, 0.02f));
    auto& renderer = cone.AddComponent<MeshRenderer>();
    renderer.mesh = coneMesh;
    renderer.material = materials.solid;
    auto& shape = cone.AddComponent<BoxCollider>();
    shape.size = {0.4f, 0.68f, 0.4f};
    // Half the box's height, so its underside is level with the cone's origin.
    shape.center = {0, 0.34f, 0};
    cone.AddComponent<Rigidbody>().mass = 3;  // knocked flying, not a wall
  }
  Object& bay = world.CreateObject("ParkingBay", &course);
  bay.transform.SetPosition(OnGround(plan, yard::kBay, 0.06f));  // clear of the ground's slight slope
  auto& lines = bay.AddComponent<MeshRenderer>();
  lines.mesh = YardMesh(world, "ParkingBayLines", BayLines);
  lines.material = materials.ground;

  // The other car already stands in the next bay.
  const glm::vec2 beside = yard::kBay + glm::vec2(yard::kBayHalfWidth * 2 + 1.4f, 0);
  // Its centre is 2 * 1.4 + 1.4 = 4.2 m to the side of the bay's. The returned references are
  // dropped: nobody drives this car, so its engine stays off and its lamps dark.
  BuildCar(world, 1, OnGround(plan, beside, 0.1f), 0, &course);
  const Car car = BuildCar(world, 0, OnGround(plan, yard::kStart, 0.1f), 0);
  // The level zones know the player's car by this tag, so the parked one must not carry it.
  car.controller->Owner().tag = "Player";
  world.CreateObject("Ignition").AddComponent<KeyInIgnition>().car = car.controller;

  Object& eye = world.CreateObject("CarCamera");
  eye.tag = "MainCamera";
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 58;
  camera.farClip = 130;
  // The yard is heard from the camera, not from the car, so the engine's loudness follows the
  // camera's distance.
  eye.AddComponent<AudioListener>();
  auto& follow = eye.AddComponent<kits::CarCamera>();
  follow.target = car.controller;
  // No pause callback, so this HUD has no pause button.
  BuildCarHud(world, car.controller, follow);
}

}  // namespace ember::vehicle
