#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"

namespace ember {

class NavAgent;
struct NavGeometry;

/// How the walkable surface is measured. Lengths in metres, angles in degrees.
struct NavMeshSettings {
  float cellSize = 0.3f;    // horizontal resolution
  float cellHeight = 0.2f;  // vertical resolution
  float agentHeight = 1.8f;
  float agentRadius = 0.4f;  // the mesh keeps this far from walls
  float agentClimb = 0.4f;   // the highest step walked up
  float maxSlope = 45;
  int tileCells = 128;  // cells along a tile's side; big grounds are built tile by tile
  float maxEdgeLength = 12;
  float maxEdgeError = 1.3f;  // cells a polygon edge may stray from the wall
  float minRegionArea = 8;    // square cells; smaller islands are dropped
  float mergeRegionArea = 20;
  /// Colliders and mesh renderers on these layers are ground; other static
  /// solid colliders are obstacles.
  uint32_t groundLayers = 1u << Layers::Ground;
};

struct NavBuildStats {
  int tiles = 0;
  int polygons = 0;
  int triangles = 0;  // of the scene's geometry that went in
  float milliseconds = 0;
};

/// The world's navigation mesh and the crowd that walks on it. Build it once
/// the scene's ground stands; agents move every frame before the fixed steps.
class Navigation : public System {
 public:
  explicit Navigation(World& world);
  ~Navigation() override;

  /// Builds from the scene's static colliders and ground meshes within `bounds`.
  /// False when nothing walkable was found (the old mesh is dropped either way).
  bool Build(const Bounds& bounds, const NavMeshSettings& settings = {});
  /// Builds from given triangles: for tools and tests.
  bool Build(const NavGeometry& geometry, const Bounds& bounds, const NavMeshSettings& settings = {});
  bool HasMesh() const;
  void Clear();
  const NavBuildStats& Stats() const { return stats_; }
  const NavMeshSettings& Settings() const { return settings_; }

  /// The nearest point of the mesh within `maxDistance` of `point`.
  std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance) const;
  /// The corners of the shortest walk, `from` and the end included; empty
  /// when either end is off the mesh. The end is the nearest reachable point.
  std::vector<glm::vec3> FindPath(const glm::vec3& from, const glm::vec3& to) const;

  void BeginFrame() override;
  void SceneUnloaded() override { Clear(); }

  // For agents; not for game code.
  void AddAgent(NavAgent& agent);
  void RemoveAgent(NavAgent& agent);
  struct Impl;  // the Detour side
  Impl& GetImpl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
  NavMeshSettings settings_;
  NavBuildStats stats_;
};

}  // namespace ember
