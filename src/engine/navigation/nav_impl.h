#pragma once
// The Detour side of Navigation; included only by the navigation folder.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/navigation/navigation.h"

namespace ember {

class NavAgent;

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
  void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
  void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;
using NavQueryPtr = std::unique_ptr<dtNavMeshQuery, NavMeshDeleter>;
using CrowdPtr = std::unique_ptr<dtCrowd, NavMeshDeleter>;

/// Builds a tiled Detour mesh; empty (with `stats` filled) when nothing is walkable.
NavMeshPtr BuildNavMesh(const NavGeometry& geometry, const Bounds& bounds, const NavMeshSettings& settings,
                        NavBuildStats& stats);

struct Navigation::Impl {
  NavMeshPtr mesh;
  NavQueryPtr query;
  CrowdPtr crowd;
  dtQueryFilter filter;
  std::vector<Ref<NavAgent>> agents;

  static constexpr int kMaxAgents = 256;
  static constexpr float kSearch[3] = {2, 4, 2};  // metres around a point to look for the mesh
};

}  // namespace ember
