// The third case: room 3 of the Pinewood Motel, at the east end of the street,
// at night. The other rooms are shut; the evidence is laid out on a folding
// table in the car park.
#include "content/checkpoint/props.h"
#include "content/crimescene/case_place.h"
#include "content/crimescene/dressing.h"
#include "content/crimescene/room.h"
#include "content/crimescene/town.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "engine/render/material.h"

namespace ember::crimescene {
namespace {

using models::Box;
using models::Cylinder;
using models::Model;
namespace look = checkpoint::look;

// Street coordinates: x runs along the street, z to the north. The door's 39.2 continues the 5 m
// spacing of the wings' doors, whose nearest ones stand at 34.2 and 44.2.
constexpr float kWest = 38, kEast = 43, kSouth = 9, kNorth = 15, kDoorX = 39.2f;
const Color kStucco = Rgb(0xc9b08a);
const Color kRoomDoor = Rgb(0x3f6f7a);

/// The rooms either side of the case's, shut: solid blocks with their doors and windows.
MeshData Wings() {
  Model m;
  for (auto [x0, x1] : {std::pair{28.0f, kWest}, std::pair{kEast, 53.0f}}) {
    const float w = x1 - x0, cx = (x0 + x1) / 2;
    m.Add(Box({w, 2.8f, kNorth - kSouth}, kStucco), {cx, 1.4f, (kSouth + kNorth) / 2});
    m.Add(Box({w + 0.6f, 0.3f, kNorth - kSouth + 0.6f}, look::kRoofSlate), {cx, 2.95f, (kSouth + kNorth) / 2});
    m.Add(Box({w + 0.6f, 0.12f, 1.6f}, look::kRoofSlate), {cx, 2.5f, kSouth - 0.9f});
    // The west wing, 28 to 38, gets doors at 29.2 and 34.2; the next, 39.2, is past the limit of
    // 37. Each window is 2.2 further on, and the last ends at 37.1, still on the block.
    for (float x = x0 + 1.2f; x < x1 - 1; x += 5) {
      m.Add(Box({0.95f, 2.1f, 0.06f}, kRoomDoor), {x, 1.05f, kSouth - 0.03f});
      m.Add(Box({1.4f, 0.9f, 0.06f}, look::kGlass), {x + 2.2f, 1.5f, kSouth - 0.03f});
    }
  }
  return m.Finish(0.02f, 851);
}

// Modelled in street coordinates and lifted by kRoomFloor, so the mesh is placed at the street's
// origin. The bed's east side is at 42.9, the inner face of the east wall, which is 0.2 thick
// about x = 43.
MeshData RoomFurniture() {
  Model m;
  const float f = kRoomFloor;
  // The bed against the east wall, the nightstand, the dresser with the TV.
  m.Add(Box({1.6f, 0.45f, 2.1f}, Rgb(0x6a4a3a)), {42.1f, f + 0.22f, 12.6f});
  m.Add(Box({1.55f, 0.18f, 2.0f}, Rgb(0xd8d2c0)), {42.1f, f + 0.54f, 12.6f});
  m.Add(Box({1.5f, 0.2f, 0.5f}, Rgb(0xa33a3a)), {42.1f, f + 0.66f, 13.3f});  // a rumpled blanket
  m.Add(Box({0.5f, 0.55f, 0.45f}, palette::kWood), {42.5f, f + 0.27f, 14.4f});
  m.Add(Box({1.3f, 0.8f, 0.5f}, palette::kWood), {38.45f, f + 0.4f, 13.0f}, {0, 90, 0});
  m.Add(Box({0.16f, 0.5f, 0.8f}, Rgb(0x1b1d20)), {38.5f, f + 1.08f, 13.0f});
  // A torn-up rug and a spilled bag.
  m.Add(Box({2, 0.01f, 1.4f}, Rgb(0x4c6a78)), {40.6f, f + 0.005f, 11.6f}, {0, 8, 0});
  m.Add(Box({0.5f, 0.25f, 0.3f}, Rgb(0x2e3a2a), 0.04f), {39.4f, f + 0.12f, 14.3f}, {0, 30, 0});
  return m.Finish(0.02f, 852);
}

// Unlike the wings and the furniture, the sign is modelled round its own foot, and its placement
// moves it to the roadside. The pink panel is 0.02 deeper than the board, so it shows on both
// faces.
MeshData Sign() {
  Model m;
  m.Add(Cylinder(0.1f, 0.1f, 5.5f, 8, look::kWire), {0, 0, 0});
  m.Add(Box({3.2f, 1.1f, 0.25f}, Rgb(0x18303a), 0.05f), {0, 5.6f, 0});
  m.Add(Box({2.8f, 0.5f, 0.27f}, Rgb(0xff5e7a)), {0, 5.6f, 0});
  return m.Finish(0.02f, 853);
}

}  // namespace

CasePlace BuildMotel(World& world, Object& parent, const std::shared_ptr<Material>& material) {
  CasePlace out;
  // The two blocks match the bed and the dresser. The dresser is modelled 1.3 by 0.5 and turned 90
  // degrees, so its block has those sides swapped, and the block's height of 1.3 takes in the TV.
  const Room room =
      BuildCaseRoom(world, parent,
                    {.name = "MotelRoom3",
                     .west = kWest,
                     .east = kEast,
                     .south = kSouth,
                     .north = kNorth,
                     .doorX = kDoorX,
                     .windows = {41.6f},
                     .walls = kStucco,
                     .floor = Rgb(0x5c5044),
                     .roof = look::kRoofSlate,
                     .door = kRoomDoor,
                     .gable = false},
                    {{{42.1f, 12.6f}, {1.6f, 0.7f, 2.1f}}, {{38.45f, 13.0f}, {0.5f, 1.3f, 1.3f}}}, material, out);
  Object& motel = *room.root;
  Piece(world, motel, "Wings", checkpoint::CachedMesh(world, "MotelWings", Wings), material, OnStreet({0, 0}), 0);
  // These boxes repeat by hand what Wings works out from its constants: 28 to 38 gives a centre of
  // 33 and a width of 10. They must be changed together.
  Block(world, motel, "WestWing", OnStreet({33, 12}), {10, 2.8f, 6});
  Block(world, motel, "EastWing", OnStreet({48, 12}), {10, 2.8f, 6});
  Piece(world, motel, "Furniture", checkpoint::CachedMesh(world, "MotelFurniture", RoomFurniture), material,
        OnStreet({0, 0}), 0);
  DressMotel(world, motel, material);
  // A copy, so that the glow stays on the sign: emission set on the shared material would show on
  // everything else drawn with it.
  auto neon = std::make_shared<Material>(*material);
  neon->name = "MotelNeon";
  neon->emission = Rgb(0x802030);
  Piece(world, motel, "Sign", checkpoint::CachedMesh(world, "MotelSign", Sign), neon, OnStreet({27, 6.8f}), 0,
        {0.3f, 5.5f, 0.3f}, {0, 2.7f, 0});
  for (auto [at, lift, colour, range] : {std::tuple{glm::vec2(40.5f, 12), 2.5f, Rgb(0xffd8a0), 6.0f},
                                         std::tuple{glm::vec2(27, 6.2f), 5.6f, Rgb(0xff5e7a), 9.0f},
                                         std::tuple{glm::vec2(36, 8.0f), 2.6f, Rgb(0xffe0b0), 7.0f}}) {
    AddLamp(world, motel, at, lift, colour, 0.7f, range);
  }
  const float f = room.floorTop;
  out.firstMarkX = 0;
  out.arrival = {34, street::kEastLane};
  out.parked = {33, -street::kRoadHalf + 1.1f};
  out.parkedYaw = 90;
  out.standAt = {kDoorX - 1.2f, 5.4f};
  out.standYaw = 15;
  out.items = {
      {Evidence::Knife, {40.6f, f, 10.2f}, -50, {}},
      {Evidence::Wallet, {40.0f, f, 14.2f}, 25, {}},
      {Evidence::Glove, {42.6f, f, 10.8f}, 80, {}},
  };
  // Must follow the filling of out.items, because it writes a slot into each item already listed;
  // assigning the list afterwards would wipe the slots.
  LayOutOutdoors(world, motel, {35.5f, 6.6f}, material, out);
  // The prints marked true are on walls: 0.12 in from the wall's line is 0.02 clear of its inner
  // face, and the yaw turns them into the room. The others lie at floor height.
  out.prints = {
      {false, {39.6f, f, 10.8f}, 5},
      {false, {40.9f, f, 12.6f}, -20},
      {true, {41.0f, f + 1.2f, kNorth - 0.12f}, 180},
      {true, {kEast - 0.12f, f + 1.25f, 10.4f}, -90},
  };
  out.doorShots = LookInsideShots({kDoorX, kSouth}, {41.5f, f + 0.4f, 12.5f}, {40, f + 0.8f, 14});
  out.arrestCar = {31, street::kWestLane};
  // Reads arrestCar, which therefore has to be set first.
  out.arrestShots = ArrestShots(out.arrestCar);
  out.sky = forest::SkyTime::Night;
  return out;
}

}  // namespace ember::crimescene
