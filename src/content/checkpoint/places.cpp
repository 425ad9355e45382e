/*
 * Builds the ground that the levels share: first the level ground as parent object, then the road
 * mesh, then a group object for each place, filled from tables of props at fixed spots. PlaceProp
 * does the placing and throws on a name it does not know. Flat positions are glm::vec2 values
 * whose y is the world's z, larger to the north. The caller gets handles to the groups it must
 * reach later, and two walking paths that start at the examination spot.
 */
#include "content/checkpoint/places.h"

#include "content/checkpoint/outbreak_plan.h"
#include "content/checkpoint/props.h"
#include "content/forest/forest_world.h"
#include "content/models/car.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace ember::checkpoint {
namespace {

using namespace place;

/// A prop in a table of a place: kind, (x, z), yaw.
struct Spot {
  const char* prop;
  glm::vec2 at;
  float yaw;
};

void PlaceAll(World& world, Object& parent, std::initializer_list<Spot> spots, const std::shared_ptr<Material>& m) {
  for (const Spot& s : spots) PlaceProp(world, parent, s.prop, s.at, s.yaw, m);
}

Object& BuildCheckpointPost(World& world, Object& env, const std::shared_ptr<Material>& m) {
  Object& post = world.CreateObject("Checkpoint", &env);
  // The barrier stands on the south verge with its arm along its own +x; the yaw of -90 turns that
  // to +z, so the arm reaches north across the road.
  PlaceAll(world, post,
           {
               {"Booth", kBooth, 180},
               {"Desk", kDesk, 0},
               {"Barrier", {kBarrier.x, kRoadZ - kRoadHalfWidth - 0.6f}, -90},
               // The queue's lane: blocks along the south verge, the booth to the north.
               {"ConcreteBlock", {-35, -37.4f}, 0},
               {"ConcreteBlock", {-38.2f, -37.4f}, 0},
               {"ConcreteBlock", {-41.4f, -37.4f}, 0},
               {"ConcreteBlock", {-44.6f, -37.4f}, 0},
               {"ConcreteBlock", {-38.2f, -30.6f}, 0},
               {"ConcreteBlock", {-41.4f, -30.6f}, 0},
               {"ConcreteBlock", {-44.6f, -30.6f}, 0},
               // Sandbagged posts either side of the barrier.
               {"Sandbags", {-21.5f, -29.2f}, 0},
               {"Sandbags", {-21.5f, -39.4f}, 180},
               {"Sandbags", {-19.4f, -41}, 90},
               {"LampPost", {-34, -29.6f}, 180},
               {"LampPost", {-22, -29.6f}, 180},
               {"Crate", {-32.4f, -27.2f}, 10},
               {"Crate", {-32.5f, -27.4f}, 0},
               {"Crate", {-27.3f, -26.6f}, -20},
               {"ArmyTent", {-38, -24}, 90},
           },
           m);
  return post;
}

Object& BuildBunker(World& world, Object& env, const std::shared_ptr<Material>& m) {
  // South of the road: a caged yard in front of a concrete bunker.
  Object& bunker = world.CreateObject("ZombiBunker", &env);
  PlaceProp(world, bunker, "Bunker", kBunker, 0, m);
  // The bunker is 4 m deep but its roof slab 4.4 m, so 2.2 m from the middle is the roof's front
  // edge, where the yard begins.
  const float front = kBunker.y + 2.2f;
  // Turned by 90 degrees, the 3 m panels run along z; centred 1.5 and 4.5 m past the front, the
  // two on a side close it from 0 to 6 m.
  for (float x : {-3.0f, 3.0f})
    for (int i = 0; i < 2; ++i) PlaceProp(world, bunker, "Fence", {kBunker.x + x, front + 1.5f + 3.0f * i}, 90, m);
  // The offsets come back to the same 1.5: -1.5 * 1.5 + 0.75 = -1.5. The two 3 m panels therefore
  // meet in the middle and shut the yard from -3 to 3 m, flush with its side fences.
  for (float x : {-1.5f, 1.5f})
    PlaceProp(world, bunker, "Fence", {kBunker.x + x * 1.5f + (x < 0 ? 0.75f : -0.75f), front + 6.0f}, 0, m);
  PlaceProp(world, bunker, "TapePost", {kBunker.x - 2.5f, front + 6.4f}, 0, m);
  return bunker;
}

void BuildSafeCamp(World& world, Object& env, const std::shared_ptr<Material>& m) {
  Object& camp = world.CreateObject("SafeCamp", &env);
  PlaceAll(world, camp,
           {
               {"ArmyTent", {kSafeCamp.x - 3, kSafeCamp.y + 2}, 180},
               {"ArmyTent", {kSafeCamp.x + 3.5f, kSafeCamp.y + 2.5f}, 170},
               {"Crate", {kSafeCamp.x, kSafeCamp.y - 1}, 15},
               {"Crate", {kSafeCamp.x + 0.8f, kSafeCamp.y - 1.5f}, -5},
               {"Flag", {kSafeCamp.x - 6, kSafeCamp.y - 2}, 0},
           },
           m);
}

// Three tents form a U open to the south, with cots and cabinets inside. The sandbags are placed
// from kHospitalGate instead of the centre: walls 3.3 m wide at -3 and 3.2 m leave a gap of 2.9 m,
// from -1.35 to 1.55.
void BuildHospital(World& world, Object& env, const std::shared_ptr<Material>& m) {
  Object& hospital = world.CreateObject("FieldHospital", &env);
  const glm::vec2 c = kHospital;
  PlaceAll(world, hospital,
           {
               {"MedicalTent", c + glm::vec2(-7, 3), 90},
               {"MedicalTent", c + glm::vec2(7, 3), -90},
               {"MedicalTent", c + glm::vec2(0, 9), 180},
               {"Cot", c + glm::vec2(-3.2f, 0.5f), 0},
               {"Cot", c + glm::vec2(0, 0.5f), 0},
               {"Cot", c + glm::vec2(3.2f, 0.5f), 0},
               {"Cot", c + glm::vec2(-1.6f, 4.4f), 0},
               {"Cot", c + glm::vec2(1.6f, 4.4f), 0},
               {"Cabinet", c + glm::vec2(-4.4f, 6.2f), 150},
               {"Cabinet", c + glm::vec2(4.4f, 6.2f), -150},
               {"Crate", c + glm::vec2(5.5f, -3.5f), 20},
               {"Crate", c + glm::vec2(6.3f, -3.0f), 0},
               {"Flag", c + glm::vec2(-2.5f, -7), 0},
               {"Sandbags", kHospitalGate + glm::vec2(-3, 0), 0},
               {"Sandbags", kHospitalGate + glm::vec2(3.2f, 0), 0},
           },
           m);
}

/// A burnt-out or abandoned car on the road: the car's own shapes, dark.
void PlaceWreck(World& world, Object& parent, glm::vec2 at, float yaw, int variant,
                const std::shared_ptr<Material>& burnt) {
  Object& wreck = world.CreateObject("Wreck", &parent);
  wreck.transform.SetPosition(OnGround(at, 0.05f));
  wreck.transform.SetEulerAngles({0, yaw, 2});
  // Body and cabin get no transform of their own, so both follow the wreck's position and slight
  // roll. Their builders take a variant, which CachedMesh cannot pass on, so each wreck makes its
  // own meshes.
  for (MeshData (*part)(int) : {models::CarBody, models::CarCabin}) {
    Object& piece = world.CreateObject("Shell", &wreck);
    auto& r = piece.AddComponent<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>(part(variant), "Wreck");
    r.material = burnt;
    r.isStatic = true;
  }
  auto& box = wreck.AddComponent<BoxCollider>();
  box.size = {1.9f, 1.5f, 4.2f};
  box.center = {0, 0.75f, 0};
}

void BuildTown(World& world, Object& env, const std::shared_ptr<Material>& m, const std::shared_ptr<Material>& burnt) {
  Object& town = world.CreateObject("Town", &env);
  const float north = kRoadZ + kRoadHalfWidth + 6.5f, south = kRoadZ - kRoadHalfWidth - 6.5f;
  int variant = 0;
  for (float x = kTownWest; x <= kTownEast; x += 10, ++variant)
    PlaceProp(world, town, "House" + std::to_string(variant % 4), {x, north}, 180, m);
  // The variant count runs on from the north row, so the house this row starts with depends on how
  // many were placed there.
  for (float x = kTownWest + 5; x <= kTownEast; x += 11, ++variant)
    PlaceProp(world, town, "House" + std::to_string((variant + 1) % 4), {x, south}, 0, m);
  // The two rows are staggered by 8 m, half the 16 m spacing. The limit tests x before the offset
  // is added, so the last south lamp can stand up to 11 m past kTownEast.
  for (float x = kTownWest; x <= kTownEast; x += 16) {
    PlaceProp(world, town, "LampPost", {x + 3, kRoadZ + kRoadHalfWidth + 1}, 180, m);
    PlaceProp(world, town, "LampPost", {x + 11, kRoadZ - kRoadHalfWidth - 1}, 0, m);
  }
  // Abandoned where they stopped, on the verges, clear of the lane a car drives.
  PlaceWreck(world, town, {31, kRoadZ - 2.7f}, 80, 0, burnt);
  PlaceWreck(world, town, {49, kRoadZ + 2.7f}, 100, 1, burnt);
  PlaceWreck(world, town, {12, kRoadZ - 5.5f}, 70, 1, burnt);
  PlaceAll(world, town, {{"Crate", {38, kRoadZ + 4.6f}, 30}, {"Crate", {57, kRoadZ - 4.8f}, -12}}, m);
}

void BuildDepot(World& world, Object& env, const std::shared_ptr<Material>& m) {
  Object& depot = world.CreateObject("Depot", &env);
  PlaceAll(world, depot,
           {
               {"DepotShed", kDepot + glm::vec2(0, 12), 180},
               {"Crate", kDepot + glm::vec2(-5, 6), 10},
               {"Crate", kDepot + glm::vec2(-5.6f, 6.8f), 40},
               {"Crate", kDepot + glm::vec2(5.5f, 6.2f), -8},
               {"ConcreteBlock", kDepot + glm::vec2(8, 0), 90},
               {"LampPost", kDepot + glm::vec2(-7, 4), 180},
               {"Flag", kDepot + glm::vec2(7, 5), 0},
           },
           m);
}

Object& BuildRedZone(World& world, Object& env, const std::shared_ptr<Material>& m) {
  // Taped posts across the road east of the barrier: the dead must not pass.
  Object& zone = world.CreateObject("REDZONE", &env);
  // The 2.4 m step equals the length of a post's tape, and the yaw of -90 points the tape north,
  // so it reaches the next post. TapePost has no blocking box: the line marks a limit but stops
  // nothing by itself.
  for (float z = kRoadZ - kRoadHalfWidth - 1.2f; z < kRoadZ + kRoadHalfWidth + 1.2f; z += 2.4f)
    PlaceProp(world, zone, "TapePost", {-15, z}, -90, m);
  zone.SetActive(false);
  return zone;
}

}  // namespace

OutbreakWorld BuildOutbreakWorld(World& world) {
  OutbreakWorld out;
  const forest::ForestPlan& plan = OutbreakPlan();
  out.materials = forest::MakeForestMaterials();
  out.props = out.materials.solid;
  // This copies the material itself, not just the pointer, because the props share `solid` and
  // would darken along with the wrecks.
  auto burnt = std::make_shared<Material>(*out.materials.solid);
  burnt->name = "Burnt";
  burnt->color = Rgb(0x4a4440);
  Object& env = forest::BuildLevelGround(world, plan, out.materials, true);
  out.root = env;

  Object& road = world.CreateObject("Road", &env);
  auto& tarmac = road.AddComponent<MeshRenderer>();
  // RoadModel already works in world metres, so the road object keeps its default transform.
  tarmac.mesh = CachedMesh(world, "Road", RoadModel);
  tarmac.material = out.materials.ground;
  tarmac.isStatic = true;

  Object& post = BuildCheckpointPost(world, env, out.props);
  // The lookup relies on PlaceProp naming an object after its prop, and on the post having a
  // single desk.
  out.desk = post.FindChild("Desk");
  out.bunker = BuildBunker(world, env, out.props);
  BuildSafeCamp(world, env, out.props);
  BuildHospital(world, env, out.props);
  BuildTown(world, env, out.props, burnt);
  BuildDepot(world, env, out.props);
  out.redZone = BuildRedZone(world, env, out.props);

  auto at = [](glm::vec2 xz) { return OnGround(xz); };
  // The path ends 3.2 m in front of the bunker's middle, which is 1 m inside the yard that runs
  // from 2.2 to 8.2 m.
  out.killPath = {at(kExamSpot), at({-30, -38.5f}), at({kBunker.x, -42}), at({kBunker.x, kBunker.y + 3.2f})};
  out.savePath = {at(kExamSpot), at({-27.5f, -31.4f}), at({-23, -30.2f}), at({-17, -26}), at(kSafeCamp)};
  return out;
}

}  // namespace ember::checkpoint
