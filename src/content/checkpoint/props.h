#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// The outbreak's props: models made in code, each with its origin on the
/// ground under its middle and its front toward +z.
namespace ember::checkpoint {

namespace look {
inline const Color kAsphalt = Rgb(0x3c3e42);
inline const Color kLine = Rgb(0xe8e2cf);
inline const Color kConcrete = Rgb(0xa9a69c);
inline const Color kConcreteDark = Rgb(0x7c7a73);
inline const Color kArmy = Rgb(0x4b5234);
inline const Color kArmyDark = Rgb(0x363b26);
inline const Color kSandbag = Rgb(0xa08d62);
inline const Color kHazard = Rgb(0xe0b21c);
inline const Color kBarrierRed = Rgb(0xc2302a);
inline const Color kWhite = Rgb(0xece6da);
inline const Color kGlass = Rgb(0x2d3b46);
inline const Color kTarp = Rgb(0x5d6b4a);
inline const Color kMedical = Rgb(0xdcd8cc);
inline const Color kCross = Rgb(0xc8281f);
inline const Color kBrick = Rgb(0x8e4e3a);
inline const Color kPlaster = Rgb(0xc7b48e);
inline const Color kRoof = Rgb(0x5a3a30);
inline const Color kRoofSlate = Rgb(0x4a5058);
inline const Color kWire = Rgb(0x6f7377);
}  // namespace look

/// A prop: its mesh (cached by name) and the box that blocks the player.
struct PropKind {
  const char* name;
  MeshData (*build)();
  glm::vec3 box;  // size of the blocking box; zero for none
  float boxLift;  // the box's centre above the ground
};

MeshData BoothModel();
MeshData BarrierModel();
MeshData SandbagWallModel();
MeshData FencePanelModel();
MeshData ConcreteBlockModel();
MeshData ArmyTentModel();
MeshData MedicalTentModel();
MeshData CotModel();
MeshData CrateModel();
MeshData DeskModel();
MeshData LampPostModel();
MeshData BunkerModel();
MeshData DepotShedModel();
MeshData FlagModel();
MeshData TapePostModel();
MeshData MedicalCabinetModel();
/// A town house; `variant` 0 to 3 changes walls, roof and windows.
MeshData HouseModel(int variant);
/// The road's tarmac with its lines, following the ground, in world metres.
MeshData RoadModel();

/// The shared props by name: "Booth", "Barrier", "Sandbags", "Fence",
/// "ConcreteBlock", "ArmyTent", "MedicalTent", "Cot", "Crate", "Desk",
/// "LampPost", "Bunker", "DepotShed", "Flag", "TapePost", "Cabinet", "House0" to "House3".
const PropKind& Prop(const std::string& name);

/// Places a prop on the ground at (x, z) facing `yaw` degrees, static, with its blocking box.
Object& PlaceProp(World& world, Object& parent, const std::string& name, glm::vec2 xz, float yaw,
                  const std::shared_ptr<Material>& material, float lift = 0);

/// A mesh made once per world and kept in its resources under "model/NAME".
std::shared_ptr<Mesh> CachedMesh(World& world, const std::string& name, MeshData (*build)());

}  // namespace ember::checkpoint
