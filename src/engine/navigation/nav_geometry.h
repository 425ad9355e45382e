#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/bounds.h"

namespace ember {

class World;
struct MeshData;
struct HeightField;

/// Triangles for the navigation mesh, each marked ground (walkable when not
/// too steep) or obstacle (blocks, never walked on). Winding as in MeshData.
struct NavGeometry {
  std::vector<float> vertices;  // x, y, z
  std::vector<int> indices;     // three a triangle
  std::vector<uint8_t> ground;  // one a triangle

  size_t TriangleCount() const { return ground.size(); }
  Bounds ComputeBounds() const;
  void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool isGround);
  void AddMesh(const MeshData& mesh, const glm::mat4& transform, bool isGround);
  /// A box of `size` around the origin, moved by `transform`.
  void AddBox(const glm::vec3& size, const glm::mat4& transform, bool isGround);
  /// The samples of a height field inside `clip` (world x and z), moved by `transform`.
  void AddHeightField(const HeightField& field, const glm::mat4& transform, const Bounds& clip, bool isGround);
};

/// The static solids of the scene within `bounds`: colliders and mesh
/// renderers on `groundLayers` as ground, other solid colliders as obstacles.
/// Triggers, characters, agents and rigid bodies (kinematic too) are left out.
NavGeometry CollectNavGeometry(World& world, const Bounds& bounds, uint32_t groundLayers);

}  // namespace ember
