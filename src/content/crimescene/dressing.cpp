#include "content/crimescene/dressing.h"

#include "content/checkpoint/props.h"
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
using models::Icosphere;
using models::Model;
namespace look = checkpoint::look;

constexpr float kFloor = kRoomFloor;  // every height below is over the pad; furniture stands on the floor
constexpr float kInner = 0.1f;        // half a wall: its inner face stands this far in from its line
const Color kBulb = Rgb(0xfff0c8);    // a lit bulb or lamp glass, with the glow material over it
const Color kBrass = Rgb(0xc9a040);

struct Walls {
  float west, east, south, north;
  float doorX, doorHalf;
};

/// A skirting board round the room's inner faces, broken by the door.
void Skirting(Model& m, const Walls& w, Color colour) {
  constexpr float h = 0.09f, t = 0.03f;
  const float in = kInner + t / 2, y = kFloor + h / 2;
  const float cx = (w.west + w.east) / 2, cz = (w.south + w.north) / 2;
  const float width = w.east - w.west - 2 * kInner, depth = w.north - w.south - 2 * kInner;
  m.Add(Box({width, h, t}, colour), {cx, y, w.north - in});
  m.Add(Box({t, h, depth}, colour), {w.west + in, y, cz});
  m.Add(Box({t, h, depth}, colour), {w.east - in, y, cz});
  const float left = w.doorX - w.doorHalf - (w.west + kInner), right = (w.east - kInner) - (w.doorX + w.doorHalf);
  m.Add(Box({left, h, t}, colour), {w.west + kInner + left / 2, y, w.south + in});
  m.Add(Box({right, h, t}, colour), {w.east - kInner - right / 2, y, w.south + in});
}

/// A rail and two drawn-back curtains inside a front window centred on `x`.
void Curtains(Model& m, float x, float southWall, Color colour) {
  const float z = southWall + kInner + 0.06f;
  m.Add(Box({2.1f, 0.03f, 0.03f}, look::kWire), {x, 2.24f, z});
  for (float side : {-1.0f, 1.0f}) {
    m.Add(Box({0.36f, 1.46f, 0.05f}, colour, 0.01f), {x + side * 0.93f, 1.48f, z});
    m.Add(Box({0.1f, 1.46f, 0.08f}, palette::Shade(colour, 0.85f), 0.02f), {x + side * 0.8f, 1.48f, z});  // a fold
  }
}

/// A framed picture flat on a wall: a sky over a band of land. `yaw` 0 hangs it
/// on a north or south wall, 90 on an east or west one.
void Picture(Model& m, glm::vec3 at, float yaw, glm::vec2 size, Color frame, Color sky, Color land, float tilt = 0) {
  m.Add(Box({size.x, size.y, 0.035f}, frame, 0.005f), at, {0, yaw, tilt});
  m.Add(Box({size.x - 0.08f, size.y - 0.08f, 0.04f}, sky), at, {0, yaw, tilt});
  const float band = (size.y - 0.08f) * 0.4f;
  m.Add(Box({size.x - 0.08f, band, 0.045f}, land), at - glm::vec3(0, (size.y - 0.08f - band) / 2, 0), {0, yaw, tilt});
}

/// A round wall clock on a north wall, its face 0.34 m across.
void Clock(Model& m, glm::vec3 at) {
  m.Add(Cylinder(0.17f, 0.17f, 0.035f, 14, Rgb(0x2a2a2c)), at + glm::vec3(0, 0, 0.035f), {90, 0, 0});
  m.Add(Cylinder(0.15f, 0.15f, 0.04f, 14, Rgb(0xf2eee4)), at + glm::vec3(0, 0, 0.03f), {90, 0, 0});
  m.Add(Box({0.012f, 0.11f, 0.01f}, Rgb(0x1a1a1a)), at + glm::vec3(0, 0.05f, -0.015f));
  m.Add(Box({0.08f, 0.012f, 0.01f}, Rgb(0x1a1a1a)), at + glm::vec3(0.035f, 0, -0.016f), {0, 0, 20});
}

/// A potted plant in a corner.
void Plant(Model& m, glm::vec2 at, float size) {
  m.Add(Cylinder(0.12f * size, 0.16f * size, 0.34f * size, 8, Rgb(0xa0583a)), {at.x, kFloor, at.y});
  m.Add(Cylinder(0.15f * size, 0.15f * size, 0.02f, 8, palette::kMud), {at.x, kFloor + 0.33f * size, at.y});
  m.Add(Icosphere(0.26f * size, 0, palette::kLeaf), {at.x, kFloor + 0.72f * size, at.y});
  m.Add(Icosphere(0.19f * size, 0, palette::kLeafLight),
        {at.x + 0.12f * size, kFloor + 0.98f * size, at.y - 0.05f * size});
  m.Add(Icosphere(0.17f * size, 0, palette::kFern), {at.x - 0.1f * size, kFloor + 0.55f * size, at.y + 0.1f * size});
}

/// A plain wooden chair facing `yaw`.
void Chair(Model& m, glm::vec2 at, float yaw, Color colour) {
  const float r = glm::radians(yaw);
  const glm::vec3 c(at.x, kFloor, at.y), fwd(std::sin(r), 0, std::cos(r)), side(fwd.z, 0, -fwd.x);
  m.Add(Box({0.42f, 0.05f, 0.42f}, colour), c + glm::vec3(0, 0.45f, 0), {0, yaw, 0});
  m.Add(Box({0.42f, 0.46f, 0.05f}, colour), c - fwd * 0.19f + glm::vec3(0, 0.72f, 0), {0, yaw, 0});
  for (float s : {-0.18f, 0.18f})
    for (float d : {-0.18f, 0.18f})
      m.Add(Box({0.04f, 0.45f, 0.04f}, colour), c + side * s + fwd * d + glm::vec3(0, 0.225f, 0));
}

/// A hanging lamp under a ceiling: the cord, the canopy and the shade over the
/// bulb at `bulb`; the bulb itself and the shade's lit underside are `PendantGlow`.
void Pendant(Model& m, glm::vec3 bulb, float ceiling, Color shade) {
  const float top = bulb.y + 0.16f;
  m.Add(Cylinder(0.008f, 0.008f, ceiling - top, 5, look::kWire), {bulb.x, top, bulb.z});
  m.Add(Cylinder(0.06f, 0.06f, 0.03f, 8, shade), {bulb.x, ceiling - 0.03f, bulb.z});
  m.Add(Cylinder(0.24f, 0.07f, 0.2f, 10, shade), {bulb.x, bulb.y - 0.04f, bulb.z});
}
void PendantGlow(Model& m, glm::vec3 bulb) {
  m.Add(Cylinder(0.22f, 0.22f, 0.01f, 10, kBulb), {bulb.x, bulb.y - 0.045f, bulb.z});
  m.Add(Icosphere(0.055f, 0, kBulb), {bulb.x, bulb.y - 0.05f, bulb.z});
}

/// A small camera high in a corner; `yaw` is where it looks.
void SecurityCamera(Model& m, glm::vec3 at, float yaw) {
  m.Add(Box({0.04f, 0.12f, 0.04f}, look::kWire), at + glm::vec3(0, 0.08f, 0));
  m.Add(Box({0.11f, 0.09f, 0.24f}, Rgb(0xe4e4e0), 0.02f), at, {18, yaw, 0});
}

Object& Dressing(World& world, Object& parent, const char* name, MeshData (*build)(),
                 const std::shared_ptr<Material>& material) {
  return Piece(world, parent, name, checkpoint::CachedMesh(world, name, build), material, OnStreet({0, 0}), 0);
}

/// The glow of the place's lamps: lit by nothing, it shows as the light's source.
std::shared_ptr<Material> Glow(const std::shared_ptr<Material>& material, Color emission) {
  auto glow = std::make_shared<Material>(*material);
  glow->name = "LampGlow";
  glow->emission = emission;
  glow->castShadows = false;
  return glow;
}

// --- the house on Alder Street: x 19 to 29, z 9 (the front) to 17 ---

constexpr Walls kAlder{19, 29, 9, 17, 24, 0.65f};
constexpr glm::vec3 kAlderBulb{24.5f, 2.5f, 13};
const Color kCushion = Rgb(0xd9b25a);

MeshData AlderDressing() {
  Model m;
  m.Add(Box({9.8f, 0.05f, 7.8f}, Rgb(0xe6e0d4)), {24, 2.8f, 13});  // a ceiling under the pitched roof
  Skirting(m, kAlder, Rgb(0xe0dacd));
  for (float x : {21.2f, 26.8f}) Curtains(m, x, kAlder.south, Rgb(0xa8823a));
  // The radiator under the kitchen window.
  m.Add(Box({0.9f, 0.5f, 0.06f}, Rgb(0xdcdcd6)), {21.2f, kFloor + 0.4f, 9.16f});
  for (int i = 0; i < 6; ++i)
    m.Add(Box({0.05f, 0.52f, 0.09f}, Rgb(0xcfcfc8)), {20.85f + 0.14f * i, kFloor + 0.4f, 9.17f});

  // The kitchen: a worktop with the sink and the hob, cupboard doors, the fridge.
  m.Add(Box({0.74f, 0.04f, 4.24f}, Rgb(0x6b5a48)), {19.45f, kFloor + 0.92f, 14.4f});
  m.Add(Box({0.5f, 0.02f, 0.6f}, Rgb(0x9aa0a6)), {19.5f, kFloor + 0.945f, 13.4f});
  m.Add(Box({0.4f, 0.02f, 0.5f}, Rgb(0x4a4e52)), {19.5f, kFloor + 0.95f, 13.4f});
  m.Add(Cylinder(0.015f, 0.015f, 0.26f, 6, look::kWire), {19.24f, kFloor + 0.94f, 13.4f});
  m.Add(Box({0.18f, 0.02f, 0.02f}, look::kWire), {19.32f, kFloor + 1.19f, 13.4f});
  m.Add(Box({0.6f, 0.015f, 0.6f}, Rgb(0x2a2a2c)), {19.5f, kFloor + 0.947f, 15.5f});
  for (float x : {19.35f, 19.65f})
    for (float z : {15.35f, 15.65f}) m.Add(Cylinder(0.08f, 0.08f, 0.01f, 10, Rgb(0x48484c)), {x, kFloor + 0.955f, z});
  m.Add(Cylinder(0.08f, 0.065f, 0.18f, 8, Rgb(0xb03a2e)), {19.55f, kFloor + 0.94f, 16.1f});
  for (auto [z, colour] : {std::pair{12.7f, Rgb(0xe8e4da)}, std::pair{12.9f, Rgb(0x3a6a8a)}})
    m.Add(Cylinder(0.04f, 0.04f, 0.09f, 8, colour), {19.6f, kFloor + 0.94f, z});
  for (float z : {12.9f, 13.9f, 14.9f, 15.9f}) {
    m.Add(Box({0.012f, 0.78f, 0.012f}, Rgb(0x8a8478)), {19.805f, kFloor + 0.45f, z});
    m.Add(Box({0.012f, 0.62f, 0.012f}, Rgb(0x6d5238)), {19.505f, kFloor + 1.75f, z});
  }
  for (float z : {12.6f, 13.4f, 14.4f, 15.4f, 16.2f})
    m.Add(Box({0.03f, 0.04f, 0.1f}, look::kWire), {19.82f, kFloor + 0.75f, z});
  m.Add(Box({0.7f, 1.75f, 0.65f}, Rgb(0xe9e9e4), 0.03f), {20.5f, kFloor + 0.875f, 16.52f});
  m.Add(Box({0.66f, 0.015f, 0.01f}, Rgb(0xb8b8b2)), {20.5f, kFloor + 1.15f, 16.19f});
  for (float y : {0.8f, 1.42f}) m.Add(Box({0.03f, 0.3f, 0.04f}, look::kWire), {20.77f, kFloor + y, 16.17f});
  for (float x : {21.3f, 22.3f}) Chair(m, {x, 15.05f}, 180, palette::kWood);

  // The living room: the sofa's arms and cushions, the picture over it, the
  // mug and magazine on the low table, a reading lamp and a plant in the corners.
  for (float z : {11.35f, 13.45f}) m.Add(Box({0.95f, 0.62f, 0.2f}, Rgb(0x42604f), 0.05f), {28.3f, kFloor + 0.31f, z});
  m.Add(Box({0.14f, 0.36f, 0.36f}, kCushion, 0.04f), {28.5f, kFloor + 0.66f, 12.9f}, {0, 0, -12});
  Picture(m, {28.88f, 1.85f, 12.4f}, 90, {1.1f, 0.7f}, Rgb(0x3a2a1e), Rgb(0x8fb4c8), Rgb(0x5a7a45));
  Picture(m, {27.2f, 1.65f, 16.88f}, 0, {0.4f, 0.5f}, Rgb(0x2a2a2c), Rgb(0xd8c8a0), Rgb(0x9a6e45));
  Picture(m, {28.0f, 1.6f, 16.88f}, 0, {0.36f, 0.46f}, Rgb(0x2a2a2c), Rgb(0xb8c8d8), Rgb(0x4a6a8a),
          9);  // knocked askew
  Clock(m, {21.8f, 2.2f, 16.86f});
  m.Add(Cylinder(0.04f, 0.04f, 0.09f, 8, Rgb(0xe8e4da)), {26.65f, kFloor + 0.3f, 12.0f});
  m.Add(Box({0.25f, 0.01f, 0.32f}, Rgb(0xc04a4a)), {26.95f, kFloor + 0.305f, 12.75f}, {0, 15, 0});
  m.Add(Cylinder(0.15f, 0.15f, 0.03f, 10, Rgb(0x2a2a2c)), {28.5f, kFloor, 9.55f});
  m.Add(Cylinder(0.015f, 0.015f, 1.45f, 5, look::kWire), {28.5f, kFloor, 9.55f});
  m.Add(Cylinder(0.22f, 0.14f, 0.3f, 10, Rgb(0xe8dcc0)), {28.5f, kFloor + 1.4f, 9.55f});
  Plant(m, {19.55f, 9.55f}, 1.0f);

  // By the door: a coat and a scarf on their hooks, the light switch.
  m.Add(Box({0.6f, 0.08f, 0.03f}, palette::kWood), {22.75f, kFloor + 1.65f, 9.12f});
  m.Add(Box({0.4f, 0.85f, 0.1f}, Rgb(0x4e5a6a), 0.04f), {22.65f, kFloor + 1.2f, 9.18f});
  m.Add(Box({0.1f, 0.6f, 0.04f}, Rgb(0xa33a3a)), {22.98f, kFloor + 1.3f, 9.14f});
  m.Add(Box({0.08f, 0.12f, 0.02f}, Rgb(0xf0ece4)), {24.9f, kFloor + 1.2f, 9.11f});

  // What the burglar left: papers strewn, books pulled off the shelf, a cushion thrown down.
  for (auto [x, z, yaw] :
       {std::tuple{26.3f, 11.5f, 20.0f}, std::tuple{26.95f, 10.9f, -35.0f}, std::tuple{27.4f, 14.2f, 60.0f},
        std::tuple{23.4f, 15.9f, 10.0f}, std::tuple{20.6f, 12.4f, -15.0f}})
    m.Add(Box({0.21f, 0.004f, 0.3f}, palette::kPaper), {x, kFloor + 0.014f, z}, {0, yaw, 0});
  for (auto [x, z, yaw, colour] :
       {std::tuple{25.1f, 16.25f, 25.0f, Rgb(0x6d5a8a)}, std::tuple{25.7f, 16.1f, -40.0f, Rgb(0x3a6a7a)},
        std::tuple{25.4f, 16.3f, 70.0f, Rgb(0x8a4a3a)}})
    m.Add(Box({0.22f, 0.05f, 0.3f}, colour), {x, kFloor + 0.025f, z}, {0, yaw, 0});
  m.Add(Box({0.4f, 0.12f, 0.4f}, kCushion, 0.04f), {27.55f, kFloor + 0.06f, 10.95f}, {0, 20, 0});
  // The books left on the shelf, spine by spine.
  const Color spines[] = {Rgb(0x6d5a8a), Rgb(0x3a6a7a), Rgb(0x8a4a3a), Rgb(0xc8b48a), Rgb(0x2f4a3a), Rgb(0x9a3a4a)};
  int book = 0;
  for (float y : {0.5f, 1.0f, 1.5f})
    for (float x = 24.72f; x < 26.0f; ++book) {
      const float width = 0.05f + 0.012f * static_cast<float>((book * 7) % 5), height = 0.2f + 0.015f * (book % 4);
      m.Add(Box({width - 0.004f, height, 0.24f}, spines[book % 6]),
            {x + width / 2, kFloor + y - 0.11f + height / 2, 16.58f});
      x += width;
    }

  // Outside: the mat on the step, and the porch lantern on its bracket over the door.
  m.Add(Box({1.0f, 0.015f, 0.6f}, Rgb(0x6a5238)), {24, 0.128f, 8.45f});
  m.Add(Box({0.04f, 0.04f, 0.22f}, look::kWire), {24, 2.5f, 8.86f});
  m.Add(Box({0.2f, 0.04f, 0.2f}, Rgb(0x2a2a2c)), {24, 2.56f, 8.72f});
  m.Add(Box({0.16f, 0.03f, 0.16f}, Rgb(0x2a2a2c)), {24, 2.325f, 8.72f});
  Pendant(m, kAlderBulb, 2.78f, Rgb(0xd8c8a0));
  return m.Finish(0.03f, 861);
}

MeshData AlderGlow() {
  Model m;
  m.Add(Box({0.14f, 0.2f, 0.14f}, kBulb), {24, 2.44f, 8.72f});
  PendantGlow(m, kAlderBulb);
  return m.Finish(0, 862);
}

/// The lamp inside, seen in the front windows from the street at dusk.
MeshData AlderWindows() {
  Model m;
  for (float x : {21.2f, 26.8f}) m.Add(Box({1.4f, 1.0f, 0.01f}, Rgb(0x8a6a40)), {x, 1.5f, kAlder.south - 0.135f});
  return m.Finish(0, 867);
}

// --- the jeweller's: x 0 to 12, z 9 to 16, 3.2 m high ---

constexpr Walls kShop{0, 12, 9, 16, 6, 0.65f};
constexpr glm::vec3 kShopBulb{6, 2.9f, 12.5f};
const Color kShopGold = Rgb(0xe0b040);

MeshData JewellerDressing() {
  Model m;
  Skirting(m, kShop, Rgb(0x3a3530));
  // Shelves of boxed pieces on the wall behind the back counter.
  int n = 0;
  for (float y : {1.4f, 1.85f, 2.3f}) {
    m.Add(Box({3.2f, 0.04f, 0.28f}, palette::kWood), {6.2f, kFloor + y, 15.76f});
    for (float x = 4.9f; x < 7.7f; x += 0.46f, ++n)
      if (n % 5 != 3)
        m.Add(Box({0.16f, 0.12f, 0.16f}, n % 2 ? Rgb(0x1f3a5c) : Rgb(0x8a1f3a), 0.01f),
              {x, kFloor + y + 0.08f, 15.74f});
  }
  // The back counter's top overhanging its panelled front, on a dark plinth.
  m.Add(Box({5.1f, 0.04f, 0.8f}, Rgb(0x6e4a2e)), {6, kFloor + 0.97f, 15.4f});
  m.Add(Box({5.0f, 0.1f, 0.02f}, Rgb(0x2a2420)), {6, kFloor + 0.05f, 15.04f});
  for (float x = 4.0f; x < 8.5f; x += 1.0f)
    m.Add(Box({0.8f, 0.6f, 0.015f}, Rgb(0x8a6440)), {x, kFloor + 0.5f, 15.045f});
  // The ledger and the card reader on the back counter.
  m.Add(Box({0.3f, 0.03f, 0.22f}, Rgb(0x3a2a1e)), {5.1f, kFloor + 0.965f, 15.4f}, {0, -10, 0});
  m.Add(Box({0.08f, 0.03f, 0.14f}, Rgb(0x202024)), {6.6f, kFloor + 0.965f, 15.3f});
  // Busts with their necklaces in the whole counter, one lying in the smashed one.
  for (float z : {10.9f, 12.25f, 13.6f}) {
    m.Add(Cylinder(0.1f, 0.035f, 0.22f, 8, Rgb(0x1c1c20)), {11, kFloor + 0.84f, z});
    m.Add(Cylinder(0.06f, 0.06f, 0.012f, 10, kShopGold), {11, kFloor + 0.98f, z});
  }
  m.Add(Cylinder(0.1f, 0.035f, 0.22f, 8, Rgb(0x1c1c20)), {1.05f, kFloor + 0.9f, 11.3f}, {0, 0, 80});
  // Jagged glass still standing in the smashed counter's frame.
  for (auto [x, z, euler] :
       {std::tuple{0.63f, 10.3f, glm::vec3(0, 0, 8)}, std::tuple{1.37f, 11.4f, glm::vec3(0, 0, -12)},
        std::tuple{1.0f, 9.83f, glm::vec3(15, 90, 0)}})
    m.Add(Box({0.02f, 0.2f, 0.14f}, Rgb(0x9fd4e6)), {x, kFloor + 0.9f, z}, euler);
  for (auto [x, z] : {std::pair{1.9f, 11.9f}, std::pair{1.75f, 9.6f}})
    m.Add(Box({0.08f, 0.06f, 0.08f}, Rgb(0x1f3a5c), 0.01f), {x, kFloor + 0.03f, z}, {0, 30, 0});
  // The mirror over the smashed counter, the runner to the counter, a clock,
  // a palm by the back corner, a stool kicked over.
  m.Add(Box({0.04f, 1.2f, 0.9f}, kShopGold), {0.12f, 1.85f, 10.9f});
  m.Add(Box({0.05f, 1.1f, 0.8f}, Rgb(0xbcd4dc)), {0.12f, 1.85f, 10.9f});
  m.Add(Box({1.2f, 0.008f, 5.4f}, Rgb(0x7a1f2a)), {6, kFloor + 0.004f, 11.9f});
  Clock(m, {9.6f, 2.55f, 15.86f});
  Plant(m, {0.6f, 15.4f}, 1.2f);
  m.Add(Cylinder(0.18f, 0.18f, 0.05f, 10, palette::kWood), {8.5f, kFloor + 0.18f, 14.5f}, {0, 0, 85});
  for (float z : {14.4f, 14.6f})
    m.Add(Box({0.6f, 0.03f, 0.03f}, palette::kWood), {8.8f, kFloor + 0.05f, z}, {0, 10, 0});
  // The shop's camera, high in the corner: it saw the thief.
  SecurityCamera(m, {11.72f, 2.9f, 15.65f}, -135);
  Pendant(m, kShopBulb, 3.2f, kShopGold);  // the rod and shade of the chandelier's middle
  m.Add(Cylinder(0.4f, 0.4f, 0.03f, 12, kShopGold), {6, 2.95f, 12.5f});
  // Outside: striped awnings over the two windows.
  for (float x : {2.5f, 9.5f}) {
    for (int i = 0; i < 8; ++i)
      m.Add(Box({0.245f, 0.03f, 1.0f}, i % 2 ? Rgb(0xe8e0cc) : Rgb(0x9a2a2a)), {x - 0.86f + 0.245f * i, 2.45f, 8.45f},
            {-20, 0, 0});
    m.Add(Box({1.96f, 0.18f, 0.02f}, Rgb(0x9a2a2a)), {x, 2.2f, 7.98f});
  }
  return m.Finish(0.03f, 863);
}

MeshData JewellerGlow() {
  Model m;
  PendantGlow(m, kShopBulb);
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(60.0f * static_cast<float>(i));
    m.Add(Icosphere(0.045f, 0, kBulb), {6 + 0.4f * std::cos(a), 3.0f, 12.5f + 0.4f * std::sin(a)});
  }
  return m.Finish(0, 864);
}

// --- room 3 of the motel: x 38 to 43, z 9 to 15 ---

constexpr Walls kRoom3{38, 43, 9, 15, 39.2f, 0.65f};
constexpr glm::vec3 kRoomBulb{40.5f, 2.5f, 12};
constexpr glm::vec3 kWingLamp{36, 2.22f, 8.2f};

MeshData MotelDressing() {
  Model m;
  Skirting(m, kRoom3, Rgb(0x6a5a48));
  Curtains(m, 41.6f, kRoom3.south, Rgb(0x7a3a34));
  // The bed's headboard and pillows, one thrown down; the lamp on the nightstand.
  m.Add(Box({1.6f, 1.0f, 0.08f}, Rgb(0x5a3a2a), 0.02f), {42.1f, kFloor + 0.5f, 13.7f});
  m.Add(Box({0.55f, 0.14f, 0.35f}, Rgb(0xf0ece0), 0.05f), {41.75f, kFloor + 0.82f, 13.45f}, {0, 8, 0});
  m.Add(Box({0.55f, 0.14f, 0.35f}, Rgb(0xf0ece0), 0.05f), {41.05f, kFloor + 0.07f, 14.5f}, {0, 35, 0});
  m.Add(Cylinder(0.07f, 0.05f, 0.2f, 8, Rgb(0x8a7a5a)), {42.55f, kFloor + 0.545f, 14.45f});
  m.Add(Cylinder(0.14f, 0.09f, 0.18f, 8, Rgb(0xe0d0a8)), {42.55f, kFloor + 0.745f, 14.45f});
  Picture(m, {42.88f, 1.6f, 12.6f}, 90, {0.9f, 0.6f}, Rgb(0x8a6a3a), Rgb(0xd89a58), Rgb(0x6a4a3a));
  // The mirror over the dresser, an ice bucket and bottles on it.
  m.Add(Box({0.04f, 0.7f, 0.9f}, Rgb(0x5a4a3a)), {38.12f, 1.85f, 13.0f});
  m.Add(Box({0.05f, 0.6f, 0.8f}, Rgb(0x9ab0b8)), {38.12f, 1.85f, 13.0f});
  m.Add(Cylinder(0.08f, 0.09f, 0.14f, 8, Rgb(0xb8bcc0)), {38.45f, kFloor + 0.8f, 12.45f});
  for (float z : {13.5f, 13.6f}) m.Add(Cylinder(0.035f, 0.03f, 0.26f, 6, Rgb(0x2e5a3a)), {38.4f, kFloor + 0.8f, z});
  // The bathroom door in the back wall, shut.
  m.Add(Box({0.95f, 2.15f, 0.04f}, Rgb(0xe0d8c8)), {39.3f, kFloor + 1.075f, 14.88f});
  m.Add(Box({0.8f, 2.05f, 0.05f}, Rgb(0x8a6a4a)), {39.3f, kFloor + 1.025f, 14.86f});
  m.Add(Box({0.05f, 0.05f, 0.05f}, kBrass), {39.6f, kFloor + 1.0f, 14.82f});
  // The chair and the wall unit under the window.
  Chair(m, {42.4f, 9.6f}, 0, Rgb(0x6a4a3a));
  m.Add(Box({0.9f, 0.4f, 0.25f}, Rgb(0xd8d4c8), 0.02f), {41.6f, kFloor + 0.45f, 9.23f});
  for (int i = 0; i < 5; ++i)
    m.Add(Box({0.8f, 0.015f, 0.01f}, Rgb(0x8a867c)), {41.6f, kFloor + 0.32f + 0.06f * i, 9.36f});
  // The mess: a pizza box, cans, a shirt.
  m.Add(Box({0.4f, 0.05f, 0.4f}, Rgb(0xc8a878)), {39.0f, kFloor + 0.025f, 11.6f}, {0, 20, 0});
  m.Add(Cylinder(0.033f, 0.033f, 0.12f, 8, Rgb(0xb03030)), {38.5f, kFloor, 10.0f});
  m.Add(Cylinder(0.033f, 0.033f, 0.12f, 8, Rgb(0xb03030)), {41.5f, kFloor + 0.033f, 14.0f}, {0, 30, 90});
  m.Add(Box({0.5f, 0.02f, 0.4f}, Rgb(0x4a6a8a)), {40.2f, kFloor + 0.01f, 13.5f}, {0, 30, 0});
  Pendant(m, kRoomBulb, 2.8f, Rgb(0xe0c890));
  // Outside: the room's number plate, the lamp under the eave, the car park's camera.
  m.Add(Box({0.14f, 0.18f, 0.015f}, kBrass), {40.1f, 1.7f, 8.89f});
  m.Add(Box({0.02f, 0.12f, 0.02f}, look::kWire), {kWingLamp.x, kWingLamp.y + 0.17f, kWingLamp.z});
  m.Add(Box({0.18f, 0.04f, 0.18f}, Rgb(0x2a2a2c)), {kWingLamp.x, kWingLamp.y + 0.11f, kWingLamp.z});
  SecurityCamera(m, {37.6f, 2.25f, 8.86f}, -150);
  return m.Finish(0.03f, 865);
}

MeshData MotelGlow() {
  Model m;
  m.Add(Box({0.13f, 0.18f, 0.13f}, kBulb), kWingLamp);
  PendantGlow(m, kRoomBulb);
  return m.Finish(0, 866);
}

}  // namespace

void DressAlderHouse(World& world, Object& house, const std::shared_ptr<Material>& material) {
  Dressing(world, house, "AlderDressing", AlderDressing, material);
  // What the player might walk into: the fridge.
  Block(world, house, "Fridge", OnStreet({20.5f, 16.52f}, kRoomFloor), {0.7f, 1.75f, 0.65f});
  Dressing(world, house, "AlderGlow", AlderGlow, Glow(material, Rgb(0xc0a070)));
  Dressing(world, house, "AlderWindows", AlderWindows, Glow(material, Rgb(0x5a4228)));
}

void DressJeweller(World& world, Object& shop, const std::shared_ptr<Material>& material) {
  Dressing(world, shop, "JewellerDressing", JewellerDressing, material);
  Dressing(world, shop, "JewellerGlow", JewellerGlow, Glow(material, Rgb(0xc8b080)));
}

void DressMotel(World& world, Object& motel, const std::shared_ptr<Material>& material) {
  Dressing(world, motel, "MotelDressing", MotelDressing, material);
  Dressing(world, motel, "MotelGlow", MotelGlow, Glow(material, Rgb(0xb89060)));
}

}  // namespace ember::crimescene
