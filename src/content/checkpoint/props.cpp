/*
 * Makes prop meshes in code and puts them into the world. The model functions add coloured shapes
 * to a Model and return the finished mesh data; the table in Prop ties a name to such a function
 * and to a blocking box. PlaceProp looks the name up, fetches the mesh through CachedMesh so that
 * equal props share one, and adds a collider if the box has a size. The road stays outside the
 * table: it reads the ground heights and is built directly in world coordinates.
 */
#include "content/checkpoint/props.h"

#include <cmath>
#include <map>

#include "content/checkpoint/outbreak_plan.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace ember::checkpoint {
namespace {

using models::Box;
using models::Cylinder;
using models::Extrude;
using models::Model;
namespace pal = palette;

/// A prism roof over a `width` x `depth` box, ridge along z, `rise` high.
MeshData Gable(float width, float depth, float rise, const Color& color) {
  // The triangle's base lies at y 0, so callers lift it to the top of their walls: a tent's walls
  // are 1.4 m high and its gable goes at y 1.4.
  return Extrude({{-width / 2, 0}, {width / 2, 0}, {0, rise}}, depth, color);
}

void AddCross(Model& m, const glm::vec3& at, const glm::vec3& euler, float size) {
  m.Add(Box({size, size * 0.3f, 0.03f}, look::kCross), at, euler);
  m.Add(Box({size * 0.3f, size, 0.03f}, look::kCross), at, euler);
}

}  // namespace

MeshData BoothModel() {
  Model m;
  m.Add(Box({2.6f, 1.0f, 2.2f}, look::kConcrete, 0.03f), {0, 0.5f, 0});
  m.Add(Box({2.5f, 1.0f, 2.1f}, look::kGlass), {0, 1.5f, 0});
  for (float x : {-1.25f, 1.25f})
    for (float z : {-1.05f, 1.05f}) m.Add(Box({0.12f, 1.0f, 0.12f}, look::kWhite), {x, 1.5f, z});
  m.Add(Box({3.1f, 0.22f, 2.7f}, look::kWhite, 0.03f), {0, 2.1f, 0});
  m.Add(Box({2.9f, 0.12f, 2.5f}, look::kBarrierRed), {0, 2.26f, 0});
  // A counter under the window toward the road.
  m.Add(Box({2.0f, 0.06f, 0.35f}, look::kConcreteDark), {0, 1.02f, 1.2f});
  return m.Finish(0.04f, 301);
}

// The origin is at the pivot, not under the middle of the arm, so a yaw swings the arm round its
// post. Eight stripes of 0.85 m reach from about 0 to 6.8 m, just short of the rest at 7 m. The
// blocking box in Prop covers the pivot block alone, not the arm.
MeshData BarrierModel() {
  Model m;
  m.Add(Box({0.5f, 1.0f, 0.5f}, look::kConcreteDark, 0.03f), {0, 0.5f, 0});
  m.Add(Box({0.34f, 0.3f, 0.34f}, look::kHazard), {0, 1.15f, 0});
  // The arm: red and white stripes across the road, and a weight behind the pivot.
  for (int i = 0; i < 8; ++i)
    m.Add(Box({0.85f, 0.12f, 0.1f}, i % 2 ? look::kWhite : look::kBarrierRed), {0.45f + 0.85f * i, 1.15f, 0});
  m.Add(Box({0.5f, 0.3f, 0.22f}, pal::kIron), {-0.45f, 1.15f, 0});
  m.Add(Box({0.18f, 1.05f, 0.18f}, look::kConcreteDark), {7.0f, 0.52f, 0});
  m.Add(Box({0.3f, 0.1f, 0.3f}, look::kHazard), {7.0f, 1.02f, 0});
  return m.Finish(0.03f, 302);
}

MeshData SandbagWallModel() {
  Model m;
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 6 - (row == 2); ++i) {
      // The middle row shifts by 0.28 m, half a bag, so that its joints fall over the bags below.
      // Rows rise by 0.21 m while a bag is 0.22 m high, which leaves no gap between them.
      const float x = -1.4f + 0.56f * i + (row % 2) * 0.28f;
      const Color c = (i + row) % 3 ? look::kSandbag : pal::Shade(look::kSandbag, 0.88f);
      m.Add(Box({0.56f, 0.22f, 0.36f}, c, 0.08f), {x, 0.11f + 0.21f * row, 0}, {0, (i % 2 ? 4.0f : -3.0f), 0});
    }
  return m.Finish(0.06f, 303);
}

MeshData FencePanelModel() {
  Model m;
  // A cylinder grows upward from the point it is placed at, unlike a box, which is centred there.
  // That is why the posts start at y 0, and why the top wire starts at x -1.5 and is laid over
  // toward +x.
  for (float x : {-1.5f, 1.5f}) m.Add(Cylinder(0.05f, 0.05f, 2.1f, 6, look::kWire), {x, 0, 0});
  for (float y : {0.1f, 1.0f, 1.95f}) m.Add(Box({3.0f, 0.04f, 0.04f}, look::kWire), {0, y, 0});
  // Counting from 1 to 9 leaves out the ends, where the posts are: the wires run from x -1.2 to
  // 1.2.
  for (int i = 1; i < 10; ++i) m.Add(Box({0.015f, 1.85f, 0.015f}, look::kWire), {-1.5f + 0.3f * i, 1.02f, 0});
  for (float y : {0.55f, 1.5f}) m.Add(Box({3.0f, 0.015f, 0.015f}, look::kWire), {0, y, 0});
  // Barbed wire along the top.
  m.Add(Cylinder(0.06f, 0.06f, 3.0f, 5, pal::kIron), {-1.5f, 2.05f, 0}, {0, 0, -90});
  return m.Finish(0.02f, 304);
}

MeshData ConcreteBlockModel() {
  Model m;
  // The profile is extruded along z, so the quarter turn lays the 3 m length along x, as the
  // blocking box in Prop expects.
  m.Add(Extrude({{-0.32f, 0}, {0.32f, 0}, {0.13f, 0.82f}, {-0.13f, 0.82f}}, 3.0f, look::kConcrete), {0, 0, 0},
        {0, 90, 0});
  for (float x : {-1.0f, 0.0f, 1.0f}) m.Add(Box({0.45f, 0.1f, 0.5f}, look::kHazard), {x, 0.6f, 0}, {0, 0, 0});
  return m.Finish(0.05f, 305);
}

namespace {
MeshData Tent(const Color& cloth, bool cross) {
  Model m;
  m.Add(Box({4.0f, 1.4f, 5.0f}, cloth, 0.02f), {0, 0.7f, 0});
  m.Add(Gable(4.3f, 5.2f, 1.4f, pal::Shade(cloth, 0.92f)), {0, 1.4f, 0});
  m.Add(Box({1.3f, 1.5f, 0.05f}, pal::Shade(cloth, 0.55f)), {0, 0.75f, 2.5f});  // the open flap
  for (float z : {-2.6f, 2.6f}) m.Add(Cylinder(0.05f, 0.05f, 2.9f, 5, pal::kWood), {0, 0, z});
  if (cross) {
    // The gable ends at z 2.6, so 2.62 keeps the cross just in front of it at either end.
    AddCross(m, {0, 2.0f, 2.62f}, {0, 0, 0}, 0.9f);
    AddCross(m, {0, 2.0f, -2.62f}, {0, 0, 0}, 0.9f);
    // Flat on each slope of the roof, to be seen from the air.
    const float slope = glm::degrees(std::atan2(1.4f, 2.15f));
    // At x 1.06 the roof is 1.4 + 1.4 * (1 - 1.06 / 2.15) = 2.11 m high, so 2.13 lays the bars
    // just clear of it. The slope is about 33 degrees, and s flips the tilt for the other side.
    // These numbers follow the gable's 4.3 m width and 1.4 m rise and must change with them.
    for (float s : {-1.0f, 1.0f}) {
      m.Add(Box({1.1f, 0.03f, 0.33f}, look::kCross), {s * 1.06f, 2.13f, 0}, {0, 0, -s * slope});
      m.Add(Box({0.33f, 0.03f, 1.1f}, look::kCross), {s * 1.06f, 2.13f, 0}, {0, 0, -s * slope});
    }
  }
  return m.Finish(0.04f, cross ? 307 : 306);
}
}  // namespace

// PropKind holds a function without arguments, so the two kinds of tent need a wrapper each.
MeshData ArmyTentModel() { return Tent(look::kTarp, false); }
MeshData MedicalTentModel() { return Tent(look::kMedical, true); }

MeshData CotModel() {
  Model m;
  for (float x : {-0.36f, 0.36f})
    for (float z : {-0.9f, 0.9f}) m.Add(Box({0.05f, 0.42f, 0.05f}, pal::kIron), {x, 0.21f, z});
  for (float x : {-0.38f, 0.38f}) m.Add(Box({0.05f, 0.05f, 2.0f}, pal::kIron), {x, 0.42f, 0});
  m.Add(Box({0.74f, 0.04f, 1.95f}, look::kArmy), {0, 0.43f, 0});
  m.Add(Box({0.5f, 0.1f, 0.3f}, look::kWhite, 0.04f), {0, 0.5f, -0.75f});  // the pillow
  return m.Finish(0.04f, 308);
}

MeshData CrateModel() {
  Model m;
  m.Add(Box({0.9f, 0.7f, 0.6f}, pal::kWood, 0.02f), {0, 0.35f, 0});
  // The bands are 4 cm larger than the body in width and depth, so they stand out 2 cm all round.
  for (float y : {0.12f, 0.58f}) m.Add(Box({0.94f, 0.08f, 0.64f}, pal::kWoodLight), {0, y, 0});
  m.Add(Box({0.5f, 0.12f, 0.01f}, look::kArmyDark), {0, 0.36f, 0.305f});
  return m.Finish(0.06f, 309);
}

MeshData DeskModel() {
  Model m;
  m.Add(Box({1.6f, 0.06f, 0.7f}, pal::kWoodLight, 0.01f), {0, 0.78f, 0});
  for (float x : {-0.72f, 0.72f})
    for (float z : {-0.28f, 0.28f}) m.Add(Box({0.05f, 0.76f, 0.05f}, pal::kIron), {x, 0.38f, z});
  return m.Finish(0.04f, 310);
}

MeshData LampPostModel() {
  Model m;
  m.Add(Cylinder(0.12f, 0.07f, 5.2f, 6, pal::kIron), {0, 0, 0});
  m.Add(Box({0.08f, 0.08f, 1.2f}, pal::kIron), {0, 5.1f, 0.55f});
  m.Add(Box({0.32f, 0.12f, 0.5f}, look::kConcreteDark, 0.03f), {0, 5.0f, 1.1f});
  m.Add(Box({0.26f, 0.04f, 0.42f}, pal::kLanternGlass), {0, 4.93f, 1.1f});
  return m.Finish(0.03f, 311);
}

MeshData BunkerModel() {
  Model m;
  m.Add(Box({5.0f, 2.4f, 4.0f}, look::kConcreteDark, 0.08f), {0, 1.2f, 0});
  m.Add(Box({5.4f, 0.3f, 4.4f}, look::kConcrete, 0.06f), {0, 2.5f, 0});
  // Not a hole but a dark slab half sunk into the wall, standing 5 cm proud of it.
  m.Add(Box({1.3f, 2.0f, 0.1f}, pal::kSoot), {0, 1.0f, 2.0f});  // the doorway
  for (float x : {-1.7f, 1.7f}) m.Add(Box({0.9f, 0.18f, 0.1f}, pal::kSoot), {x, 1.9f, 2.0f});
  // A hazard stripe over the door.
  for (int i = 0; i < 6; ++i)
    m.Add(Box({0.25f, 0.2f, 0.05f}, i % 2 ? pal::kSoot : look::kHazard), {-0.63f + 0.25f * i, 2.15f, 2.03f});
  return m.Finish(0.05f, 312);
}

MeshData DepotShedModel() {
  Model m;
  m.Add(Box({12.0f, 5.0f, 10.0f}, Rgb(0x7d8a8c), 0.05f), {0, 2.5f, 0});
  m.Add(Gable(12.6f, 10.4f, 1.6f, Rgb(0x5e6869)), {0, 5.0f, 0}, {0, 90, 0});
  m.Add(Box({4.5f, 4.0f, 0.1f}, Rgb(0x4a5254)), {-2.5f, 2.0f, 5.0f});  // the roller door
  for (int i = 0; i < 9; ++i) m.Add(Box({4.5f, 0.04f, 0.12f}, Rgb(0x3b4244)), {-2.5f, 0.4f + 0.42f * i, 5.02f});
  m.Add(Box({1.0f, 2.1f, 0.1f}, pal::kWood), {2.5f, 1.05f, 5.0f});    // the side door
  m.Add(Box({3.5f, 0.7f, 0.06f}, look::kArmy), {2.5f, 3.6f, 5.04f});  // the sign board
  return m.Finish(0.03f, 313);
}

MeshData FlagModel() {
  Model m;
  m.Add(Cylinder(0.06f, 0.04f, 6.0f, 6, look::kWhite), {0, 0, 0});
  m.Add(Box({1.6f, 1.0f, 0.03f}, look::kWhite), {0.82f, 5.4f, 0});
  AddCross(m, {0.82f, 5.4f, 0.02f}, {0, 0, 0}, 0.7f);
  AddCross(m, {0.82f, 5.4f, -0.02f}, {0, 0, 0}, 0.7f);
  return m.Finish(0.03f, 314);
}

MeshData TapePostModel() {
  Model m;
  m.Add(Cylinder(0.05f, 0.05f, 1.0f, 6, look::kBarrierRed), {0, 0, 0});
  // Slightly thicker than the post, or the white rings would be hidden inside it.
  for (int i = 0; i < 3; ++i) m.Add(Cylinder(0.055f, 0.055f, 0.12f, 6, look::kWhite), {0, 0.2f + 0.28f * i, 0});
  m.Add(Box({2.4f, 0.08f, 0.01f}, look::kBarrierRed), {1.2f, 0.9f, 0});  // the tape to the next post
  return m.Finish(0.03f, 315);
}

MeshData MedicalCabinetModel() {
  Model m;
  m.Add(Box({1.0f, 1.6f, 0.45f}, look::kWhite, 0.03f), {0, 0.8f, 0});
  m.Add(Box({0.02f, 1.5f, 0.02f}, look::kConcreteDark), {0, 0.8f, 0.23f});
  AddCross(m, {0, 1.25f, 0.235f}, {0, 0, 0}, 0.35f);
  m.Add(Box({0.8f, 0.3f, 0.3f}, look::kCross, 0.04f), {0, 1.75f, 0});  // a first-aid bag on top
  return m.Finish(0.03f, 316);
}

// Odd variants have two storeys. Walls and roof repeat after four variants, while the boards go by
// `variant % 3 == 2`, which among 0 to 3 picks only variant 2. A negative variant would index
// before the colour tables.
MeshData HouseModel(int variant) {
  static const Color walls[] = {look::kPlaster, look::kBrick, Rgb(0xa7b3a0), Rgb(0xd6c7a4)};
  static const Color roofs[] = {look::kRoof, look::kRoofSlate, look::kRoof, Rgb(0x6b4a3a)};
  const Color wall = walls[variant % 4], roof = roofs[variant % 4];
  const bool tall = variant % 2 == 1;
  const float w = 8, d = 7, h = tall ? 5.8f : 3.3f;
  Model m;
  m.Add(Box({w + 0.2f, 0.4f, d + 0.2f}, look::kConcreteDark), {0, 0.2f, 0});
  m.Add(Box({w, h, d}, wall, 0.03f), {0, 0.4f + h / 2, 0});
  // The quarter turn makes the ridge run along x, the long side, so the gable's width is taken
  // from the house's depth and its length from the house's width.
  m.Add(Gable(d + 0.8f, w + 0.6f, 2.3f, roof), {0, 0.4f + h, 0}, {0, 90, 0});
  m.Add(Box({0.7f, 1.6f, 0.7f}, look::kBrick), {w * 0.25f, 0.4f + h + 1.4f, -1.2f});  // chimney
  // The front: a door and windows, boarded up on some houses.
  m.Add(Box({1.1f, 2.1f, 0.08f}, pal::kWood), {-w * 0.28f, 1.45f, d / 2});
  const int storeys = tall ? 2 : 1;
  for (int s = 0; s < storeys; ++s)
    for (float x : {0.6f, 2.6f}) {
      // The ground floor keeps only the window at x 2.6. Upstairs both are used, moved 1.5 m
      // toward the door side, to -0.9 and 1.1.
      if (s == 0 && x < 1) continue;
      const glm::vec3 at{x - (s ? 1.5f : 0), 1.9f + 2.5f * s, d / 2};
      m.Add(Box({1.2f, 1.1f, 0.06f}, look::kGlass), at);
      m.Add(Box({1.35f, 0.1f, 0.1f}, look::kWhite), at - glm::vec3(0, 0.58f, 0));
      if (variant % 3 == 2) m.Add(Box({1.4f, 0.18f, 0.05f}, pal::kWoodLight), at + glm::vec3(0, 0, 0.05f), {0, 0, 14});
    }
  for (float z : {-1.5f, 1.5f}) m.Add(Box({0.06f, 1.1f, 1.0f}, look::kGlass), {w / 2, 1.9f, z});
  for (float z : {-1.5f, 1.5f}) m.Add(Box({0.06f, 1.1f, 1.0f}, look::kGlass), {-w / 2, 1.9f, z});
  return m.Finish(0.04f, 320 + variant);
}

MeshData RoadModel() {
  MeshData mesh;
  const float step = 2.5f;
  const float half = place::kRoadHalfWidth;
  auto height = [&](float x, float z) {
    // The tarmac lies just over the highest ground across its width.
    float h = 0;
    // Because h starts at 0, ground below zero is bridged rather than followed, and the tarmac
    // never lies lower than 0.06 m.
    for (float dz : {-half, 0.0f, half}) h = std::max(h, OutbreakPlan().GroundHeight(x, z + dz));
    return h + 0.06f;
  };
  auto strip = [&](float z0, float z1, const Color& color, float lift, float dash) {
    for (float x = -place::kRoadEnd; x < place::kRoadEnd; x += step) {
      // Adding kRoadEnd keeps the fmod argument from going negative. With a dash of 2.5, the quad
      // at 0 is drawn, the one at 2.5 skipped and the one at 5 drawn. The dash has to equal
      // `step`: at 5, the quads at 0 and 2.5 would both be drawn and overlap.
      if (dash > 0 && std::fmod(x + place::kRoadEnd, dash * 2) >= dash) continue;
      const float x1 = x + (dash > 0 ? dash : step);
      const float zc = place::kRoadZ;
      const uint32_t a = models::AddCorner(mesh, {x, height(x, zc) + lift, zc + z0}, color);
      const uint32_t b = models::AddCorner(mesh, {x1, height(x1, zc) + lift, zc + z0}, color);
      const uint32_t c = models::AddCorner(mesh, {x1, height(x1, zc) + lift, zc + z1}, color);
      const uint32_t e = models::AddCorner(mesh, {x, height(x, zc) + lift, zc + z1}, color);
      models::AddFace(mesh, a, b, c, {0, 1, 0});
      models::AddFace(mesh, a, c, e, {0, 1, 0});
    }
  };
  strip(-half, half, look::kAsphalt, 0, 0);
  // The lines lie 1 cm above the tarmac so that the two surfaces do not flicker through each
  // other.
  strip(-0.08f, 0.08f, look::kLine, 0.01f, 2.5f);
  for (float s : {-1.0f, 1.0f}) strip(s * (half - 0.35f) - 0.07f, s * (half - 0.35f) + 0.07f, look::kLine, 0.01f, 0);
  models::VaryFaces(mesh, 0.03f, 330);
  return mesh;
}

namespace {
MeshData House0() { return HouseModel(0); }
MeshData House1() { return HouseModel(1); }
MeshData House2() { return HouseModel(2); }
MeshData House3() { return HouseModel(3); }
}  // namespace

const PropKind& Prop(const std::string& name) {
  // Built on the first call and kept until the program ends, so returned references stay valid.
  // The lift is half the box's height, which stands the box on the ground. The name inside a row
  // is the mesh's cache key, so two rows sharing it would share a mesh.
  static const std::map<std::string, PropKind> kinds = {
      {"Booth", {"Booth", BoothModel, {2.6f, 2.3f, 2.2f}, 1.15f}},
      {"Barrier", {"Barrier", BarrierModel, {0.5f, 1.0f, 0.5f}, 0.5f}},
      {"Sandbags", {"Sandbags", SandbagWallModel, {3.3f, 0.66f, 0.4f}, 0.33f}},
      {"Fence", {"Fence", FencePanelModel, {3.0f, 2.1f, 0.12f}, 1.05f}},
      {"ConcreteBlock", {"ConcreteBlock", ConcreteBlockModel, {3.0f, 0.82f, 0.6f}, 0.41f}},
      {"ArmyTent", {"ArmyTent", ArmyTentModel, {4.0f, 2.6f, 5.0f}, 1.3f}},
      {"MedicalTent", {"MedicalTent", MedicalTentModel, {4.0f, 2.6f, 5.0f}, 1.3f}},
      {"Cot", {"Cot", CotModel, {0.8f, 0.5f, 2.0f}, 0.25f}},
      {"Crate", {"Crate", CrateModel, {0.9f, 0.7f, 0.6f}, 0.35f}},
      {"Desk", {"Desk", DeskModel, {1.6f, 0.8f, 0.7f}, 0.4f}},
      {"LampPost", {"LampPost", LampPostModel, {0.25f, 5.2f, 0.25f}, 2.6f}},
      {"Bunker", {"Bunker", BunkerModel, {5.0f, 2.6f, 4.0f}, 1.3f}},
      {"DepotShed", {"DepotShed", DepotShedModel, {12.0f, 6.0f, 10.0f}, 3.0f}},
      {"Flag", {"Flag", FlagModel, {0.15f, 6.0f, 0.15f}, 3.0f}},
      {"TapePost", {"TapePost", TapePostModel, {0, 0, 0}, 0}},
      {"Cabinet", {"Cabinet", MedicalCabinetModel, {1.0f, 1.6f, 0.45f}, 0.8f}},
      {"House0", {"House0", House0, {8.0f, 6.0f, 7.0f}, 3.0f}},
      {"House1", {"House1", House1, {8.0f, 8.0f, 7.0f}, 4.0f}},
      {"House2", {"House2", House2, {8.0f, 6.0f, 7.0f}, 3.0f}},
      {"House3", {"House3", House3, {8.0f, 8.0f, 7.0f}, 4.0f}},
  };
  auto it = kinds.find(name);
  if (it == kinds.end()) throw ResourceError("no outbreak prop named '" + name + "'");
  return it->second;
}

std::shared_ptr<Mesh> CachedMesh(World& world, const std::string& name, MeshData (*build)()) {
  const std::string key = "model/" + name;
  // The first call under a name decides its mesh: a later call with another `build` gets the mesh
  // already registered. The lambda captures by value, so it does not depend on this call's locals.
  if (!world.resources.Has<Mesh>(key))
    world.resources.Add<Mesh>(key, [key, build] { return std::make_shared<Mesh>(build(), key); });
  return world.resources.Get<Mesh>(key);
}

Object& PlaceProp(World& world, Object& parent, const std::string& name, glm::vec2 xz, float yaw,
                  const std::shared_ptr<Material>& material, float lift) {
  const PropKind& kind = Prop(name);
  Object& o = world.CreateObject(name, &parent);
  o.transform.SetPosition(OnGround(xz, lift));
  o.transform.SetEulerAngles({0, yaw, 0});
  auto& renderer = o.AddComponent<MeshRenderer>();
  renderer.mesh = CachedMesh(world, kind.name, kind.build);
  renderer.material = material;
  renderer.isStatic = true;
  // Only x is tested, so a box with zero width means no collider at all, as for TapePost.
  if (kind.box.x > 0) {
    auto& box = o.AddComponent<BoxCollider>();
    box.size = kind.box;
    box.center = {0, kind.boxLift, 0};
  }
  return o;
}

}  // namespace ember::checkpoint
