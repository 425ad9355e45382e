#include "content/forest/choppable.h"

#include <fmt/format.h>

#include "content/models/catalogue.h"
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
};
constexpr Stand kStands[] = {{95, "Birch"},  {125, "PineD"}, {205, "Birch"},
                             {240, "PineD"}, {275, "Birch"}, {18, "PineD"}};
constexpr float kRingRadius = 12.8f;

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
    Draw(world.CreateObject("Trunk", &tree), stand.model, materials.solid, false);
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
