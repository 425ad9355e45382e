#pragma once
#include "engine/render/mesh.h"

/// The low-poly models of what the player holds, each in its own frame: the
/// grip at the origin, tools rising along +y, guns pointing along +z.
namespace ember::player {

/// Axes by index: the hatchet, the crafted axe, the fire axe, the bearded war axe.
inline constexpr int kAxeCount = 4;
MeshData AxeModel(int index);
/// Guns by index: the crafted pistol, the pump shotgun, the double-barrel, the AK47, the scoped rifle.
inline constexpr int kGunCount = 5;
MeshData GunModel(int index);
/// The fist and sleeve that hold each item, grip at the origin.
MeshData HandModel();
MeshData LogsModel();
MeshData BagModel();
MeshData TorchModel();
/// The torch's glass, drawn glowing while the lamp is on.
MeshData TorchLensModel();
MeshData MeatModel(bool cooked);
MeshData RodModel();
MeshData HookModel();

}  // namespace ember::player
