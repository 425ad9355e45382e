/*
 * Builds the scenery of the garage levels: a level pad in the forest with a road, a dealer's lot
 * and a workshop. The model functions shape meshes around a local origin, and BuildGaragePlace
 * sets them out under the level's ground object, adding colliders and lights. Heights come from
 * one shared forest plan through PadHeight and OnPad, so the pieces stand level with the ground
 * built from that same plan. The visible workshop and the walls that block movement are made
 * separately, so their measurements have to be changed together.
 */
#include "content/garage/garage_place.h"

#include <algorithm>
#include <cmath>

#include "content/checkpoint/props.h"
#include "content/forest/forest_world.h"
#include "content/forest/plan.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "content/stage/stage.h"
#include "content/vehicle/car.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace ember::garage {
namespace {

using models::Box;
using models::Cylinder;
using models::Model;
namespace pal = palette;
namespace look = checkpoint::look;
using namespace site;

// The pad: the lot, the road and the workshop's yard, all level.
constexpr float kPadWest = -40, kPadEast = 36, kPadSouth = -6, kPadNorth = 21;
// The road covers z from -4.6 to 2.2, which leaves a narrow strip before the yard's asphalt begins
// at 2.5.
constexpr float kRoadZ = -1.2f, kRoadHalf = 3.4f;

const Color kTiles = Rgb(0x8d8a83);
const Color kOil = Rgb(0x5e5b55);
const Color kBlue = Rgb(0x2f5f8f);
const Color kYellow = Rgb(0xe8b923);
const Color kPegboard = Rgb(0x9b7b55);
const Color kRubber = Rgb(0x1e1e20);

// The plan is made once and kept, since PadHeight reads it on each call and BuildGaragePlace
// shapes the ground from it. Two differing plans would leave props floating or sunk.
const forest::ForestPlan& GaragePlan() {
  static const forest::ForestPlan plan = forest::PlanWithPad(kPadWest, kPadEast, kPadSouth, kPadNorth, {0, 8}, 14, 6);
  return plan;
}

std::shared_ptr<Mesh> Cached(World& world, const char* name, MeshData (*build)()) {
  return checkpoint::CachedMesh(world, name, build);
}

/// A static piece with an optional blocking box (its centre in the piece's space).
Object& Piece(World& world, Object& parent, const char* name, std::shared_ptr<Mesh> mesh,
              const std::shared_ptr<Material>& material, glm::vec2 xz, float yaw, glm::vec3 box = glm::vec3(0),
              glm::vec3 boxCentre = glm::vec3(0)) {
  return stage::Piece(world, parent, name, std::move(mesh), material, OnPad(xz), yaw, box, boxCentre);
}

// An invisible blocker between two floor points. The yaw turns the object's z axis along the wall,
// so the length goes into the box's z size: from (-7, 6) to (7, 6) the yaw is 90 degrees and the
// length 14. The centre is raised by half the height because the object itself sits on the floor.
void Wall(World& world, Object& parent, glm::vec2 from, glm::vec2 to, float height) {
  const glm::vec2 mid = (from + to) * 0.5f, d = to - from;
  Object& o = world.CreateObject("Wall", &parent);
  o.transform.SetPosition(OnPad(mid));
  o.transform.SetEulerAngles({0, glm::degrees(std::atan2(d.x, d.y)), 0});
  auto& b = o.AddComponent<BoxCollider>();
  b.size = {0.3f, height, glm::length(d)};
  b.center = {0, height / 2, 0};
}

/// The ground between `from` and `to` on x: grey asphalt under the lot and the
/// yard, the darker road between, its lines, the lot's bays and the workshop's.
MeshData PadModel(float from, float to, int span) {
  Model m;
  const float length = to - from, mid = (from + to) / 2;
  // The range is half open, so a mark centred exactly on the border of two spans is drawn by one
  // of them and not by both.
  const auto within = [from, to](float x) { return x >= from && x < to; };
  // The yard's asphalt stops at the pad's edges; the road runs two metres on.
  const float yardFrom = std::max(from, kPadWest), yardTo = std::min(to, kPadEast);
  // A span that lies wholly beyond the pad would give the yard a negative width, so it gets no
  // yard slab.
  if (yardTo > yardFrom)
    m.Add(Box({yardTo - yardFrom, 0.1f, kPadNorth - 2.5f}, Rgb(0x55575a)),
          {(yardFrom + yardTo) / 2, 0.0f, (kPadNorth + 2.5f) / 2});
  m.Add(Box({length, 0.12f, kRoadHalf * 2}, look::kAsphalt), {mid, 0, kRoadZ});
  // Dashes are two metres long with two metres between them. The test uses the dash's centre, so a
  // dash that crosses a span's border is still drawn whole, and once.
  for (float x = kPadWest; x < kPadEast; x += 4)
    if (within(x + 1)) m.Add(Box({2, 0.13f, 0.16f}, look::kLine), {x + 1, 0, kRoadZ});
  for (float side : {-1.0f, 1.0f})
    m.Add(Box({length, 0.13f, 0.12f}, look::kLine), {mid, 0, kRoadZ + side * (kRoadHalf - 0.3f)});
  // The lot's bays: white lines either side of each display car.
  for (float x = -36.4f; x <= -22; x += 4.6f)
    if (within(x)) m.Add(Box({0.12f, 0.12f, 5.0f}, look::kLine), {x, 0, 10.5f});
  // The workshop's bay in front of its door, yellow.
  if (within(kBay.x)) {
    for (float x : {-1.6f, 1.6f}) m.Add(Box({0.14f, 0.13f, 4.6f}, kYellow), {kBay.x + x, 0, kBay.y});
    // The crossbar is 3.34 wide to reach the outer edges of the side lines: 3.2 between their
    // centres plus one line width of 0.14. The opposite end of the bay stays open.
    m.Add(Box({3.34f, 0.13f, 0.14f}, kYellow), {kBay.x, 0, kBay.y - 2.3f});
  }
  // The second value steps by 16 for each span (701, 717, 733), which keeps it clear of 702 to 710
  // used by the other models here.
  return m.Finish(0.02f, 701 + span * 16);
}

// The front faces -z, where the glass is, and the origin lies at ground level in the middle of the
// floor.
MeshData OfficeModel() {
  Model m;
  // A low cabin with a glass front, a flat roof with an overhang and the dealer's sign.
  m.Add(Box({7, 0.3f, 4.4f}, look::kConcreteDark), {0, 0.15f, 0});
  m.Add(Box({7, 2.9f, 0.2f}, look::kWhite), {0, 1.75f, 2.1f});
  for (float x : {-3.4f, 3.4f}) m.Add(Box({0.2f, 2.9f, 4.4f}, look::kWhite), {x, 1.75f, 0});
  m.Add(Box({6.6f, 1.9f, 0.08f}, look::kGlass), {0, 1.55f, -2.16f});
  for (float x : {-3.4f, -1.1f, 1.1f, 3.4f}) m.Add(Box({0.16f, 2.9f, 0.16f}, look::kWhite), {x, 1.75f, -2.16f});
  m.Add(Box({6.8f, 0.5f, 0.16f}, look::kWhite), {0, 2.95f, -2.16f});
  // The roof is moved 0.4 forward, so it stands out about a metre over the glass but only 0.2
  // behind the back wall.
  m.Add(Box({8, 0.25f, 5.6f}, look::kBarrierRed, 0.04f), {0, 3.3f, -0.4f});
  // The sign on the roof: a red board, a white band, a yellow star.
  m.Add(Box({5, 1.1f, 0.2f}, look::kBarrierRed, 0.04f), {0, 4.1f, -2.6f});
  // The band is 0.02 thicker than the board, so it shows on both faces instead of sharing a
  // surface with them.
  m.Add(Box({4.4f, 0.32f, 0.22f}, look::kWhite), {0, 4.1f, -2.6f});
  m.Add(Cylinder(0.42f, 0.42f, 0.24f, 5, kYellow), {-2.1f, 4.1f, -2.85f}, {90, 0, 0});
  // The desk and a chair seen through the glass.
  m.Add(Box({2.2f, 0.8f, 0.8f}, pal::kWood), {0.6f, 0.7f, 0.6f});
  m.Add(Box({0.5f, 0.9f, 0.5f}, kBlue), {0.6f, 0.75f, 1.4f});
  return m.Finish(0.03f, 702);
}

// The cloth runs from the pole along +z, so the yaw given to the piece sets the direction in which
// the flag flies.
MeshData FlagPoleModel() {
  Model m;
  m.Add(Cylinder(0.06f, 0.05f, 5, 6, look::kWhite), {0, 0, 0});
  m.Add(Box({0.03f, 0.9f, 1.4f}, kYellow), {0, 4.4f, 0.7f});
  m.Add(Box({0.035f, 0.3f, 1.4f}, look::kBarrierRed), {0, 4.4f, 0.7f});
  return m.Finish(0.03f, 703);
}

// The footprint of 14 by 12 is repeated as offsets of 7 and 6 in the Wall calls of
// BuildGaragePlace. Change both together, or the bricks and the blockers drift apart.
MeshData WorkshopModel() {
  Model m;
  const float w = 14, d = 12, h = 4.6f, t = 0.3f;
  // Brick walls on a concrete floor, the front open across the door.
  m.Add(Box({w, 0.12f, d}, kTiles), {0, 0.06f, 0});
  m.Add(Box({w, h, t}, look::kBrick), {0, h / 2, d / 2});
  for (float x : {-w / 2, w / 2}) m.Add(Box({t, h, d}, look::kBrick), {x, h / 2, 0});
  // What the door leaves of the front is split into two equal panels, each centred halfway between
  // the door's edge and the corner.
  const float side = (w - kDoorHalf * 2) / 2;
  for (float s : {-1.0f, 1.0f}) m.Add(Box({side, h, t}, look::kBrick), {s * (kDoorHalf + side / 2), h / 2, -d / 2});
  // The lintel hangs from 4.6 down to 3.5, and the drum below it lowers the visible opening to
  // 3.05.
  m.Add(Box({kDoorHalf * 2, 1.1f, t}, look::kBrick), {0, h - 0.55f, -d / 2});
  // The rolled-up door's drum and its yellow and black edge.
  m.Add(Box({kDoorHalf * 2 + 0.4f, 0.5f, 0.6f}, look::kWire), {0, h - 1.3f, -d / 2 + 0.3f});
  // Eight blocks fill the door's width without gaps. With a half width H their centres run from
  // -7/8 H to 7/8 H in steps of H/4.
  for (int i = 0; i < 8; ++i)
    m.Add(Box({kDoorHalf * 2 / 8, 0.18f, 0.34f}, i % 2 ? kRubber : kYellow),
          {-kDoorHalf + kDoorHalf / 8 * (2 * i + 1), 0.09f, -d / 2});
  // A blue band under the eaves and the roof above.
  m.Add(Box({w + 0.2f, 0.6f, 0.32f}, kBlue), {0, h - 0.4f, -d / 2 - 0.05f});
  m.Add(Box({w + 1, 0.3f, d + 1}, look::kRoofSlate, 0.04f), {0, h + 0.15f, 0});
  // Oil stains on the floor.
  m.Add(Box({2.2f, 0.125f, 1.4f}, kOil), {0, 0.06f, 1.5f});
  return m.Finish(0.03f, 704);
}

MeshData LiftModelImpl() {
  Model m;
  for (float x : {-1.7f, 1.7f}) {
    m.Add(Box({0.36f, 3.4f, 0.36f}, kBlue, 0.03f), {x, 1.7f, 0});
    m.Add(Box({0.8f, 0.12f, 0.8f}, look::kWire), {x, 0.06f, 0});
    // Scaling x by 0.7 pulls the arms inwards from the posts. Each reaches from 0.54 to 1.84 off
    // the middle, leaving 1.08 free between the two sides.
    m.Add(Box({1.3f, 0.12f, 0.16f}, kYellow), {x * 0.7f, 0.35f, -0.6f});
    m.Add(Box({1.3f, 0.12f, 0.16f}, kYellow), {x * 0.7f, 0.35f, 0.6f});
  }
  m.Add(Box({3.8f, 0.2f, 0.3f}, kBlue), {0, 3.5f, 0});
  return m.Finish(0.03f, 705);
}

MeshData BenchModel() {
  Model m;
  m.Add(Box({3, 0.08f, 0.8f}, pal::kWood), {0, 0.9f, 0});
  for (float x : {-1.4f, 1.4f})
    for (float z : {-0.34f, 0.34f}) m.Add(Box({0.08f, 0.9f, 0.08f}, look::kWire), {x, 0.45f, z});
  m.Add(Box({2.9f, 0.06f, 0.7f}, look::kWire), {0, 0.25f, 0});
  // The bench top ends at 0.94, and the heights of the toolbox and the vice are chosen so that
  // their undersides rest exactly there.
  m.Add(Box({0.5f, 0.2f, 0.3f}, look::kBarrierRed), {-0.8f, 1.04f, 0});  // a toolbox
  m.Add(Box({0.3f, 0.24f, 0.3f}, pal::kIron), {0.9f, 1.06f, 0.1f});      // a vice
  // The pegboard on the wall behind, hung with tools.
  m.Add(Box({3, 1.4f, 0.05f}, kPegboard), {0, 1.9f, 0.42f});
  for (int i = 0; i < 6; ++i) {
    const float x = -1.2f + 0.48f * i;
    m.Add(Box({0.06f, 0.36f + 0.06f * (i % 3), 0.04f}, i % 2 ? look::kBarrierRed : pal::kIron), {x, 1.9f, 0.38f});
    // Handles grow by 0.06 around a fixed centre, so their tops rise by 0.03. The heads rise by
    // the same 0.03 and keep one distance from the handles.
    m.Add(Box({0.2f, 0.05f, 0.04f}, pal::kIron), {x, 2.14f + 0.03f * (i % 3), 0.38f});
  }
  return m.Finish(0.03f, 706);
}

MeshData TyresModel() {
  Model m;
  // The step of 0.25 is slightly more than a tyre's thickness of 0.24, which leaves a thin seam
  // between the tyres.
  for (int i = 0; i < 4; ++i) m.Add(Cylinder(0.36f, 0.36f, 0.24f, 10, kRubber), {0, 0.25f * i, 0});
  m.Add(Cylinder(0.36f, 0.36f, 0.24f, 10, kRubber), {0.8f, 0, 0.1f});
  return m.Finish(0.02f, 707);
}

MeshData DrumModel() {
  Model m;
  m.Add(Cylinder(0.3f, 0.3f, 0.9f, 10, kBlue), {0, 0, 0});
  // The hoops are 0.01 wider in radius than the drum, otherwise they would vanish into its side.
  for (float y : {0.25f, 0.62f}) m.Add(Cylinder(0.31f, 0.31f, 0.05f, 10, look::kWire), {0, y, 0});
  return m.Finish(0.02f, 708);
}

// Only the fitting and its pale strip; the light itself is added where the lamp is placed.
MeshData LampModel() {
  Model m;
  m.Add(Box({1.6f, 0.08f, 0.2f}, look::kWhite), {0, 0, 0});
  m.Add(Box({1.5f, 0.04f, 0.16f}, Rgb(0xfff6d8)), {0, -0.05f, 0});
  return m.Finish(0.0f, 709);
}

}  // namespace

// One sample at (0, 8) serves the whole pad because the pad is level. The 0.06 equals the height
// of the road slab above its own centre.
float PadHeight() { return GaragePlan().GroundHeight(0, 8) + 0.06f; }
// The second component of `xz` is the world's z. The height is the pad's even for a point outside
// it, so use this only for places on the pad.
glm::vec3 OnPad(glm::vec2 xz, float lift) { return {xz.x, PadHeight() + lift, xz.y}; }

MeshData TowTruckModel() {
  Model m;
  // The cab at the front (+z), the flatbed behind, the boom at the back.
  m.Add(Box({2.2f, 1.4f, 2.0f}, kYellow, 0.08f), {0, 1.3f, 2.2f});
  m.Add(Box({2.0f, 0.7f, 0.08f}, look::kGlass), {0, 1.7f, 3.22f});
  m.Add(Box({2.2f, 0.6f, 2.4f}, kYellow, 0.06f), {0, 0.9f, 2.2f});
  m.Add(Box({1.2f, 0.14f, 0.3f}, look::kHazard), {0, 2.08f, 2.2f});  // the beacon bar
  m.Add(Box({2.3f, 0.3f, 4.4f}, look::kWire), {0, 0.75f, -1.4f});
  m.Add(Box({0.2f, 1.6f, 0.2f}, pal::kIron), {0, 1.6f, -3.4f});
  m.Add(Box({0.16f, 0.16f, 1.4f}, pal::kIron), {0, 2.3f, -3.9f}, {-25, 0, 0});
  // The wheels are turned on their side so their axles lie across the truck. Their centres sit one
  // radius, 0.45, above the origin, which puts the origin at ground level.
  for (float x : {-1.05f, 1.05f})
    for (float z : {2.4f, -0.6f, -2.6f}) m.Add(Cylinder(0.45f, 0.45f, 0.34f, 10, kRubber), {x, 0.45f, z}, {0, 0, 90});
  return m.Finish(0.03f, 710);
}

MeshData LiftModel() { return LiftModelImpl(); }

// The ground comes first because its object is the parent of everything placed afterwards and is
// handed back as the root, together with the materials.
GaragePlace BuildGaragePlace(World& world) {
  GaragePlace out;
  out.materials = forest::MakeForestMaterials();
  const forest::ForestPlan& plan = GaragePlan();
  Object& env = forest::BuildLevelGround(world, plan, out.materials);
  out.root = env;
  const auto& m = out.materials.solid;

  Object& pad = world.CreateObject("Pad", &env);
  // The range goes two metres past the pad at both ends, which is where PadModel lets the road run
  // on without the yard.
  stage::SpannedGround(world, pad, "Asphalt", kPadWest - 2, kPadEast + 2, PadModel, out.materials.ground,
                       OnPad({0, 0}));
  pad.transform.SetPosition({0, -0.05f, 0});

  // The dealer's lot: the office, the flags, the cars on show.
  Object& lot = world.CreateObject("DealersLot", &env);
  Piece(world, lot, "Office", Cached(world, "DealerOffice", OfficeModel), m, kOffice, 0, {7, 3.4f, 4.4f}, {0, 1.7f, 0});
  for (glm::vec2 at : {glm::vec2(-38, 3), glm::vec2(-21, 3), glm::vec2(-38, 19.5f), glm::vec2(-11, 19.5f)})
    Piece(world, lot, "FlagPole", Cached(world, "LotFlag", FlagPoleModel), m, at, 90, {0.15f, 5, 0.15f}, {0, 2.5f, 0});
  // The position is set again through OnPad so that the post stands at the pad's height, whatever
  // height PlaceProp gave it.
  checkpoint::PlaceProp(world, lot, "LampPost", {-10.5f, 13}, -90, m).transform.SetPosition(OnPad({-10.5f, 13}));
  checkpoint::PlaceProp(world, lot, "LampPost", {-38, 11}, 90, m).transform.SetPosition(OnPad({-38, 11}));
  // The cars stand midway between the bay lines of PadModel: lines at -36.4 and -31.8 give -34.1.
  // Moving the lines means moving the cars.
  vehicle::BuildCar(world, 1, OnPad({-34.1f, 10.5f}, 0.1f), 180, &lot);
  vehicle::BuildCar(world, 0, OnPad({-29.5f, 10.5f}, 0.1f), 180, &lot);
  vehicle::BuildCar(world, 1, OnPad({-24.9f, 10.5f}, 0.1f), 180, &lot);

  // The workshop.
  Object& shop = world.CreateObject("Workshop", &env);
  // The building is 12 deep, so a centre 6 behind kDoorZ puts its front wall on the door line.
  const glm::vec2 c{kWorkshop.x, kDoorZ + 6};
  // No box is passed here, since a single one would fill the room and shut out the player and the
  // car. The Wall calls below block the sides instead.
  Piece(world, shop, "Building", Cached(world, "WorkshopBuilding", WorkshopModel), m, c, 0);
  Wall(world, shop, c + glm::vec2(-7, -6), c + glm::vec2(-7, 6), 4.6f);
  Wall(world, shop, c + glm::vec2(7, -6), c + glm::vec2(7, 6), 4.6f);
  Wall(world, shop, c + glm::vec2(-7, 6), c + glm::vec2(7, 6), 4.6f);
  // The front is blocked in two parts that stop at the door's edges, matching the brick panels of
  // WorkshopModel.
  Wall(world, shop, c + glm::vec2(-7, -6), c + glm::vec2(-kDoorHalf, -6), 4.6f);
  Wall(world, shop, c + glm::vec2(kDoorHalf, -6), c + glm::vec2(7, -6), 4.6f);
  // The lift has no blocking box either, so a car can be driven in between its posts.
  Piece(world, shop, "Lift", Cached(world, "CarLift", LiftModelImpl), m, kLift, 0);
  // The pegboard is on the bench's +z side, and a yaw of -90 turns that side to the west wall. The
  // second bench backs onto the rear wall and needs no turn.
  Piece(world, shop, "Bench", Cached(world, "Workbench", BenchModel), m, c + glm::vec2(-6.3f, 2), -90, {3, 1, 0.8f},
        {0, 0.5f, 0});
  Piece(world, shop, "Bench", Cached(world, "Workbench", BenchModel), m, c + glm::vec2(3.5f, 5.4f), 0, {3, 1, 0.8f},
        {0, 0.5f, 0});
  // The box is shifted by 0.4 so that it spans both the stack and the loose tyre beside it, from
  // -0.4 to 1.2 on x.
  Piece(world, shop, "Tyres", Cached(world, "TyreStack", TyresModel), m, c + glm::vec2(5.8f, -4.6f), 0, {1.6f, 1, 0.8f},
        {0.4f, 0.5f, 0});
  // Two drums stand in the back corner inside; the third is outside, two metres beyond the side
  // wall.
  for (glm::vec2 at : {c + glm::vec2(6.2f, 2.8f), c + glm::vec2(5.5f, 3.4f), glm::vec2(kWorkshop.x + 9, kDoorZ - 1)})
    Piece(world, shop, "Drum", Cached(world, "OilDrum", DrumModel), m, at, 0, {0.6f, 0.9f, 0.6f}, {0, 0.45f, 0});
  for (float z : {-3.0f, 1.0f, 4.0f}) {
    Object& lamp = Piece(world, shop, "Lamp", Cached(world, "ShopLamp", LampModel), m, c + glm::vec2(0, z), 0);
    // Piece puts the lamp on the floor, so it is lifted afterwards to 4.3, just under the roof at
    // 4.6. The light is a component of the lamp and moves with it.
    lamp.transform.SetPosition(OnPad(c + glm::vec2(0, z), 4.3f));
    auto& light = lamp.AddComponent<Light>();
    light.type = Light::Type::Point;
    light.color = Rgb(0xfff0d0);
    light.intensity = 1.0f;
    light.range = 8;
  }
  checkpoint::PlaceProp(world, shop, "LampPost", {kWorkshop.x - 6, kDoorZ - 2}, 180, m)
      .transform.SetPosition(OnPad({kWorkshop.x - 6, kDoorZ - 2}));
  checkpoint::PlaceProp(world, shop, "Crate", {kWorkshop.x + 5, kDoorZ - 2}, 10, m)
      .transform.SetPosition(OnPad({kWorkshop.x + 5, kDoorZ - 2}));
  return out;
}

}  // namespace ember::garage
