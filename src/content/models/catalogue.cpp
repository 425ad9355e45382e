/*
 * Maps model names to their builder functions and hands out the results in two forms. ModelData
 * runs a builder on first request and caches the triangles for the whole process, while ModelMesh
 * registers a Mesh made from them with one world's resources. Each world thus has its own mesh
 * resource, yet the geometry is built once.
 */
#include "content/models/catalogue.h"

#include <map>
#include <mutex>
#include <string>

namespace ember::models {
namespace {

// Builders that take a variant are wrapped in captureless lambdas, which convert to the plain
// function pointer ModelInfo holds. A far model must pass its near one's variant: CragFar uses
// RockFar(4) because Crag is Rock(4).
constexpr ModelInfo kModels[] = {
    {"PineA", [] { return Pine(0); }, 300},
    {"PineB", [] { return Pine(1); }, 300},
    {"PineC", [] { return Pine(2); }, 300},
    {"PineD", [] { return Pine(3); }, 300},
    {"PineAFar", [] { return PineFar(0); }, 40},
    {"PineBFar", [] { return PineFar(1); }, 40},
    {"PineCFar", [] { return PineFar(2); }, 40},
    {"PineDFar", [] { return PineFar(3); }, 40},
    {"Birch", Birch, 300},
    {"BirchFar", BirchFar, 40},
    {"Oak", Oak, 300},
    {"OakFar", OakFar, 40},
    {"DeadTree", DeadTree, 200},
    {"DeadTreeFar", DeadTreeFar, 40},
    {"Stump", Stump, 80},
    {"Log", Log, 100},
    {"Boulder", [] { return Rock(0); }, 120},
    {"Rock", [] { return Rock(1); }, 40},
    {"Slab", [] { return Rock(2); }, 120},
    {"Stone", [] { return Rock(3); }, 40},
    {"Crag", [] { return Rock(4); }, 120},
    {"BoulderFar", [] { return RockFar(0); }, 24},
    {"CragFar", [] { return RockFar(4); }, 24},
    {"Pebbles", Pebbles, 120},
    {"Bush", [] { return Bush(0); }, 120},
    {"BerryBush", [] { return Bush(1); }, 200},
    {"GrassA", [] { return GrassTuft(0); }, 60},
    {"GrassB", [] { return GrassTuft(1); }, 60},
    {"GrassC", [] { return GrassTuft(2); }, 60},
    {"Fern", Fern, 60},
    {"Mushrooms", Mushrooms, 200},
    {"Reeds", Reeds, 80},
    {"CampfireStones", CampfireStones, 400},
    {"CampfireEmbers", CampfireEmbers, 160},
    {"Tent", Tent, 200},
    {"Bedroll", Bedroll, 120},
    {"LogBench", LogBench, 120},
    {"CraftingTable", CraftingTable, 400},
    {"NoticeBoard", NoticeBoard, 300},
    {"FenceSegment", FenceSegment, 120},
    {"FenceGate", FenceGate, 200},
    {"Crate", Crate, 200},
    {"Lantern", Lantern, 200},
    {"Woodpile", Woodpile, 320},
    {"WeaponRack", WeaponRack, 200},
};

}  // namespace

std::span<const ModelInfo> Catalogue() { return kModels; }

const MeshData& ModelData(std::string_view name) {
  // Built on first use and kept for the program's life: every world shares them.
  static std::mutex mutex;
  // Map nodes don't move on insertion, so references handed out earlier stay valid; std::less<>
  // lets find take the string_view directly.
  static std::map<std::string, MeshData, std::less<>> built;
  // Held through the build, so two threads can't build one model twice; a builder must not call
  // ModelData itself, as the mutex isn't recursive.
  std::lock_guard lock(mutex);
  if (auto it = built.find(name); it != built.end()) return it->second;
  for (const ModelInfo& info : kModels)
    if (info.name == name) {
      MeshData data = info.build();
      // Kept for the program's life: without the room its building left.
      data.vertices.shrink_to_fit();
      data.indices.shrink_to_fit();
      return built.emplace(std::string(name), std::move(data)).first->second;
    }
  throw ResourceError("no model named '" + std::string(name) + "'");
}

std::shared_ptr<Mesh> ModelMesh(World& world, std::string_view name) {
  const std::string key = "model/" + std::string(name);
  if (!world.resources.Has<Mesh>(key)) {
    // The lambda captures its own copy, so it doesn't depend on how long the caller's string_view
    // lives.
    const std::string meshName(name);
    world.resources.Add<Mesh>(key, [meshName] { return std::make_shared<Mesh>(ModelData(meshName), meshName); });
  }
  return world.resources.Get<Mesh>(key);
}

}  // namespace ember::models
