/*
 * Lays out the camp in coordinates measured from the fire at (0, 0). BuildCamp walks the prop
 * table, then adds the tent's bedroll, the table's lantern, the notice board, the fence and the
 * anchors. Props, gate and fence panels go through Place, and AddBox then sizes a collider from
 * the mesh Place has set. Later steps find earlier objects by name and use the result unchecked,
 * so names and build order have to agree.
 */
#include "content/forest/camp.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "content/forest/camp_crafts.h"
#include "content/forest/choppable.h"
#include "content/models/catalogue.h"
#include "content/palette.h"
#include "engine/core/portable_math.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace ember::forest {
namespace {

/// A prop of the camp: where it stands (x, z from the fire), and its turn
/// relative to facing the fire. Solid props get a box round their model.
struct Prop {
  const char* name;
  const char* model;
  glm::vec2 at;
  float turn;
  bool solid;
};

// The bedroll hangs on "Tent" and the lantern on "CraftingTable", so those two entries must keep
// their names.
constexpr Prop kProps[] = {
    {"Tent", "Tent", {-5.6f, 3.4f}, 0, true},
    {"BenchEast", "LogBench", {2.5f, 0.7f}, 90, true},
    {"BenchSouth", "LogBench", {0.9f, -2.5f}, 90, true},
    {"BenchWest", "LogBench", {-2.4f, 0.9f}, 90, true},
    {"CraftingTable", "CraftingTable", {5.2f, -3.6f}, 0, true},
    {"WeaponRack", "WeaponRack", {-4.4f, -5.2f}, 0, true},
    {"Woodpile", "Woodpile", {-7.6f, -0.6f}, 90, true},
    {"Crate", "Crate", {6.8f, -1.2f}, 20, true},
    {"CrateSmall", "Crate", {7.4f, -2.2f}, 55, true},
    {"Stump", "Stump", {1.2f, 4.2f}, 0, true},
};

/// Where the game's own pieces go, relative to the fire.
struct Anchor {
  const char* name;
  // The y given here is not read; BuildCamp puts the ground's height in its place.
  glm::vec3 at;
};
// BuildCampCrafts sets a trap at each anchor whose name begins with "TrapSpot", so a new entry
// with that prefix adds a trap. It also places the crafted bed relative to "Bed".
constexpr Anchor kAnchors[] = {
    {"Bed", {-5.6f, 0, 3.6f}},
    {"CraftingSpot", {4.3f, 0, -2.8f}},
    {"TrapSpotNorth", {-9.0f, 0, 13.0f}},
    {"TrapSpotSouth", {4.0f, 0, -14.0f}},
    {"TrapSpotEast", {14.5f, 0, -2.0f}},
    {"SafeArea", {0, 0, 0}},
    {"AxeStand", {-1.4f, 0, -7.2f}},
    {"GunStand", {-7.3f, 0, -3.3f}},
};

// This yaw points local +z away from the fire and -z at it. The stump at (1.2, 4.2) gets
// atan2(1.2, 4.2), about 16 degrees.
float FacingFire(glm::vec2 at) { return glm::degrees(portable::Atan2(at.x, at.y)); }

// The same x and z serve as local position and as ground sample, so the parent must sit unmoved
// and unturned at the plan's origin, or objects float or sink.
Object& Place(Object& parent, const ForestPlan& plan, const char* name, const char* model, glm::vec2 at, float yaw,
              const std::shared_ptr<Material>& material) {
  World& world = parent.GetWorld();
  Object& object = world.CreateObject(name, &parent);
  object.transform.SetLocalPosition({at.x, plan.GroundHeight(at.x, at.y), at.y});
  object.transform.SetLocalEulerAngles({0, yaw, 0});
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = models::ModelMesh(world, model);
  renderer.material = material;
  renderer.isStatic = true;
  return object;
}

// Needs a MeshRenderer with its mesh already set. The box is in local space, so it turns with the
// object.
void AddBox(Object& object) {
  const Bounds b = object.GetComponent<MeshRenderer>()->mesh->LocalBounds();
  auto& box = object.AddComponent<BoxCollider>();
  box.size = b.Size();
  box.center = b.Center();
}

void BuildFirePit(Object& camp, const ForestPlan& plan, const ForestMaterials& materials) {
  Object& pit = Place(camp, plan, "FirePit", "CampfireStones", {0, 0}, 0, materials.solid);
  auto& block = pit.AddComponent<CapsuleCollider>();
  block.radius = 0.95f;
  block.height = 2.0f;
  block.center = {0, 0.6f, 0};
}

void BuildFence(Object& camp, const ForestPlan& plan, const ForestMaterials& materials) {
  World& world = camp.GetWorld();
  const Landmarks& l = plan.landmarks;
  Object& fence = world.CreateObject("Fence", &camp);
  const float r = l.fenceRadius;
  // A chord of length c spans 2 * asin(c / 2r), which gives a gate 2 wide and panels 3 wide; r
  // must be at least 1.5. At r = 15 the steps are about 0.133 and 0.200 radians.
  const float gateStep = 2 * portable::Asin(1.0f / r), step = 2 * portable::Asin(1.5f / r);
  // Half a gate back from the gate's bearing, so that the opening is centred on it.
  const float gateStart = glm::radians(l.gateAngle) - gateStep * 0.5f;
  auto at = [&](float bearing) { return r * portable::Bearing(bearing); };
  // Turns local +x along the run. A positive yaw swings +x towards -z, hence the minus: a run
  // towards +z gets -90.
  auto yawAlong = [](glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    return glm::degrees(portable::Atan2(-d.y, d.x));
  };
  // The gate swings about its hinge post, and stands open outward until the
  // game closes it by turning "Gate" back to "GateClosedYaw".
  const glm::vec2 hinge = at(gateStart), latch = at(gateStart + gateStep);
  const float closedYaw = yawAlong(hinge, latch);
  auto freeEnd = [&](float yaw) {
    const float a = glm::radians(yaw);
    return glm::length(hinge + 2.0f * glm::vec2(portable::Cos(a), -portable::Sin(a)));
  };
  // Of the two ways to swing 100 degrees, the one that leaves the free end farther from the fire
  // is outward.
  const float openYaw = freeEnd(closedYaw + 100) > freeEnd(closedYaw - 100) ? closedYaw + 100 : closedYaw - 100;
  Object& gate = Place(fence, plan, "Gate", "FenceGate", hinge, openYaw, materials.solid);
  // Shares the gate's parent, so its local yaw can be applied to the gate directly.
  Object& closed = world.CreateObject("GateClosedYaw", &fence);
  closed.transform.SetLocalPosition({hinge.x, plan.GroundHeight(hinge.x, hinge.y), hinge.y});
  closed.transform.SetLocalEulerAngles({0, closedYaw, 0});
  AddBox(gate);
  int index = 0;
  // Rounds down so that no panel crosses the gate: at r = 15, 30.7 becomes 30, and the remainder
  // stays open beside the hinge.
  const int segments = static_cast<int>((glm::two_pi<float>() - gateStep) / step);
  for (int i = 0; i < segments; ++i) {
    const float from = gateStart + gateStep + i * step;
    // The midpoint is tested against slightly more than half a panel, so a path through either
    // end, 1.5 away, also clears it.
    const glm::vec2 a = at(from), b = at(from + step);
    // Leave a gap where a path to the woods goes through.
    if (plan.DistanceToPaths((a + b) * 0.5f) < 1.6f) continue;
    // The index advances only for panels built, so the names have no holes where paths pass.
    Object& segment = Place(fence, plan, fmt::format("Segment {}", index++).c_str(), "FenceSegment", a, yawAlong(a, b),
                            materials.solid);
    AddBox(segment);
  }
}

}  // namespace

void BuildCamp(Object& root, const ForestPlan& plan, const ForestMaterials& materials) {
  World& world = root.GetWorld();
  Object& camp = world.CreateObject("Camp", &root);
  BuildFirePit(camp, plan, materials);
  for (const Prop& prop : kProps) {
    // BenchEast faces at about 74 degrees; its turn of 90 makes 164, which points its local x axis
    // at the fire.
    Object& object =
        Place(camp, plan, prop.name, prop.model, prop.at, FacingFire(prop.at) + prop.turn, materials.solid);
    if (prop.solid) AddBox(object);
  }
  Object& tent = *camp.FindChild("Tent");
  Object& bed = world.CreateObject("Bedroll", &tent);
  bed.transform.SetLocalPosition({0, 0.01f, 0.15f});
  auto& bedRenderer = bed.AddComponent<MeshRenderer>();
  bedRenderer.mesh = models::ModelMesh(world, "Bedroll");
  bedRenderer.material = materials.solid;
  bedRenderer.isStatic = true;

  // A lantern on the crafting table, lit.
  Object& table = *camp.FindChild("CraftingTable");
  Object& lantern = world.CreateObject("Lantern", &table);
  lantern.transform.SetLocalPosition({-0.6f, 0.905f, -0.2f});
  auto& lanternRenderer = lantern.AddComponent<MeshRenderer>();
  lanternRenderer.mesh = models::ModelMesh(world, "Lantern");
  lanternRenderer.material = materials.solid;
  lanternRenderer.isStatic = true;
  Object& glow = world.CreateObject("LanternLight", &lantern);
  glow.transform.SetLocalPosition({0, 0.14f, 0});
  auto& light = glow.AddComponent<Light>();
  light.color = palette::kLanternGlass;
  light.intensity = 0.8f;
  light.range = 5;

  // Beside the gate, where everyone passes it on the way out.
  const float boardBearing = glm::radians(plan.landmarks.gateAngle + 34);
  const glm::vec2 board = portable::Bearing(boardBearing) * (plan.landmarks.fenceRadius - 1.8f);
  Place(camp, plan, "NoticeBoard", "NoticeBoard", board, FacingFire(board), materials.solid);
  AddBox(*camp.FindChild("NoticeBoard"));
  BuildFence(camp, plan, materials);
  BuildChoppableTrees(camp, plan, materials);

  Object& anchors = world.CreateObject("Anchors", &camp);
  for (const Anchor& a : kAnchors) {
    Object& anchor = world.CreateObject(a.name, &anchors);
    anchor.transform.SetLocalPosition({a.at.x, plan.GroundHeight(a.at.x, a.at.z), a.at.z});
  }
  // Has to follow the fire pit, the crafting table and the anchors, since it looks up all three.
  BuildCampCrafts(camp, plan, materials);
}

}  // namespace ember::forest
