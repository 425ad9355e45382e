/*
 * Turns a room plan into a place the player can enter, and fills in the shared parts of a case.
 * BuildCaseRoom comes first: it makes the shell, the walls, the floor and two door leaves, and
 * writes the doors and starting points into the CasePlace. The caller then lists its evidence, and
 * after that LayOutOutdoors can give the items their slots on the folding table. The other helpers
 * supply lamps and camera shots.
 */
#include "content/crimescene/room.h"

#include "content/crimescene/case_place.h"

#include <cmath>
#include <iterator>

#include "content/checkpoint/props.h"
#include "content/crimescene/town.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace ember::crimescene {
namespace {

using models::Box;
using models::Cylinder;
using models::Model;
namespace look = checkpoint::look;

// The tabletop is 0.05 thick about a height of 0.78, so its upper face is at 0.78 + 0.025. The
// laptop and the evidence slots use this height, so it must follow any change to the model.
constexpr float kTableTop = 0.805f;

const Color kTrim = Rgb(0xece6da);

// Works in street coordinates. Each wall is 0.2 thick and centred on the plan's line, so the inner
// faces lie 0.1 inside the plan.
MeshData Shell(const RoomPlan& s) {
  Model m;
  const float w = s.east - s.west, d = s.north - s.south, cx = (s.west + s.east) / 2, cz = (s.south + s.north) / 2;
  const float t = 0.2f, h = s.height;
  m.Add(Box({w, kRoomFloor, d}, s.floor), {cx, kRoomFloor / 2, cz});
  m.Add(Box({w, h, t}, s.walls), {cx, h / 2, s.north});
  for (float x : {s.west, s.east}) m.Add(Box({t, h, d}, s.walls), {x, h / 2, cz});
  // The front wall is three boxes round the doorway: one on each side and a lintel from 2.2 to the
  // top. At a height of 3.2 the lintel is 1.0 high with its centre at 2.7, so a plan has to be
  // higher than 2.2.
  const float left = s.doorX - s.doorHalf - s.west, right = s.east - s.doorX - s.doorHalf;
  m.Add(Box({left, h, t}, s.walls), {s.west + left / 2, h / 2, s.south});
  m.Add(Box({right, h, t}, s.walls), {s.east - right / 2, h / 2, s.south});
  m.Add(Box({s.doorHalf * 2, h - 2.2f, t}, s.walls), {s.doorX, h - (h - 2.2f) / 2, s.south});
  m.Add(Box({s.doorHalf * 2 + 0.3f, 0.14f, 0.3f}, kTrim), {s.doorX, 2.2f, s.south});
  for (float x : s.windows) {
    // No opening is cut for a window: the glass is 0.24 thick in a wall of 0.2, and so stands out
    // 0.02 on either side.
    m.Add(Box({1.5f, 1.1f, 0.24f}, look::kGlass), {x, 1.5f, s.south});
    m.Add(Box({1.7f, 0.12f, 0.3f}, kTrim), {x, 0.92f, s.south});
  }
  if (s.gable) {
    // The two slabs tilt 24 degrees in opposite directions, so both rise towards a ridge along x.
    for (float side : {-1.0f, 1.0f})
      m.Add(Box({w + 1, 0.18f, d / 2 + 1.2f}, s.roof), {cx, h + 1.0f, cz + side * d / 4}, {side * 24, 0, 0});
  } else {
    m.Add(Box({w + 0.6f, 0.3f, d + 0.6f}, s.roof), {cx, h + 0.15f, cz});
    m.Add(Box({w + 0.6f, 0.12f, 1.6f}, s.roof), {cx, h - 0.3f, s.south - 0.9f});  // the eave over the front
  }
  m.Add(Box({2.2f, 0.12f, 1.0f}, look::kConcrete), {s.doorX, 0.06f, s.south - 0.6f});
  return m.Finish(0.02f, 830);
}

// Modelled from the hinge edge at x = 0 instead of the centre, so turning the object swings the
// leaf about its hinge.
MeshData Leaf(float half, Color colour) {
  Model m;
  m.Add(Box({half * 2, 2.15f, 0.06f}, colour), {half, 1.08f, 0});
  m.Add(Cylinder(0.03f, 0.03f, 0.08f, 8, look::kWire), {half * 2 - 0.15f, 1.0f, -0.05f}, {90, 0, 0});
  return m.Finish(0.01f, 831);
}

Object& Drawn(World& world, Object& parent, const char* name, glm::vec3 at, float yaw, std::shared_ptr<Mesh> mesh,
              const std::shared_ptr<Material>& material) {
  Object& o = world.CreateObject(name, &parent);
  o.transform.SetPosition(at);
  o.transform.SetEulerAngles({0, yaw, 0});
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material = material;
  return o;
}

Room BuildRoom(World& world, Object& parent, const RoomPlan& s, const std::shared_ptr<Material>& material) {
  Object& root = world.CreateObject(s.name, &parent);
  Piece(world, root, "Shell", std::make_shared<Mesh>(Shell(s), s.name + "Shell"), material, OnStreet({0, 0}), 0);
  // The walls leave the doorway free, so it is the closed leaf's own collider that bars the way
  // in.
  Wall(world, root, {s.west, s.south}, {s.west, s.north}, s.height);
  Wall(world, root, {s.east, s.south}, {s.east, s.north}, s.height);
  Wall(world, root, {s.west, s.north}, {s.east, s.north}, s.height);
  Wall(world, root, {s.west, s.south}, {s.doorX - s.doorHalf, s.south}, s.height);
  Wall(world, root, {s.doorX + s.doorHalf, s.south}, {s.east, s.south}, s.height);
  Block(world, root, "Floor", OnStreet({(s.west + s.east) / 2, (s.south + s.north) / 2}),
        {s.east - s.west, kRoomFloor, s.north - s.south});

  Room out;
  out.root = root;
  out.floorTop = StreetHeight() + kRoomFloor;
  const auto leaf = std::make_shared<Mesh>(Leaf(s.doorHalf, s.door), s.name + "Door");
  const glm::vec3 hinge = OnStreet({s.doorX - s.doorHalf, s.south});
  Object& closed = Drawn(world, root, "Door", hinge, 0, leaf, material);
  auto& shut = closed.AddComponent<BoxCollider>();
  shut.size = {s.doorHalf * 2, 2.2f, 0.1f};
  shut.center = {s.doorHalf, 1.1f, 0};
  // The same leaf on the same hinge, swung 95 degrees and given no collider here. One of the two
  // is active to begin with, so opening the door means switching both.
  Object& open = Drawn(world, root, "DoorOpen", hinge, -95, leaf, material);
  open.SetActive(false);
  out.doorClosed = closed;
  out.doorOpen = open;
  return out;
}

/// The folding table the evidence is laid out on outdoors, its top kTableTop up.
MeshData FoldingTableModel() {
  Model m;
  m.Add(Box({1.8f, 0.05f, 0.8f}, Rgb(0xd8d4c8)), {0, 0.78f, 0});
  for (float x : {-0.8f, 0.8f}) m.Add(Box({0.05f, 0.76f, 0.7f}, look::kWire), {x, 0.38f, 0});
  return m.Finish(0.01f, 833);
}

/// The folding table standing at `at`, with the laptop at its back edge
/// facing the player in front of it (to -z); returns where the laptop stands.
glm::vec3 PlaceOutdoorTable(World& world, Object& parent, glm::vec2 at, const std::shared_ptr<Material>& material) {
  Piece(world, parent, "FoldingTable", checkpoint::CachedMesh(world, "FoldingTable", FoldingTableModel), material,
        OnStreet(at), 0, {1.8f, 0.8f, 0.8f}, {0, 0.4f, 0});
  const glm::vec3 laptop = OnStreet({at.x, at.y + 0.25f}, kTableTop);
  Piece(world, parent, "Laptop", checkpoint::CachedMesh(world, "CaseLaptop", LaptopModel), material, laptop, 180);
  return laptop;
}

}  // namespace

Room BuildCaseRoom(World& world, Object& parent, const RoomPlan& plan,
                   std::initializer_list<std::pair<glm::vec2, glm::vec3>> blocks,
                   const std::shared_ptr<Material>& material, CasePlace& out) {
  Room room = BuildRoom(world, parent, plan, material);
  for (auto [at, size] : blocks) Block(world, *room.root, "Block", OnStreet(at, kRoomFloor), size);
  out.doorClosed = room.doorClosed;
  out.doorOpen = room.doorOpen;
  out.carStart = {-58, street::kEastLane};
  out.playerStart = {-58, street::kEastLane - 2.4f};
  out.playerStartYaw = 0;
  // One metre out from the door's line, which is on the doorstep: that slab runs from 0.1 to 1.1
  // out.
  out.door = {plan.doorX, plan.south - 1.0f};
  return room;
}

void LayOutOutdoors(World& world, Object& parent, glm::vec2 table, const std::shared_ptr<Material>& material,
                    CasePlace& out) {
  const float top = StreetHeight() + kTableTop;
  const glm::vec3 laptop = PlaceOutdoorTable(world, parent, table, material);
  out.table = {table.x, top + 0.8f, table.y};
  out.tableStand = {table.x, table.y - 1.25f};
  // This 180 must match the yaw PlaceOutdoorTable gives the laptop, or the picture would come away
  // from the lid.
  out.screen = LaptopScreen(laptop, 180);
  out.screenYaw = 180;
  const glm::vec2 slots[] = {{-0.55f, -0.1f}, {0, -0.12f}, {0.55f, -0.1f}};
  // Stops at the shorter list, so a fourth item would keep the slot it came with. The slots lie
  // 0.1 to 0.12 in front of the table's middle, clear of the laptop, whose base starts 0.125
  // behind it.
  for (size_t i = 0; i < out.items.size() && i < std::size(slots); ++i)
    out.items[i].slot = {table.x + slots[i].x, top, table.y + slots[i].y};
}

// lift counts from the street, not from the room's raised floor.
void AddLamp(World& world, Object& parent, glm::vec2 at, float lift, Color colour, float intensity, float range) {
  Object& lamp = world.CreateObject("Lamp", &parent);
  lamp.transform.SetPosition(OnStreet(at, lift));
  auto& light = lamp.AddComponent<Light>();
  light.type = Light::Type::Point;
  light.color = colour;
  light.intensity = intensity;
  light.range = range;
}

MeshData LaptopModel() {
  Model m;
  m.Add(Box({0.36f, 0.02f, 0.25f}, Rgb(0x3a3d42), 0.005f), {0, 0.01f, 0});
  m.Add(Box({0.36f, 0.24f, 0.015f}, Rgb(0x3a3d42), 0.005f), {0, 0.13f, 0.125f}, {-12, 0, 0});
  return m.Finish(0.0f, 832);
}

// Leads the camera from the street through the doorway. For a door at (39.2, 9) it stands at z
// 5.5, 7.8, 10 and 10.5; the last two are inside and look at the caller's points.
std::vector<stage::Shot> LookInsideShots(glm::vec2 door, glm::vec3 first, glm::vec3 last) {
  const float eye = StreetHeight() + 1.6f;
  return {
      {0, {door.x + 1.5f, eye, door.y - 3.5f}, {door.x, eye - 0.3f, door.y}},
      {2, {door.x + 0.3f, eye, door.y - 1.2f}, {door.x, eye - 0.3f, door.y + 2}},
      {4.5f, {door.x, eye + 0.4f, door.y + 1.0f}, first},
      {7, {door.x - 0.5f, eye + 0.6f, door.y + 1.5f}, last},
  };
}

// The cameras stand 4 to 7 m west of the car: with the car at x 31 they are at 24, 27 and 26. The
// middle shot looks at a fixed z of 3.5, so it does not follow the car's lane.
std::vector<stage::Shot> ArrestShots(glm::vec2 car) {
  const float ground = StreetHeight();
  // The cameras stand on the road's edge, south of the line of lamp posts,
  // so that no post comes between them and the arrest.
  const float edge = street::kRoadHalf + 1.2f;
  return {
      {0, {car.x - 7, ground + 2.2f, edge}, {car.x, ground + 1, car.y}},
      {5, {car.x - 4, ground + 2.0f, edge - 0.6f}, {car.x + 2, ground + 1, 3.5f}},
      {10, {car.x - 5, ground + 4.5f, edge + 0.4f}, {car.x + 1, ground + 0.8f, car.y}},
  };
}

glm::vec3 LaptopScreen(glm::vec3 at, float yaw) {
  // The lid stands at the back edge, 0.14 m up; the picture a hair in front of it.
  const float r = glm::radians(yaw);
  // A yaw of 180 gives (0, 0, -1), so the picture is 0.145 to -z of the laptop's centre, 0.02
  // beyond the lid's own offset of 0.125 in LaptopModel.
  const glm::vec3 back(std::sin(r), 0, std::cos(r));
  return at + back * 0.145f + glm::vec3(0, 0.14f, 0);
}

}  // namespace ember::crimescene
