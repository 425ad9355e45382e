/*
 * Turns the plan's height field into coloured, flat-shaded ground. BuildTerrain gives the whole
 * field to one collider, then cuts it into square chunks and asks GroundChunk for the mesh of
 * each. GroundChunk splits every cell into two triangles and colours each triangle through
 * GroundColor. Collider and meshes read the same heights, so what is seen and what is stood on
 * agree.
 */
#include "content/forest/terrain.h"

#include <fmt/format.h>

#include "content/models/shapes.h"
#include "content/palette.h"
#include "engine/core/layers.h"
#include "engine/core/noise.h"
#include "engine/core/portable_math.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace ember::forest {
namespace {

namespace pal = palette;

// Paints in layers, each mixed over the result so far, so the order decides what wins: shore sand
// covers a path that reaches the lake, and rock covers grass. The normal must be of unit length
// and point up, or the slope comes out wrong.
Color GroundColor(const ForestPlan& plan, glm::vec3 p, glm::vec3 normal) {
  const Landmarks& l = plan.landmarks;
  const glm::vec2 xz(p.x, p.z);
  const float patch = 0.5f + 0.5f * Fractal2(p.x / 14.0f, p.z / 14.0f, 2, 77);
  const float fine = Fractal2(p.x / 3.0f, p.z / 3.0f, 1, 78);
  Color c = glm::mix(pal::kGrassDark, pal::kGrass, patch);
  c = glm::mix(c, pal::kGrassDry, glm::clamp(fine * 0.6f, 0.0f, 0.3f));
  // The forest floor beyond the clearing is darker, with needles and earth.
  const float woods = glm::smoothstep(l.clearingRadius + 2, l.clearingRadius + 14, glm::length(xz));
  c = glm::mix(c, glm::mix(pal::kGrassDark, pal::kEarth, 0.35f * patch), woods * 0.55f);
  // Bare earth round the fire.
  c = glm::mix(pal::kEarth, c, glm::smoothstep(2.2f, 4.5f, glm::length(xz)));
  // Steep ground shows rock, high ground is drier.
  const float slope = 1.0f - normal.y;
  // Slope is one minus the cosine of the tilt, so rock begins to show at about 28 degrees (0.12)
  // and covers fully at about 46 (0.3).
  c = glm::mix(c, pal::kStoneDark, glm::smoothstep(0.12f, 0.3f, slope));
  c = glm::mix(c, pal::kGrassDry, glm::smoothstep(6.0f, 12.0f, p.y) * 0.4f);
  // Paths.
  const float path = plan.DistanceToPaths(xz);
  c = glm::mix(pal::kPath, c, glm::smoothstep(0.6f, 1.5f, path + 0.3f * fine));
  // Sand at the shore, darker where the water wets it and pebbly in patches;
  // mud under the water.
  const glm::vec2 fromLake = xz - glm::vec2(l.lakeCenter.x, l.lakeCenter.z);
  // Metres from the waterline, positive on land and negative over the lake. The angle is taken as
  // x before z, matching the plan's bearings.
  const float shore = glm::length(fromLake) - plan.ShoreRadius(portable::Atan2(fromLake.x, fromLake.y));
  const float grit = Fractal2(p.x / 1.3f, p.z / 1.3f, 1, 79);
  // The edges run downward, so the wet share grows toward the water: 0 at 1.6 m, half at 0.6 m,
  // full at -0.4 m.
  Color sand = glm::mix(pal::kSand, pal::kSandWet, glm::smoothstep(1.6f, -0.4f, shore + 0.3f * fine));
  sand = glm::mix(sand, pal::kStoneLight, glm::smoothstep(0.3f, 0.75f, grit) * 0.5f);
  sand = glm::mix(sand, pal::kSandWet, 0.25f * (1 - patch));
  c = glm::mix(sand, c, glm::smoothstep(1.2f, 3.2f, shore + fine));
  if (shore < -0.5f) c = glm::mix(sand, pal::kMud, glm::smoothstep(-0.5f, -5.0f, shore));
  return c;
}

}  // namespace

MeshData GroundChunk(const ForestPlan& plan, int cellX, int cellZ, int cells) {
  const HeightField& hf = *plan.ground;
  MeshData mesh;
  auto corner = [&](int x, int z) {
    return glm::vec3(hf.origin.x + x * hf.cellSize, hf.origin.y + hf.At(x, z), hf.origin.z + z * hf.cellSize);
  };
  // A field has one cell fewer than it has points along a side, so the limit keeps x + 1 and z + 1
  // inside it; a chunk at the edge may come out smaller.
  for (int z = cellZ; z < glm::min(cellZ + cells, hf.depth - 1); ++z)
    for (int x = cellX; x < glm::min(cellX + cells, hf.width - 1); ++x) {
      const glm::vec3 a = corner(x, z), b = corner(x + 1, z), c = corner(x + 1, z + 1), d = corner(x, z + 1);
      // Alternate the diagonal so the facets do not line up in rows.
      const bool flip = ((x + z) & 1) != 0;
      const glm::vec3 tris[2][3] = {{a, b, flip ? d : c}, {flip ? b : a, c, d}};
      for (const auto& t : tris) {
        glm::vec3 n = glm::normalize(glm::cross(t[1] - t[0], t[2] - t[0]));
        // The corner order gives a normal that points down, and GroundColor would read that as a
        // cliff.
        if (n.y < 0) n = -n;
        const Color color = GroundColor(plan, (t[0] + t[1] + t[2]) / 3.0f, n);
        const uint32_t i0 = models::AddCorner(mesh, t[0], color), i1 = models::AddCorner(mesh, t[1], color),
                       i2 = models::AddCorner(mesh, t[2], color);
        models::AddFace(mesh, i0, i1, i2, {0, 1, 0});
      }
    }
  mesh.MakeFlat();
  return mesh;
}

void BuildTerrain(Object& root, const ForestPlan& plan, const ForestMaterials& materials) {
  World& world = root.GetWorld();
  Object& terrain = world.CreateObject("Terrain", &root);
  terrain.layer = Layers::Ground;
  terrain.AddComponent<TerrainCollider>().heights = plan.ground;
  // The width serves for both axes, so the field is taken to be square.
  const int cells = plan.ground->width - 1;
  for (int z = 0; z < cells; z += kGroundChunkCells)
    for (int x = 0; x < cells; x += kGroundChunkCells) {
      Object& chunk =
          world.CreateObject(fmt::format("Ground {},{}", x / kGroundChunkCells, z / kGroundChunkCells), &terrain);
      chunk.layer = Layers::Ground;
      auto& renderer = chunk.AddComponent<MeshRenderer>();
      // The vertices are already in world metres, so the chunk object is left without a position
      // of its own.
      renderer.mesh = std::make_shared<Mesh>(GroundChunk(plan, x, z), chunk.Name());
      renderer.material = materials.ground;
      renderer.castShadows = false;
      renderer.isStatic = true;
    }
}

}  // namespace ember::forest
