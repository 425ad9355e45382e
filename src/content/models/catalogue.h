#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/world.h"
#include "engine/render/mesh.h"

namespace ember::models {

/// One model of the forest: its name, how it is made, and the most triangles it may have.
struct ModelInfo {
  std::string_view name;
  MeshData (*build)();
  int maxTriangles;
};

/// Every model, near and far variants alike.
std::span<const ModelInfo> Catalogue();
/// The triangles of a model, built once and kept; throws ResourceError for an unknown name.
const MeshData& ModelData(std::string_view name);
/// The model as a mesh resource of the world, shared by every renderer that draws it.
std::shared_ptr<Mesh> ModelMesh(World& world, std::string_view name);

// Trees (variant 0..3 for pines); the far ones keep the near outline in a tenth of the faces.
MeshData Pine(int variant);
MeshData PineFar(int variant);
MeshData Birch();
MeshData BirchFar();
MeshData Oak();
MeshData OakFar();
MeshData DeadTree();
MeshData DeadTreeFar();
MeshData Stump();
MeshData Log();
// Stone and plants.
MeshData Rock(int variant);
/// The same stone in a quarter of the faces, for the distance.
MeshData RockFar(int variant);
MeshData Pebbles();
MeshData Bush(int variant);
MeshData GrassTuft(int variant);
MeshData Fern();
MeshData Mushrooms();
MeshData Reeds();
// The camp.
MeshData CampfireStones();
MeshData CampfireEmbers();
MeshData Tent();
MeshData Bedroll();
MeshData LogBench();
MeshData CraftingTable();
MeshData NoticeBoard();
MeshData FenceSegment();
MeshData FenceGate();
MeshData Crate();
MeshData Lantern();
MeshData Woodpile();
MeshData WeaponRack();

}  // namespace ember::models
