// The first case: a small house on Alder Street, broken into at dusk. The car
// starts at the west end of the street; the house stands on the north side.
#include "content/checkpoint/props.h"
#include "content/crimescene/case_place.h"
#include "content/crimescene/town.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace ember::crimescene {
namespace {

using models::Box;
using models::Cylinder;
using models::Model;
namespace look = checkpoint::look;

// The house: x from kWest to kEast, z from kSouth (the front) to kNorth.
constexpr float kWest = 19, kEast = 29, kSouth = 9, kNorth = 17, kHeight = 2.8f;
constexpr float kDoorX = 24, kDoorHalf = 0.65f;
constexpr float kFloor = 0.12f;  // the floor's top over the pad

const Color kSiding = Rgb(0xb9c4c9);
const Color kTrim = Rgb(0xece6da);
const Color kFloorboards = Rgb(0x8a6445);
const Color kRug = Rgb(0x7a2f36);
const Color kSofa = Rgb(0x4a6a58);
const Color kCounter = Rgb(0xd8d2c4);

MeshData HouseShell() {
  Model m;
  const float w = kEast - kWest, d = kNorth - kSouth, cx = (kWest + kEast) / 2, cz = (kSouth + kNorth) / 2;
  const float t = 0.2f;
  m.Add(Box({w, kFloor, d}, kFloorboards), {cx, kFloor / 2, cz});
  m.Add(Box({w, kHeight, t}, kSiding), {cx, kHeight / 2, kNorth});
  for (float x : {kWest, kEast}) m.Add(Box({t, kHeight, d}, kSiding), {x, kHeight / 2, cz});
  // The front, open at the door, with two windows.
  const float left = kDoorX - kDoorHalf - kWest, right = kEast - kDoorX - kDoorHalf;
  m.Add(Box({left, kHeight, t}, kSiding), {kWest + left / 2, kHeight / 2, kSouth});
  m.Add(Box({right, kHeight, t}, kSiding), {kEast - right / 2, kHeight / 2, kSouth});
  m.Add(Box({kDoorHalf * 2, 0.6f, t}, kSiding), {kDoorX, kHeight - 0.3f, kSouth});
  for (float x : {kWest + 2.2f, kEast - 2.2f}) {
    m.Add(Box({1.5f, 1.1f, 0.24f}, look::kGlass), {x, 1.5f, kSouth});
    m.Add(Box({1.7f, 0.12f, 0.3f}, kTrim), {x, 0.92f, kSouth});
  }
  m.Add(Box({kDoorHalf * 2 + 0.3f, 0.14f, 0.3f}, kTrim), {kDoorX, kHeight - 0.6f, kSouth});
  // A gable roof over it all.
  for (float s : {-1.0f, 1.0f})
    m.Add(Box({w + 1, 0.18f, d / 2 + 1.2f}, look::kRoof), {cx, kHeight + 1.0f, cz + s * d / 4}, {s * 24, 0, 0});
  // The step and the porch light's plate.
  m.Add(Box({2.2f, 0.12f, 1.0f}, look::kConcrete), {kDoorX, 0.06f, kSouth - 0.6f});
  // A rug in the middle of the living room.
  m.Add(Box({2.6f, 0.01f, 1.8f}, kRug), {26, kFloor + 0.005f, 12.2f});
  return m.Finish(0.02f, 821);
}

MeshData Furniture() {
  Model m;
  const float f = kFloor;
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

MeshData DoorLeaf() {
  Model m;
  m.Add(Box({kDoorHalf * 2, 2.15f, 0.06f}, Rgb(0x7b2a22)), {kDoorHalf, 1.08f, 0});
  m.Add(Cylinder(0.03f, 0.03f, 0.08f, 8, look::kWire), {kDoorHalf * 2 - 0.15f, 1.0f, -0.05f}, {90, 0, 0});
  return m.Finish(0.01f, 823);
}

MeshData Laptop() {
  Model m;
  m.Add(Box({0.36f, 0.02f, 0.25f}, Rgb(0x3a3d42), 0.005f), {0, 0.01f, 0});
  m.Add(Box({0.36f, 0.24f, 0.015f}, Rgb(0x3a3d42), 0.005f), {0, 0.13f, 0.125f}, {-12, 0, 0});
  return m.Finish(0.0f, 824);
}

}  // namespace

CasePlace BuildAlderHouse(World& world, Object& parent, const std::shared_ptr<Material>& material) {
  Object& house = world.CreateObject("AlderHouse", &parent);
  Piece(world, house, "Shell", checkpoint::CachedMesh(world, "AlderHouseShell", HouseShell), material, OnStreet({0, 0}),
        0);
  Piece(world, house, "Furniture", checkpoint::CachedMesh(world, "AlderFurniture", Furniture), material,
        OnStreet({0, 0}), 0);
  // What the player cannot walk through: the walls, the sofa, the counter, the table, the shelf.
  Wall(world, house, {kWest, kSouth}, {kWest, kNorth}, kHeight);
  Wall(world, house, {kEast, kSouth}, {kEast, kNorth}, kHeight);
  Wall(world, house, {kWest, kNorth}, {kEast, kNorth}, kHeight);
  Wall(world, house, {kWest, kSouth}, {kDoorX - kDoorHalf, kSouth}, kHeight);
  Wall(world, house, {kDoorX + kDoorHalf, kSouth}, {kEast, kSouth}, kHeight);
  Block(world, house, "Floor", OnStreet({24, 13}), {10, kFloor, 8});
  for (auto [at, size] : {std::pair{glm::vec2(28.4f, 12.4f), glm::vec3(1.1f, 0.9f, 2.2f)},
                          std::pair{glm::vec2(19.45f, 14.4f), glm::vec3(0.7f, 0.9f, 4.2f)},
                          std::pair{glm::vec2(21.8f, 14.2f), glm::vec3(1.8f, 0.8f, 1.0f)},
                          std::pair{glm::vec2(25.4f, 16.7f), glm::vec3(1.6f, 1.9f, 0.35f)}}) {
    Block(world, house, "Block", OnStreet(at, kFloor), size);
  }
  // The laptop on the kitchen table, its screen towards the door.
  Piece(world, house, "Laptop", checkpoint::CachedMesh(world, "AlderLaptop", Laptop), material,
        OnStreet({21.8f, 14.55f}, kFloor + 0.81f), 180);
  // The lights: the ceiling lamp over the room and the porch light.
  for (auto [at, lift, range] :
       {std::tuple{glm::vec2(24.5f, 13), 2.5f, 9.0f}, std::tuple{glm::vec2(24, 8.6f), 2.3f, 5.0f}}) {
    Object& lamp = world.CreateObject("Lamp", &house);
    lamp.transform.SetPosition(OnStreet(at, lift));
    auto& light = lamp.AddComponent<Light>();
    light.type = Light::Type::Point;
    light.color = Rgb(0xffe0b0);
    light.intensity = 0.9f;
    light.range = range;
  }

  CasePlace out;
  // The door, shut until the look inside, then open against the wall.
  Object& closed = world.CreateObject("FrontDoor", &house);
  closed.transform.SetPosition(OnStreet({kDoorX - kDoorHalf, kSouth}));
  auto& leaf = closed.AddComponent<MeshRenderer>();
  leaf.mesh = checkpoint::CachedMesh(world, "AlderDoor", DoorLeaf);
  leaf.material = material;
  auto& shut = closed.AddComponent<BoxCollider>();
  shut.size = {kDoorHalf * 2, 2.2f, 0.1f};
  shut.center = {kDoorHalf, 1.1f, 0};
  Object& open = world.CreateObject("FrontDoorOpen", &house);
  open.transform.SetPosition(OnStreet({kDoorX - kDoorHalf, kSouth}));
  open.transform.SetEulerAngles({0, -95, 0});
  auto& swung = open.AddComponent<MeshRenderer>();
  swung.mesh = leaf.mesh;
  swung.material = material;
  open.SetActive(false);
  out.doorClosed = closed;
  out.doorOpen = open;

  const float f = StreetHeight() + kFloor;
  out.carStart = {-58, street::kEastLane};
  out.playerStart = {-58, street::kEastLane - 2.4f};
  out.playerStartYaw = 0;
  out.firstMarkX = -18;
  out.arrival = {21, street::kEastLane};
  out.parked = {21, -street::kRoadHalf + 1.1f};
  out.parkedYaw = 90;
  out.standAt = {kDoorX, 5.6f};
  out.standYaw = 0;
  out.door = {kDoorX, kSouth - 1.0f};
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
  out.screen = {21.8f, top + 0.14f, 14.405f};  // on the lid's face, towards the door
  out.screenYaw = 180;
  const float eye = StreetHeight() + 1.6f;
  out.doorShots = {
      {0, {kDoorX + 1.5f, eye, kSouth - 3.5f}, {kDoorX, eye - 0.3f, kSouth}},
      {2, {kDoorX + 0.3f, eye, kSouth - 1.2f}, {kDoorX, eye - 0.3f, kSouth + 2}},
      {4.5f, {kDoorX, eye + 0.4f, kSouth + 1.0f}, {25.5f, f, 13}},
      {7, {kDoorX - 0.5f, eye + 0.6f, kSouth + 1.5f}, {22, f + 0.8f, 14}},
  };
  out.arrestCar = {16, street::kWestLane};
  const float ground = StreetHeight();
  out.arrestShots = {
      {0, {9, ground + 2.2f, 7.5f}, {16, ground + 1, street::kWestLane}},
      {5, {12, ground + 2.0f, 6.5f}, {18, ground + 1, 3.5f}},
      {10, {11, ground + 4.5f, 8.5f}, {17, ground + 0.8f, street::kWestLane}},
  };
  return out;
}

}  // namespace ember::crimescene
