#include "content/forest/choppable.h"

#include <fmt/format.h>

#include "content/models/catalogue.h"
#include "content/models/shapes.h"
#include "engine/core/portable_math.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace ember::forest {
namespace {

/// Bearing (degrees from +z towards +x) and model of each tree; the ring sits
/// between the fence and the woods. The pines are the old ones whose lowest
/// branches start above a standing head: whoever swings the axe at arm's
/// length stands under the crown, never inside it.
struct Stand {
  float bearing;
  const char* model;
  float girth;  // metres: the trunk's radius at the height of the paint band, bark included
};
constexpr Stand kStands[] = {{95, "Birch", 0.16f}, {125, "PineD", 0.3f},  {205, "Birch", 0.16f},
                             {240, "PineD", 0.3f}, {275, "Birch", 0.16f}, {18, "PineD", 0.3f}};
// A forester's band of paint at chest height tells the trees that may be felled
// from the hundreds that look like them.
constexpr float kBandHeight = 1.25f, kBandWidth = 0.16f;
constexpr float kRingRadius = 12.8f;

/// The tree's own model with the band painted on, one mesh per kind and girth:
/// a part of the trunk, it tips over and hides with it.
std::shared_ptr<Mesh> MarkedTrunk(World& world, const Stand& stand) {
  const std::string name = fmt::format("{} Marked", stand.model);
  if (world.resources.Has<Mesh>(name)) return world.resources.Get<Mesh>(name);
  MeshData data = models::ModelMesh(world, stand.model)->Data();
  MeshData band = models::Cylinder(stand.girth, stand.girth * 0.97f, kBandWidth, 8, kChoppableBandPaint);
  band.MakeFlat();
  data.Append(band, glm::translate(glm::mat4(1), glm::vec3(0, kBandHeight, 0)));
  auto mesh = std::make_shared<Mesh>(std::move(data), name);
  world.resources.Put(name, mesh);
  return mesh;
}

MeshRenderer& Draw(Object& object, const char* model, const std::shared_ptr<Material>& material, bool isStatic) {
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = models::ModelMesh(object.GetWorld(), model);
  renderer.material = material;
  renderer.isStatic = isStatic;
  return renderer;
}

}  // namespace

void BuildChoppableTrees(Object& camp, const ForestPlan& plan, const ForestMaterials& materials) {
  World& world = camp.GetWorld();
  Object& group = world.CreateObject("ChoppableTrees", &camp);
  int index = 0;
  for (const Stand& stand : kStands) {
    const float a = glm::radians(stand.bearing);
    const glm::vec2 at = kRingRadius * portable::Bearing(a);
    if (plan.DistanceToPaths(at) < 3) continue;  // never across a path
    Object& tree = world.CreateObject(fmt::format("Tree {}", index++), &group);
    tree.transform.SetLocalPosition({at.x, plan.GroundHeight(at.x, at.y) - 0.05f, at.y});
    tree.transform.SetLocalEulerAngles({0, stand.bearing * 3, 0});
    auto& trunk = tree.AddComponent<CapsuleCollider>();
    trunk.radius = 0.3f;
    trunk.height = 3.0f;
    trunk.center = {0, 1.5f, 0};
    Object& standing = world.CreateObject("Trunk", &tree);
    Draw(standing, stand.model, materials.solid, false).mesh = MarkedTrunk(world, stand);
    Object& stump = world.CreateObject("Stump", &tree);
    stump.transform.SetLocalScale(glm::vec3(0.7f));
    Draw(stump, "Stump", materials.solid, false);
    stump.SetActive(false);
    Object& drop = world.CreateObject("DropPoint", &tree);
    // Towards the camp, so the logs land on open ground.
    drop.transform.SetPosition(
        glm::vec3(at.x * 0.88f, plan.GroundHeight(at.x * 0.88f, at.y * 0.88f) + 0.5f, at.y * 0.88f));
  }
}

}  // namespace ember::forest
