#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/render/mesh.h"

/// The forest animals as jointed pieces. Each piece is posed about its own
/// joint, so that turning the joint swings it like a leg, an ear or a jaw.
/// Animals stand on y = 0 and look along +z.
namespace ember::models {

struct AnimalPiece {
  const char* joint;  // the animator's path under the animal's root, "Body/Head"
  glm::vec3 pivot;    // the joint's place in its parent, metres
  MeshData mesh;      // around the joint; empty for a bare joint
};

std::vector<AnimalPiece> RabbitPieces();
std::vector<AnimalPiece> ChickenPieces();
std::vector<AnimalPiece> WolfPieces();
/// A raw joint of meat, the animals' loot.
MeshData RawMeatModel();

}  // namespace ember::models
