// The first case: a small house on Alder Street, broken into at dusk. The car
// starts at the west end of the street; the house stands on the north side.
#include "content/checkpoint/props.h"
#include "content/crimescene/case_place.h"
#include "content/crimescene/dressing.h"
#include "content/crimescene/room.h"
#include "content/crimescene/town.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace ember::crimescene {
namespace {

using models::Box;
using models::Cylinder;
using models::Model;
namespace look = checkpoint::look;

// The house: x from kWest to kEast, z from kSouth (the front) to kNorth.
constexpr float kWest = 19, kEast = 29, kSouth = 9, kNorth = 17;
constexpr float kDoorX = 24;
constexpr float kFloor = kRoomFloor;

const Color kRug = Rgb(0x7a2f36);
const Color kSofa = Rgb(0x4a6a58);
const Color kCounter = Rgb(0xd8d2c4);

MeshData Furniture() {
  Model m;
  const float f = kFloor;
  m.Add(Box({2.6f, 0.01f, 1.8f}, kRug), {26, f + 0.005f, 12.2f});
  // The sofa against the east wall, the low table in front of it.
  m.Add(Box({0.9f, 0.45f, 2.2f}, kSofa, 0.05f), {28.3f, f + 0.22f, 12.4f});
  m.Add(Box({0.25f, 0.5f, 2.2f}, kSofa, 0.05f), {28.7f, f + 0.6f, 12.4f});
  m.Add(Box({0.9f, 0.3f, 1.4f}, palette::kWood), {26.8f, f + 0.15f, 12.4f});
  // The kitchen along the west wall: counter, cupboards, the table in the middle.
  m.Add(Box({0.7f, 0.9f, 4.2f}, kCounter), {19.45f, f + 0.45f, 14.4f});
  m.Add(Box({0.4f, 0.7f, 4.2f}, palette::kWood), {19.3f, f + 1.75f, 14.4f});
  m.Add(Box({1.8f, 0.06f, 1.0f}, palette::kWood), {21.8f, f + 0.78f, 14.2f});
  for (float x : {21.05f, 22.55f})
    for (float z : {13.8f, 14.6f}) m.Add(Box({0.06f, 0.76f, 0.06f}, palette::kWood), {x, f + 0.38f, z});
  // A bookshelf on the north wall, a chair knocked over on the rug.
  m.Add(Box({1.6f, 1.9f, 0.35f}, palette::kWood), {25.4f, f + 0.95f, 16.7f});
  for (float y : {0.5f, 1.0f, 1.5f}) m.Add(Box({1.4f, 0.25f, 0.25f}, Rgb(0x6d5a8a)), {25.4f, f + y, 16.6f});
  m.Add(Box({0.45f, 0.45f, 0.06f}, palette::kWood), {25.2f, f + 0.22f, 11.2f}, {80, 30, 0});
  m.Add(Box({0.45f, 0.06f, 0.45f}, palette::kWood), {25.0f, f + 0.04f, 11.6f}, {0, 30, 0});
  return m.Finish(0.02f, 822);
}

}  // namespace

CasePlace BuildAlderHouse(World& world, Object& parent, const std::shared_ptr<Material>& material) {
  CasePlace out;
  // What the player cannot walk through: the sofa, the counter, the table, the shelf.
  const Room room = BuildCaseRoom(world, parent,
                                  {.name = "AlderHouse",
                                   .west = kWest,
                                   .east = kEast,
                                   .south = kSouth,
                                   .north = kNorth,
                                   .doorX = kDoorX,
                                   .windows = {kWest + 2.2f, kEast - 2.2f},
                                   .walls = Rgb(0xb9c4c9),
                                   .floor = Rgb(0x8a6445),
                                   .roof = look::kRoof,
                                   .door = Rgb(0x7b2a22)},
                                  {{{28.4f, 12.4f}, {1.1f, 0.9f, 2.2f}},
                                   {{19.45f, 14.4f}, {0.7f, 0.9f, 4.2f}},
                                   {{21.8f, 14.2f}, {1.8f, 0.8f, 1.0f}},
                                   {{25.4f, 16.7f}, {1.6f, 1.9f, 0.35f}}},
                                  material, out);
  Object& house = *room.root;
  Piece(world, house, "Furniture", checkpoint::CachedMesh(world, "AlderFurniture", Furniture), material,
        OnStreet({0, 0}), 0);
  DressAlderHouse(world, house, material);
  // The laptop on the kitchen table, its screen towards the door.
  const glm::vec3 laptop = OnStreet({21.8f, 14.55f}, kFloor + 0.81f);
  Piece(world, house, "Laptop", checkpoint::CachedMesh(world, "CaseLaptop", LaptopModel), material, laptop, 180);
  // The lights: the ceiling lamp over the room and the porch light.
  for (auto [at, lift, range] :
       {std::tuple{glm::vec2(24.5f, 13), 2.5f, 9.0f}, std::tuple{glm::vec2(24, 8.6f), 2.3f, 5.0f}}) {
    AddLamp(world, house, at, lift, Rgb(0xffe0b0), 0.9f, range);
  }

  const float f = StreetHeight() + kFloor;
  out.firstMarkX = -18;
  out.arrival = {21, street::kEastLane};
  out.parked = {21, -street::kRoadHalf + 1.1f};
  out.parkedYaw = 90;
  out.standAt = {kDoorX, 5.6f};
  out.standYaw = 0;
  out.table = {21.8f, f + 1.6f, 14.2f};
  const float top = f + 0.81f;
  out.items = {
      {Evidence::Knife, {25.6f, f, 10.6f}, 70, {21.25f, top, 14.05f}},
      {Evidence::Wallet, {27.6f, f, 15.2f}, 20, {21.8f, top, 14.0f}},
      {Evidence::Phone, {21.0f, f, 11.2f}, -35, {22.35f, top, 14.05f}},
  };
  out.prints = {
      {false, {24.2f, f, 10.4f}, 10},
      {false, {25.4f, f, 13.8f}, 40},
      {true, {23.0f, f + 1.25f, kNorth - 0.12f}, 180},
      {true, {kEast - 0.12f, f + 1.1f, 15.4f}, -90},
  };
  out.screen = LaptopScreen(laptop, 180);
  out.screenYaw = 180;
  out.doorShots = LookInsideShots({kDoorX, kSouth}, {25.5f, f, 13}, {22, f + 0.8f, 14});
  out.arrestCar = {16, street::kWestLane};
  out.arrestShots = ArrestShots(out.arrestCar);
  out.tableStand = {21.8f, 12.9f};
  out.sky = forest::SkyTime::Dusk;
  return out;
}

}  // namespace ember::crimescene
