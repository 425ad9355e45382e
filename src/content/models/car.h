#pragma once
#include "engine/render/mesh.h"

namespace ember::models {

// The car, in pieces that move on their own: the origin is on the ground
// under the middle of the car, +z is its nose. Variant 0 is the red one,
// 1 the blue-green one.
MeshData CarBody(int variant);
MeshData CarCabin(int variant);
/// The driver's side is the left; its hinge is the object's origin.
MeshData CarDoor(int variant, bool left);
/// Centred on the hub, the axle along x.
MeshData CarWheel();
/// Head and tail lamps, drawn glowing.
MeshData CarLamps();

}  // namespace ember::models
