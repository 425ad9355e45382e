#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/color.h"
#include "engine/render/mesh.h"

namespace ember {
struct Material;
}

/// The one room of a case's building that the player walks into: its walls,
/// its floor, its roof and the door in its front (south) wall, with what
/// blocks the player; the furniture is the place's own.
namespace ember::crimescene {

struct RoomPlan {
  std::string name;
  float west, east, south, north;  // the walls' lines on the pad
  float height = 2.8f;
  float doorX;                 // the middle of the door in the front wall
  float doorHalf = 0.65f;      // half its width
  std::vector<float> windows;  // the middles of the front windows
  Color walls, floor, roof, door;
  bool gable = true;  // a pitched roof; a flat one with an eave otherwise
};

struct Room {
  Ref<Object> root;
  Ref<Object> doorClosed, doorOpen;  // the leaf, shut and swung in against the wall
  float floorTop;                    // world height of the floor
};

inline constexpr float kRoomFloor = 0.12f;  // the floor's top over the pad

/// A lamp: a point light `lift` metres over (x, z) of the pad.
void AddLamp(World& world, Object& parent, glm::vec2 at, float lift, Color colour, float intensity, float range);

/// A laptop, open, its screen to -z; the film and the still go on its lid.
MeshData LaptopModel();
/// Where the screen's picture sits on a laptop standing at `at` facing `yaw`, and its turn.
glm::vec3 LaptopScreen(glm::vec3 at, float yaw);

}  // namespace ember::crimescene
