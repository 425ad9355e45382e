/*
 * Builds the lake as two things that follow the same plan: a flat water mesh to look at and a ring
 * of box colliders that stops the player. Both hang from one Lake object at the lake's centre, so
 * mesh corners and wall panels are given relative to that point. The mesh takes its outline from
 * ShoreRadius and the wall from LakeWallRadius, sampled by bearing in different steps.
 */
#include "content/forest/lake.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "content/models/shapes.h"
#include "content/palette.h"
#include "engine/core/portable_math.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace ember::forest {

MeshData LakeSurface(const ForestPlan& plan) {
  const int sides = 36, rings = 3;
  MeshData mesh;
  const Color deep = palette::kWaterDeep, shallow = palette::kWater;
  const uint32_t centre = models::AddCorner(mesh, {0, 0, 0}, deep);
  std::vector<std::vector<uint32_t>> ring(rings);
  for (int r = 0; r < rings; ++r)
    for (int i = 0; i < sides; ++i) {
      const float bearing = glm::two_pi<float>() * i / sides;
      const float f = static_cast<float>(r + 1) / rings;
      // The last ring has f = 1 and so lies 1.2 beyond the shore line, which tucks the water's
      // edge into the bank; the first lies at a third of that.
      const float radius = (plan.ShoreRadius(bearing) + 1.2f) * f;
      ring[r].push_back(models::AddCorner(mesh, radius * glm::vec3(portable::Sin(bearing), 0, portable::Cos(bearing)),
                                          glm::mix(deep, shallow, f)));
    }
  const glm::vec3 up(0, 1, 0);
  for (int i = 0; i < sides; ++i) {
    const int j = (i + 1) % sides;
    models::AddFace(mesh, centre, ring[0][i], ring[0][j], up);
    for (int r = 0; r + 1 < rings; ++r) {
      models::AddFace(mesh, ring[r][i], ring[r + 1][i], ring[r + 1][j], up);
      models::AddFace(mesh, ring[r][i], ring[r + 1][j], ring[r][j], up);
    }
  }
  mesh.MakeFlat();
  return mesh;
}

void BuildLake(Object& root, const ForestPlan& plan, const ForestMaterials& materials) {
  World& world = root.GetWorld();
  const Landmarks& l = plan.landmarks;
  Object& lake = world.CreateObject("Lake", &root);
  lake.transform.SetLocalPosition(l.lakeCenter);
  Object& water = world.CreateObject("Water", &lake);
  auto& renderer = water.AddComponent<MeshRenderer>();
  renderer.mesh = std::make_shared<Mesh>(LakeSurface(plan), "LakeSurface");
  renderer.material = materials.water;
  renderer.castShadows = false;
  renderer.isStatic = true;

  // The player wades in the shallows and stops where the bed drops away.
  Object& wall = world.CreateObject("DeepWaterWall", &lake);
  const int sides = 32;
  for (int i = 0; i < sides; ++i) {
    const float a = glm::two_pi<float>() * i / sides, b = glm::two_pi<float>() * (i + 1) / sides;
    const glm::vec2 pa = plan.LakeWallRadius(a) * portable::Bearing(a);
    const glm::vec2 pb = plan.LakeWallRadius(b) * portable::Bearing(b);
    const glm::vec2 d = pb - pa, mid = (pa + pb) * 0.5f;
    // Each panel sits just inside the wall line, so its outer face is on it.
    const glm::vec2 inward = -glm::normalize(mid) * 0.5f;
    Object& panel = world.CreateObject(fmt::format("Panel {}", i), &wall);
    panel.transform.SetLocalPosition({mid.x + inward.x, 0, mid.y + inward.y});
    // d.y holds the z difference. A positive yaw turns +x towards -z, hence the minus sign: d =
    // (0, 1) gives -90 degrees and lays the box's long x side along +z.
    panel.transform.SetLocalEulerAngles({0, glm::degrees(portable::Atan2(-d.y, d.x)), 0});
    // The extra 0.6 makes neighbouring panels overlap at the corners. The thickness of 1 is twice
    // the inward shift above, so change both together.
    panel.AddComponent<BoxCollider>().size = {glm::length(d) + 0.6f, 6, 1};
  }
  Object& spot = world.CreateObject("ShoreSpot", &lake);
  // Uses SetPosition, unlike the local positions above, because lakeShore is not measured from the
  // lake's centre.
  spot.transform.SetPosition(l.lakeShore);
}

}  // namespace ember::forest
