/*
 * Builds the level ground, the street on it, the houses, hedges, mailboxes and lamps beside it,
 * and the cars. Heights come from StreetHeight, which samples the same plan the ground is built
 * from, and OnStreet uses it to turn a flat (x, z) into a world point. BuildTown lays the ground
 * first, because the street and the traffic hang under the object that step returns. The moving
 * cars are driven by a component that keeps each one's x itself.
 */
#include "content/crimescene/town.h"

#include <algorithm>
#include <cmath>

#include "content/checkpoint/props.h"
#include "content/forest/forest_world.h"
#include "content/forest/plan.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/stage/stage.h"
#include "content/vehicle/car.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace ember::crimescene {
namespace {

using models::Box;
using models::Cylinder;
using models::Model;
namespace look = checkpoint::look;
using namespace street;

const Color kKerb = Rgb(0x9d9a92);
const Color kPavement = Rgb(0x7f7d78);
const Color kLawn = Rgb(0x4f6b3a);

const forest::ForestPlan& TownPlan() {
  static const forest::ForestPlan plan = forest::PlanWithPad(kPadWest, kPadEast, kPadSouth, kPadNorth, {0, 8}, 16, 5);
  return plan;
}

/// The street between `from` and `to` on x: the lawns either side, the
/// pavements, the kerbs and the road with its lines.
MeshData StreetModel(float from, float to, int span) {
  Model m;
  const float length = to - from, mid = (from + to) / 2;
  // With the pad's limits at 34 and -14, the north lawn runs from z 7 to 34 and the south one from
  // -14 to -7.
  m.Add(Box({length, 0.1f, kPadNorth - 7}, kLawn), {mid, 0, (kPadNorth + 7) / 2});
  m.Add(Box({length, 0.1f, -kPadSouth - 7}, kLawn), {mid, 0, (kPadSouth - 7) / 2});
  // The boxes share one y and differ in height, so the kerb (0.2) stands over the pavement (0.16)
  // and the lines (0.13) over the asphalt (0.12).
  for (float side : {-1.0f, 1.0f}) {
    m.Add(Box({length, 0.16f, 3}, kPavement), {mid, 0, side * (kRoadHalf + 1.7f)});
    m.Add(Box({length, 0.2f, 0.25f}, kKerb), {mid, 0, side * (kRoadHalf + 0.12f)});
    m.Add(Box({length, 0.13f, 0.12f}, look::kLine), {mid, 0, side * (kRoadHalf - 0.35f)});
  }
  m.Add(Box({length, 0.12f, kRoadHalf * 2}, look::kAsphalt), {mid, 0, kRoadZ});
  // The dashes are counted from a fixed start, not from the span, so they keep their 5 m step
  // across spans. The test takes in `from` but not `to`, so a dash that falls on a joint is drawn
  // once.
  for (float x = kPadWest - 14; x < kPadEast + 14; x += 5)
    if (x >= from && x < to) m.Add(Box({2.6f, 0.13f, 0.16f}, look::kLine), {x, 0, kRoadZ});
  return m.Finish(0.02f, 801 + span * 16);
}

MeshData HedgeModel() {
  Model m;
  m.Add(Box({6, 1.1f, 0.7f}, Rgb(0x3d5a2e), 0.12f), {0, 0.55f, 0});
  MeshData out = m.Finish(0.04f, 802);
  models::Jitter(out, 0.06f, 2.5f, 802);
  return out;
}

MeshData MailboxModel() {
  Model m;
  m.Add(Box({0.08f, 1.1f, 0.08f}, Rgb(0x4a3526)), {0, 0.55f, 0});
  m.Add(Box({0.3f, 0.26f, 0.46f}, Rgb(0x2f4f7a), 0.05f), {0, 1.2f, 0});
  m.Add(Box({0.04f, 0.16f, 0.05f}, look::kBarrierRed), {0.17f, 1.3f, 0.1f});
  return m.Finish(0.02f, 803);
}

/// The cars going by in the oncoming lane: round and round, out of sight at each end.
class Traffic : public Component {
 public:
  struct Lane {
    Ref<Object> car;
    float x;  // where it is now
    float speed;
  };
  std::vector<Lane> cars;
  float from = kPadEast + 20, to = kPadWest - 20;
  void Update() override {
    const float dt = GetWorld().time.deltaTime;
    for (Lane& l : cars) {
      if (!l.car) continue;
      l.x -= l.speed * dt;
      // The overshoot is dropped: a car past x -92 starts again at 76. At 7.5 m/s the 168 m take
      // 22.4 s.
      if (l.x < to) l.x = from;
      const glm::vec3 at = OnStreet({l.x, kWestLane}, 0.1f);
      if (auto* body = l.car->GetComponent<Rigidbody>())
        body->MovePosition(at);
      else
        l.car->transform.SetPosition(at);
    }
  }
};

// A spot is x, z and a radius. The distance is taken to the point `at`, so the radius has to
// include room for what is put there. An empty list leaves every point clear.
bool Clear(const std::vector<glm::vec3>& keepClear, glm::vec2 at) {
  for (const glm::vec3& c : keepClear)
    if (glm::distance(glm::vec2(c.x, c.y), at) < c.z) return false;
  return true;
}

}  // namespace

float StreetHeight() { return TownPlan().GroundHeight(0, 8) + 0.06f; }
glm::vec3 OnStreet(glm::vec2 xz, float lift) { return {xz.x, StreetHeight() + lift, xz.y}; }

void Block(World& world, Object& parent, const char* name, glm::vec3 at, glm::vec3 size) {
  Object& o = world.CreateObject(name, &parent);
  o.transform.SetPosition(at);
  auto& b = o.AddComponent<BoxCollider>();
  b.size = size;
  // `at` is the middle of the base, so the centre is raised by half the height.
  b.center = {0, size.y / 2, 0};
}

void Wall(World& world, Object& parent, glm::vec2 from, glm::vec2 to, float height) {
  const glm::vec2 mid = (from + to) * 0.5f, d = to - from;
  Object& o = world.CreateObject("Wall", &parent);
  o.transform.SetPosition(OnStreet(mid));
  // The box is long in local z, so the yaw turns z onto the wall's direction. From (0, 0) to (3,
  // 0) it is atan2(3, 0), 90 degrees, and the 3 m lie along x.
  o.transform.SetEulerAngles({0, glm::degrees(std::atan2(d.x, d.y)), 0});
  auto& b = o.AddComponent<BoxCollider>();
  b.size = {0.25f, height, glm::length(d)};
  b.center = {0, height / 2, 0};
}

Town BuildTown(World& world, const std::vector<glm::vec3>& keepClear) {
  Town out;
  out.materials = forest::MakeForestMaterials();
  out.props = out.materials.solid;
  const forest::ForestPlan& plan = TownPlan();
  Object& env = forest::BuildLevelGround(world, plan, out.materials);
  out.root = env;
  const auto& m = out.materials.solid;

  Object& road = world.CreateObject("Street", &env);
  stage::SpannedGround(world, road, "Road", kPadWest - 15, kPadEast + 15, StreetModel, out.materials.ground,
                       OnStreet({0, 0}, -0.05f));

  // The houses along both sides, facing the road, with hedges and mailboxes;
  // a lamp every twenty metres on the north pavement.
  const auto hedge = checkpoint::CachedMesh(world, "TownHedge", HedgeModel);
  const auto mailbox = checkpoint::CachedMesh(world, "TownMailbox", MailboxModel);
  int variant = 0;
  for (float x = kPadWest + 14; x < kPadEast - 4; x += 15) {
    for (float side : {1.0f, -1.0f}) {
      // The south row is shifted by 7 m, so the houses do not stand square across from each other:
      // the first pair is at x -58 and -51.
      const glm::vec2 at{x + (side > 0 ? 0 : 7), side * 14};
      if (!Clear(keepClear, at)) continue;
      // The number goes up only for a house that is built, so a spot in `keepClear` also changes
      // the kinds of the houses after it.
      const std::string house = "House" + std::to_string(variant++ % 4);
      checkpoint::PlaceProp(world, road, house, at, side > 0 ? 180 : 0, m).transform.SetPosition(OnStreet(at));
      Piece(world, road, "Hedge", hedge, m, OnStreet({at.x - 4.5f, side * 7.4f}), 0, {6, 1.1f, 0.7f}, {0, 0.55f, 0});
      Piece(world, road, "Mailbox", mailbox, m, OnStreet({at.x + 2.8f, side * 6.6f}), side > 0 ? 180 : 0);
    }
  }
  for (float x = kPadWest + 6; x < kPadEast; x += 20) {
    Object& lamp = checkpoint::PlaceProp(world, road, "LampPost", {x, kRoadHalf + 2.6f}, 180, m);
    lamp.transform.SetPosition(OnStreet({x, kRoadHalf + 2.6f}));
    Object& glow = world.CreateObject("Glow", &lamp);
    // With the lamp turned by 180 degrees, local +z points at the road: the post is at z 6.2 and
    // the light at 5.
    glow.transform.SetLocalPosition({0, 4.6f, 1.2f});
    auto& light = glow.AddComponent<Light>();
    light.type = Light::Type::Point;
    light.color = Rgb(0xffd9a0);
    light.intensity = 1.4f;
    light.range = 11;
  }

  // Parked cars on the south kerb, out of the driven lane's way.
  for (float x : {-34.0f, 8.0f, 40.0f}) {
    vehicle::Car car =
        vehicle::BuildCar(world, static_cast<int>(x) & 1, OnStreet({x, -kRoadHalf - 1.4f}, 0.1f), 90, &road);
    if (auto* rb = car.controller->Owner().GetComponent<Rigidbody>()) rb->isKinematic = true;
  }

  // The traffic: three cars in the oncoming lane, evenly spread.
  Object& traffic = world.CreateObject("Traffic", &env);
  auto& lanes = traffic.AddComponent<Traffic>();
  for (int i = 0; i < 3; ++i) {
    // The lap is 168 m, so the cars start 56 m apart, at x 76, 20 and -36.
    const float x = kPadEast + 20 - i * (kPadEast - kPadWest + 40) / 3;
    vehicle::Car car = vehicle::BuildCar(world, i % 2, OnStreet({x, kWestLane}, 0.1f), -90, &traffic);
    Object& body = car.controller->Owner();
    // Kinematic, so that Traffic alone moves the car and no force or collision pushes it out of
    // the lane.
    if (auto* rb = body.GetComponent<Rigidbody>()) rb->isKinematic = true;
    car.lampSwitch->alwaysOn = true;  // driven by the lane, not by its engine
    lanes.cars.push_back({body, x, 7.5f + 1.5f * i});
  }
  traffic.SetActive(false);
  out.traffic = traffic;
  return out;
}

}  // namespace ember::crimescene
