// Tile by tile: voxelise the triangles, keep what an agent can stand on,
// trace its outline into polygons, and hand each tile to Detour.
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_impl.h"

namespace ember {
namespace {

// Set on walkable polygons. The default dtQueryFilter passes a polygon only if it has at least one
// flag set, so this must not be 0.
constexpr unsigned short kWalkFlag = 1;

// Frees a Recast object through its own free function when the scope ends, which covers the many
// early returns in BuildTile. Copying is deleted because two owners would free the same object
// twice.
template <class T, void (*Free)(T*)>
struct Owned {
  T* p;
  explicit Owned(T* p) : p(p) {}
  ~Owned() { Free(p); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  T& operator*() const { return *p; }
  T* operator->() const { return p; }
};

// One finished tile in Detour's format. Null `data` means there is nothing to add; otherwise the
// buffer has no owner but this plain pointer until BuildNavMesh passes it to the mesh or frees it.
struct TileData {
  unsigned char* data = nullptr;
  int size = 0;
  int polygons = 0;
};

/// Everything one tile needs: its box and the triangles that reach into it.
struct TileJob {
  int x = 0, z = 0;
  float bmin[3], bmax[3];
  std::vector<int> triangles;
};

// Runs the Recast stages for one tile, each feeding the next. A failed stage and a tile with
// nothing walkable both return an empty TileData, so the caller can't tell them apart. Several
// threads run this at once: it only reads its arguments and keeps all working state local.
TileData BuildTile(const NavGeometry& geometry, const TileJob& job, const rcConfig& base, const NavMeshSettings& s) {
  rcConfig cfg = base;
  rcVcopy(cfg.bmin, job.bmin);
  rcVcopy(cfg.bmax, job.bmax);
  // The grid is wider than the tile by the border on each side, so erosion and region building see
  // the neighbouring ground and the edges of adjacent tiles match. The growth must agree with
  // cfg.width and cfg.height, which already include both borders.
  cfg.bmin[0] -= cfg.borderSize * cfg.cs;
  cfg.bmin[2] -= cfg.borderSize * cfg.cs;
  cfg.bmax[0] += cfg.borderSize * cfg.cs;
  cfg.bmax[2] += cfg.borderSize * cfg.cs;
  rcContext ctx(false);

  Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return {};
  // Gathers this tile's triangles into one packed list. The indices still refer to the whole
  // geometry's vertex array, so that array is passed on uncut.
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  tris.reserve(job.triangles.size() * 3);
  for (int t : job.triangles) {
    tris.insert(tris.end(), &geometry.indices[static_cast<size_t>(t) * 3],
                &geometry.indices[static_cast<size_t>(t) * 3] + 3);
    areas.push_back(0);
  }
  const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
  // Only ground can be walked on; obstacles stay at area 0 and just take up room.
  for (size_t i = 0; i < job.triangles.size(); ++i)
    if (geometry.ground[job.triangles[i]])
      rcMarkWalkableTriangles(&ctx, s.maxSlope, geometry.vertices.data(), vertexCount, &tris[i * 3], 1, &areas[i]);
  // The last argument is a merge threshold: where spans join and their tops differ by no more than
  // the climb, the walkable mark wins.
  if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(), vertexCount, tris.data(), areas.data(),
                            static_cast<int>(areas.size()), *solid, cfg.walkableClimb))
    return {};
  // This filter must run first, as it adds walkable spans while the next two take them away. It
  // lets an agent step onto something low, so a span with area 0 whose top is within the climb of
  // walkable ground below it becomes walkable too.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *open)) return {};
  // Shrinks the walkable area by the agent's radius, so that later an agent's centre may follow a
  // polygon's edge without its body entering the wall.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *open)) return {};
  // The region builder floods outwards using these distances, so they have to exist first.
  if (!rcBuildDistanceField(&ctx, *open)) return {};
  if (!rcBuildRegions(&ctx, *open, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

  Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  if (!rcBuildContours(&ctx, *open, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return {};
  if (contours->nconts == 0) return {};
  Owned<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
  if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return {};
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!rcBuildPolyMeshDetail(&ctx, *polys, *open, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) return {};
  if (polys->npolys == 0) return {};
  // Areas other than walkable get no flag, which hides them from the query filter.
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  dtNavMeshCreateParams params;
  // Zeroing leaves the fields not set below, such as off-mesh connections, empty.
  std::memset(&params, 0, sizeof(params));
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour wants these three in metres, while the values of the same name in `cfg` are in cells.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  params.tileX = job.x;
  params.tileY = job.z;
  // The polygon mesh's box is used rather than cfg's, because Recast has already taken the border
  // off it.
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  TileData tile;
  if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) return {};
  tile.polygons = polys->npolys;
  return tile;
}

// The smallest number of bits that can number `v` things: 1 gives 0, 5 gives 3, 8 gives 3.
int Log2Ceil(int v) {
  int bits = 0;
  while ((1 << bits) < v) ++bits;
  return bits;
}

}  // namespace

// Plans the tile grid, sorts the triangles into tiles, builds the tiles on a few threads and adds
// them to the mesh on the calling one. `stats` is reset first, and its triangle count is set even
// when null is returned; the time is left to the caller.
NavMeshPtr BuildNavMesh(const NavGeometry& geometry, const Bounds& requested, const NavMeshSettings& s,
                        NavBuildStats& stats) {
  stats = {};
  stats.triangles = static_cast<int>(geometry.TriangleCount());
  const Bounds found = geometry.ComputeBounds();
  if (!found.Valid() || !requested.Valid()) return nullptr;
  // Only the overlap is tiled, so a huge request around a small scene doesn't produce a grid of
  // empty tiles.
  Bounds bounds{glm::max(requested.min, found.min), glm::min(requested.max, found.max)};
  if (!bounds.Valid()) return nullptr;
  bounds.min.y -= 1;  // room for the agent above the highest ground
  bounds.max.y += s.agentHeight + 1;

  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  // Rounding goes against the agent: height and radius up, climb down. With the default settings,
  // 1.8 m is 9 cells, a 0.4 m climb is 2, and a 0.4 m radius over 0.3 m cells is 2 rather than
  // 1.33.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
  cfg.maxSimplificationError = s.maxEdgeError;
  cfg.minRegionArea = static_cast<int>(s.minRegionArea);
  cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea);
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = std::max(16, s.tileCells);
  // The eroded radius plus a margin of three cells. With the defaults that is 5, so a tile of 128
  // cells is built on a grid of 138.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;

  const float tileWidth = cfg.tileSize * cfg.cs;
  // At least one tile, even where the bounds have no width. Default tiles are 38.4 m wide, so 100
  // m needs 3.
  const int tilesX = std::max(1, static_cast<int>(std::ceil((bounds.max.x - bounds.min.x) / tileWidth)));
  const int tilesZ = std::max(1, static_cast<int>(std::ceil((bounds.max.z - bounds.min.z) / tileWidth)));
  // Tile and polygon numbers share 22 bits of a Detour reference. A grid of 5 by 3 takes 4 bits,
  // giving room for 16 tiles of up to 262144 polygons each. Tiles get at most 14 bits.
  const int tileBits = std::min(Log2Ceil(tilesX * tilesZ), 14);
  NavMeshPtr mesh(dtAllocNavMesh());
  dtNavMeshParams params{};
  rcVcopy(params.orig, &bounds.min.x);
  params.tileWidth = params.tileHeight = tileWidth;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  if (dtStatusFailed(mesh->init(&params))) return nullptr;

  // Hand every triangle to the tiles its footprint (plus the border) reaches.
  std::vector<TileJob> jobs(static_cast<size_t>(tilesX * tilesZ));
  for (int z = 0; z < tilesZ; ++z)
    for (int x = 0; x < tilesX; ++x) {
      TileJob& job = jobs[z * tilesX + x];
      job.x = x;
      job.z = z;
      job.bmin[0] = bounds.min.x + x * tileWidth;
      job.bmin[1] = bounds.min.y;
      job.bmin[2] = bounds.min.z + z * tileWidth;
      job.bmax[0] = job.bmin[0] + tileWidth;
      job.bmax[1] = bounds.max.y;
      job.bmax[2] = job.bmin[2] + tileWidth;
    }
  const float border = cfg.borderSize * cfg.cs;
  for (size_t t = 0; t < geometry.TriangleCount(); ++t) {
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (int k = 0; k < 3; ++k) {
      const float* v = &geometry.vertices[static_cast<size_t>(geometry.indices[t * 3 + k]) * 3];
      lo[0] = std::min(lo[0], v[0]), hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]), hi[1] = std::max(hi[1], v[2]);
    }
    // Example with 38.4 m tiles and a 1.5 m border: a triangle from 38 to 39 m reaches 36.5 to
    // 40.5 m and goes to tiles 0 and 1. One wholly outside the grid ends with its first tile past
    // its last, so the loops skip it.
    const int x0 = std::max(0, static_cast<int>(std::floor((lo[0] - border - bounds.min.x) / tileWidth)));
    const int x1 = std::min(tilesX - 1, static_cast<int>(std::floor((hi[0] + border - bounds.min.x) / tileWidth)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo[1] - border - bounds.min.z) / tileWidth)));
    const int z1 = std::min(tilesZ - 1, static_cast<int>(std::floor((hi[1] + border - bounds.min.z) / tileWidth)));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) jobs[z * tilesX + x].triangles.push_back(static_cast<int>(t));
  }

  // Tiles are independent until Detour links them, so a few threads share them.
  std::vector<TileData> built(jobs.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // Each fetch of `next` yields a different index, so no two threads build the same tile or
    // write the same element of `built`.
    for (size_t i = next++; i < jobs.size(); i = next++)
      if (!jobs[i].triangles.empty()) built[i] = BuildTile(geometry, jobs[i], cfg, s);
  };
  // hardware_concurrency() may return 0, hence the lower limit of 1. The calling thread also
  // works, so the pool holds one thread fewer.
  const size_t threads = std::min<size_t>({4, std::max(1u, std::thread::hardware_concurrency()), jobs.size()});
  std::vector<std::thread> pool;
  for (size_t i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (auto& thread : pool) thread.join();

  for (TileData& tile : built) {
    if (!tile.data) continue;
    // With DT_TILE_FREE_DATA the mesh owns the buffer once addTile succeeds. On failure it is
    // still ours and is freed here, and the remaining tiles are still tried.
    if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(tile.data);
      Log::Warning("navigation: a tile did not fit the mesh");
      continue;
    }
    ++stats.tiles;
    stats.polygons += tile.polygons;
  }
  if (stats.polygons == 0) return nullptr;
  return mesh;
}

}  // namespace ember
