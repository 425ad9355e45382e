#pragma once
#include "engine/render/mesh.h"

/// Models of the camp's craft items that no one holds: bullets, the trap, the
/// metal pieces of the bag and the grinder. Each stands on y = 0.
namespace ember::hud {

MeshData BulletsModel();
MeshData BearTrapModel();
/// Bag items by kind: 0 a bent scrap plate, 1 a length of iron pipe.
MeshData MetalPieceModel(int kind);
/// The grinder's frame; its wheel turns on its own.
MeshData GrinderFrameModel();
MeshData GrinderWheelModel();

}  // namespace ember::hud
