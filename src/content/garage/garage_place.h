#pragma once
#include <glm/glm.hpp>

#include <memory>

#include "content/forest/materials.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"

/// The garage mode's ground: a road through the woods with the dealer's lot
/// at its west end and the workshop at its east end, on one level pad.
namespace ember::garage {

namespace site {
inline constexpr glm::vec2 kOffice{-15.5f, 16};     // the dealer's office, its glass front to the south
inline constexpr glm::vec2 kDealer{-15.5f, 12.6f};  // where the dealer waits
inline constexpr glm::vec2 kForSale{-34, 16.5f};    // the red car in the lot's back corner, facing east
inline constexpr glm::vec2 kTowTruck{-27, 16.5f};   // hooked up in front of it
inline constexpr glm::vec2 kForecourt{-13, 5.5f};   // where the tow leaves the car, facing east
inline constexpr glm::vec2 kWorkshop{24, 11};       // the middle of the workshop's floor
inline constexpr glm::vec2 kBay{24, 2.4f};          // the parking bay in front of its door
inline constexpr glm::vec2 kLift{24, 12.5f};        // the lift at the back of the bay
inline constexpr float kDoorZ = 5.0f;               // the workshop's front wall
inline constexpr float kDoorHalf = 2.8f;            // half the door's width
}  // namespace site

/// Height of the level pad the places stand on.
float PadHeight();
/// A point on the pad at (x, z), `lift` metres above it.
glm::vec3 OnPad(glm::vec2 xz, float lift = 0);

struct GaragePlace {
  Ref<Object> root;
  forest::ForestMaterials materials;
};

GaragePlace BuildGaragePlace(World& world);

/// The tow truck's model: a cab, a flatbed and a boom, facing +z.
MeshData TowTruckModel();
/// The two-post lift's arms and posts, seen from the front (+z).
MeshData LiftModel();

}  // namespace ember::garage
