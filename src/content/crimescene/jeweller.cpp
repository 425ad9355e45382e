// The second case: the jeweller's on the corner, its display smashed in broad
// daylight. The shop stands on the north side near the middle of the street;
// the evidence is laid out on a folding table on the lawn in front.
#include "content/checkpoint/props.h"
#include "content/crimescene/case_place.h"
#include "content/crimescene/dressing.h"
#include "content/crimescene/room.h"
#include "content/crimescene/town.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"

namespace ember::crimescene {
namespace {

using models::Box;
using models::Model;
namespace look = checkpoint::look;

constexpr float kWest = 0, kEast = 12, kSouth = 9, kNorth = 16, kDoorX = 6;

const Color kCase = Rgb(0x2b2f38);
const Color kCaseGlass = Rgb(0x9fd4e6, 0.6f);
const Color kGold = Rgb(0xe0b040);
const Color kVelvet = Rgb(0x5a1f3a);

MeshData ShopFittings() {
  Model m;
  const float f = kRoomFloor;
  // Glass counters down both sides, the one on the west smashed open.
  for (auto [x, z0, z1] : {std::tuple{1.0f, 9.8f, 12.0f}, std::tuple{11.0f, 10.0f, 14.5f}}) {
    const float len = z1 - z0, cz = (z0 + z1) / 2;
    m.Add(Box({0.8f, 0.8f, len}, kCase), {x, f + 0.4f, cz});
    m.Add(Box({0.7f, 0.04f, len - 0.1f}, kVelvet), {x, f + 0.82f, cz});
    for (float z = z0 + 0.3f; z < z1 - 0.2f; z += 0.45f) m.Add(Box({0.1f, 0.03f, 0.1f}, kGold), {x, f + 0.85f, z});
  }
  m.Add(Box({0.78f, 0.04f, 4.4f}, kCaseGlass), {11.0f, f + 1.2f, 12.25f});
  for (float z : {10.0f, 14.5f}) m.Add(Box({0.78f, 0.4f, 0.03f}, kCaseGlass), {11.0f, f + 1.0f, z});
  // The shards of the west counter's glass on the floor.
  for (int i = 0; i < 7; ++i)
    m.Add(Box({0.18f - 0.015f * i, 0.01f, 0.12f + 0.01f * i}, kCaseGlass),
          {1.6f + 0.17f * (i % 3), f + 0.006f, 10.2f + 0.3f * i}, {0, 37.0f * i, 0});
  // The back counter with the till, a safe in the corner.
  m.Add(Box({5, 0.95f, 0.7f}, palette::kWood), {6, f + 0.47f, 15.4f});
  m.Add(Box({0.45f, 0.3f, 0.4f}, Rgb(0x30343a), 0.03f), {7.4f, f + 1.1f, 15.4f});
  m.Add(Box({0.9f, 1.1f, 0.8f}, Rgb(0x4a4f58), 0.04f), {11.2f, f + 0.55f, 15.3f});
  // A sign board over the door.
  m.Add(Box({6, 0.7f, 0.12f}, Rgb(0x1f3a5c)), {kDoorX, 3.2f, kSouth - 0.12f});
  m.Add(Box({5.4f, 0.14f, 0.13f}, kGold), {kDoorX, 3.2f, kSouth - 0.13f});
  return m.Finish(0.02f, 841);
}

}  // namespace

CasePlace BuildJeweller(World& world, Object& parent, const std::shared_ptr<Material>& material) {
  CasePlace out;
  const Room room = BuildCaseRoom(world, parent,
                                  {.name = "Jeweller",
                                   .west = kWest,
                                   .east = kEast,
                                   .south = kSouth,
                                   .north = kNorth,
                                   .height = 3.2f,
                                   .doorX = kDoorX,
                                   .windows = {2.5f, 9.5f},
                                   .walls = Rgb(0xd9cfb8),
                                   .floor = Rgb(0x6f6a63),
                                   .roof = Rgb(0x3c4048),
                                   .door = Rgb(0x2a4a3a),
                                   .gable = false},
                                  {{{1.0f, 10.9f}, {0.8f, 0.9f, 2.2f}},
                                   {{11.0f, 12.25f}, {0.8f, 1.3f, 4.5f}},
                                   {{6, 15.4f}, {5, 1, 0.7f}},
                                   {{11.2f, 15.3f}, {0.9f, 1.1f, 0.8f}}},
                                  material, out);
  Object& shop = *room.root;
  Piece(world, shop, "Fittings", checkpoint::CachedMesh(world, "JewellerFittings", ShopFittings), material,
        OnStreet({0, 0}), 0);
  DressJeweller(world, shop, material);
  AddLamp(world, shop, {6, 12.5f}, 2.9f, Rgb(0xfff4e0), 1.0f, 10);

  // The tape across the front.
  for (float x : {-1.0f, 3.0f, 9.0f, 13.0f})
    checkpoint::PlaceProp(world, shop, "TapePost", {x, 7.2f}, 0, material).transform.SetPosition(OnStreet({x, 7.2f}));
  const float f = room.floorTop;
  out.firstMarkX = -30;
  out.arrival = {-2, street::kEastLane};
  out.parked = {-3, -street::kRoadHalf + 1.1f};
  out.parkedYaw = 90;
  out.standAt = {kDoorX - 1.5f, 5.4f};
  out.standYaw = 20;
  out.items = {
      {Evidence::Crowbar, {2.3f, f, 12.6f}, 60, {}},
      {Evidence::Glove, {9.6f, f, 10.4f}, -20, {}},
      {Evidence::Phone, {5.2f, f, 14.4f}, 15, {}},
  };
  LayOutOutdoors(world, shop, {3.0f, 6.4f}, material, out);  // on the lawn, clear of the next house's hedge
  out.prints = {
      {false, {5.0f, f, 10.5f}, -15},
      {false, {7.7f, f, 12.6f}, 25},
      {true, {3.6f, f + 1.3f, kNorth - 0.12f}, 180},
      {true, {kWest + 0.12f, f + 1.2f, 13.6f}, 90},
  };
  out.doorShots = LookInsideShots({kDoorX, kSouth}, {2.5f, f + 0.5f, 11.5f}, {6, f + 1, 15});
  out.arrestCar = {2, street::kWestLane};
  out.arrestShots = ArrestShots(out.arrestCar);
  out.sky = forest::SkyTime::Afternoon;
  return out;
}

}  // namespace ember::crimescene
