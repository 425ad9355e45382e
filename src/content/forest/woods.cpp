/*
 * Turns the plan's placements into merged chunk meshes with colliders, and rings the play area
 * with walls. BuildWoods first sorts each placement into its chunk's lists, then makes up to three
 * mesh objects a chunk through AddPart and adds the solids through AddCollider. The parts are
 * handed to the ForestLod component, which is applied once at the player's spawn when all chunks
 * are in. BuildBoundary stands apart and needs only the plan's ground heights.
 */
#include "content/forest/woods.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <map>

#include "content/forest/forest_lod.h"
#include "content/forest/kinds.h"
#include "content/models/catalogue.h"
#include "content/models/model.h"
#include "engine/core/portable_math.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace ember::forest {
namespace {

/// A chunk's trees and undergrowth as placed copies of the catalogue's models:
/// a change of detail merges them again, so the chunk keeps where each stands
/// rather than every corner of every tree.
struct ChunkPieces {
  std::vector<MeshPiece> undergrowth, nearTrees, farTrees;
  // These point into the plan's own placements, so that list must not change while the woods are
  // built.
  std::vector<const Placement*> solids;
};

// An empty list makes no object and returns an empty Ref, so a chunk's entry may lack any of its
// parts.
Ref<Object> AddPart(Object& parent, const char* name, std::vector<MeshPiece> pieces,
                    const std::shared_ptr<Material>& material, bool shadows) {
  if (pieces.empty()) return {};
  Object& part = parent.GetWorld().CreateObject(name, &parent);
  auto& renderer = part.AddComponent<MeshRenderer>();
  renderer.mesh = std::make_shared<Mesh>(std::move(pieces), parent.Name() + "/" + name);
  renderer.material = material;
  renderer.castShadows = shadows;
  renderer.isStatic = true;
  return Ref<Object>(part);
}

void AddCollider(Object& chunk, const Placement& p) {
  const KindInfo& info = Info(p.kind);
  if (p.kind == Kind::Log) {
    // A log lies along its own x axis, so it needs a turned object.
    Object& log = chunk.GetWorld().CreateObject("Log", &chunk);
    log.transform.SetLocalPosition(p.position);
    log.transform.SetLocalEulerAngles({0, p.yaw, 0});
    auto& capsule = log.AddComponent<CapsuleCollider>();
    capsule.direction = 0;
    capsule.radius = 0.24f * p.scale;
    capsule.height = 2.6f * p.scale;
    capsule.center = {0, 0.22f * p.scale, 0};
    return;
  }
  auto& capsule = chunk.AddComponent<CapsuleCollider>();
  capsule.radius = info.radius * p.scale;
  // A capsule cannot be shorter than its two round ends: a Rock at scale 1 asks for 0.9 m but has
  // a radius of 0.75, so it gets 1.5.
  capsule.height = glm::max(info.height * p.scale, 2 * capsule.radius);
  // Half the height up, so that the capsule's foot rests at the placement's position.
  capsule.center = p.position + glm::vec3(0, capsule.height * 0.5f, 0);
}

}  // namespace

void BuildWoods(Object& root, const ForestPlan& plan, const ForestMaterials& materials) {
  World& world = root.GetWorld();
  Object& woods = world.CreateObject("Woods", &root);
  std::map<std::pair<int, int>, ChunkPieces> chunks;
  for (const Placement& p : plan.placements) {
    const KindInfo& info = Info(p.kind);
    // Floor, not a plain cast, keeps chunks even across zero: x = -5 gives -1, where a cast would
    // give 0 and make the middle chunks twice as wide.
    ChunkPieces& chunk = chunks[{static_cast<int>(glm::floor(p.position.x / kWoodsChunk)),
                                 static_cast<int>(glm::floor(p.position.z / kWoodsChunk))}];
    const glm::mat4 pose = models::Pose(p.position, {0, p.yaw, 0}, glm::vec3(p.scale));
    auto& target = info.tier == KindInfo::Tier::Undergrowth ? chunk.undergrowth : chunk.nearTrees;
    target.push_back({&models::ModelData(info.model), pose});
    // Both models share one pose, so a tree stays in place when its detail changes. Kinds with no
    // far model, such as Stump and Log, are left out of the far mesh.
    if (!info.farModel.empty()) chunk.farTrees.push_back({&models::ModelData(info.farModel), pose});
    // Beyond the wall nothing can be touched, so nothing there needs a collider.
    const bool reachable = glm::length(glm::vec2(p.position.x, p.position.z)) < kPlayRadius + 3;
    if (info.solid != KindInfo::Solid::None && reachable) chunk.solids.push_back(&p);
  }
  auto& lod = woods.AddComponent<ForestLod>();
  for (auto& [key, meshes] : chunks) {
    Object& chunk = world.CreateObject(fmt::format("Chunk {},{}", key.first, key.second), &woods);
    ForestLod::Chunk entry;
    // The key names the chunk's low corner, so half a chunk is added: key -1 gives -8 m.
    entry.centre = (glm::vec2(key.first, key.second) + 0.5f) * kWoodsChunk;
    entry.undergrowth = AddPart(chunk, "Undergrowth", std::move(meshes.undergrowth), materials.undergrowth, false);
    entry.nearTrees = AddPart(chunk, "Trees", std::move(meshes.nearTrees), materials.solid, true);
    entry.farTrees = AddPart(chunk, "FarTrees", std::move(meshes.farTrees), materials.solid, false);
    for (const Placement* p : meshes.solids) AddCollider(chunk, *p);
    lod.chunks.push_back(entry);
  }
  lod.Apply(plan.landmarks.playerSpawn);
}

void BuildBoundary(Object& root, const ForestPlan& plan) {
  World& world = root.GetWorld();
  Object& boundary = world.CreateObject("Boundary", &root);
  const int sides = 40;
  // The walls are 1 m thick, so their inner faces touch the play radius.
  const float radius = kPlayRadius + 0.5f;
  // The side of a 40-sided ring drawn round the circle, plus 0.5 m so that neighbours overlap at
  // the corners; a radius of 100 m would give 15.74 + 0.5.
  const float length = 2 * radius * portable::Tan(glm::pi<float>() / sides) + 0.5f;
  for (int i = 0; i < sides; ++i) {
    const float bearing = glm::two_pi<float>() * i / sides;
    const glm::vec2 at = radius * portable::Bearing(bearing);
    Object& wall = world.CreateObject(fmt::format("Wall {}", i), &boundary);
    // The box is 30 m tall about this point, so it reaches from 17 m below the ground to 13 m
    // above it.
    wall.transform.SetLocalPosition({at.x, plan.GroundHeight(at.x, at.y) - 2, at.y});
    wall.transform.SetLocalEulerAngles({0, glm::degrees(bearing), 0});
    // The wall's thin axis is z, which the turn points outward.
    wall.AddComponent<BoxCollider>().size = {length, 30, 1};
  }
}

}  // namespace ember::forest
