/*
 * Assembles item meshes in code from coloured boxes, cylinders and cones. Each function fills a
 * local Model with parts, given a position and sometimes a turn in degrees, and returns the mesh
 * that Finish makes of them. Boxes are placed by their centre and cylinders by their base, which
 * matters when a height changes.
 */
#include "content/hud/item_models.h"

#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"

namespace ember::hud {
namespace pal = ember::palette;
using models::Box;
using models::Cylinder;
using models::Model;

namespace {
const Color kBrass = Rgb(0xc9a13b);
const Color kShell = Rgb(0xb5392c);
const Color kSteel = Rgb(0x7d848c);
const Color kRust = Rgb(0x8a4b2a);
}  // namespace

MeshData BulletsModel() {
  Model model;
  // An open carton with a row of cartridges standing in it.
  model.Add(Box({0.34f, 0.1f, 0.16f}, pal::kCanvasDark, 0.008f), {0, 0.05f, 0});
  // Five cartridges 0.065 apart, from x = -0.13 to 0.13, centred in the 0.34 wide carton. They
  // start at y = 0.08 and end at 0.2, so half their length shows above its top at 0.1.
  for (int i = 0; i < 5; ++i) {
    const float x = -0.13f + 0.065f * static_cast<float>(i);
    model.Add(Cylinder(0.024f, 0.024f, 0.12f, 8, kShell), {x, 0.08f, 0});
    model.Add(Cylinder(0.026f, 0.026f, 0.025f, 8, kBrass), {x, 0.07f, 0});
  }
  // A loose cartridge on its side; its y equals the shell's radius, which rests it on the ground.
  model.Add(Cylinder(0.024f, 0.024f, 0.12f, 8, kShell), {0.22f, 0.024f, 0.06f}, {0, 0, 90});
  model.Add(Cylinder(0.026f, 0.026f, 0.025f, 8, kBrass), {0.24f, 0.024f, 0.06f}, {0, 0, 90});
  return model.Finish(0.04f, 31);
}

MeshData BearTrapModel() {
  Model model;
  // Base plate, two jaw rings with teeth, and the spring arms.
  model.Add(Box({0.16f, 0.03f, 0.16f}, pal::kIron, 0.01f), {0, 0.015f, 0});
  // Each pass adds one long bar, one end bar, six teeth and one arm; the two mirrored passes close
  // a 0.5 by 0.4 frame. Teeth run from x = -0.2 to 0.2 and start at 0.045, the top of the bar.
  for (float side : {-1.0f, 1.0f}) {
    model.Add(Box({0.5f, 0.03f, 0.03f}, pal::kIron), {0, 0.03f, side * 0.2f});
    model.Add(Box({0.03f, 0.03f, 0.4f}, pal::kIron), {side * 0.25f, 0.03f, 0});
    for (int t = 0; t < 6; ++t)
      model.Add(models::Cone(0.02f, 0.07f, 4, kSteel), {-0.2f + 0.08f * static_cast<float>(t), 0.045f, side * 0.2f});
    model.Add(Box({0.3f, 0.04f, 0.05f}, kRust), {side * 0.4f, 0.02f, 0});
  }
  model.Add(Box({0.02f, 0.02f, 0.4f}, kSteel), {0, 0.02f, -0.4f});
  return model.Finish(0.05f, 32);
}

// Zero gives the plates and any other kind the pipe.
MeshData MetalPieceModel(int kind) {
  Model model;
  if (kind == 0) {
    model.Add(Box({0.34f, 0.025f, 0.24f}, kRust, 0.005f), {0, 0.03f, 0}, {0, 0, 8});
    model.Add(Box({0.2f, 0.025f, 0.18f}, kSteel, 0.005f), {0.08f, 0.07f, 0.02f}, {0, 25, -14});
    for (float x : {-0.12f, 0.12f}) model.Add(Cylinder(0.015f, 0.015f, 0.05f, 6, pal::kIron), {x, 0.03f, 0.08f});
  } else {
    // The turn lays the pipe along +x from -0.25 to 0.25; the second collar starts at 0.2 to end
    // flush with it.
    model.Add(Cylinder(0.04f, 0.04f, 0.5f, 8, kSteel), {-0.25f, 0.04f, 0}, {0, 0, -90});
    model.Add(Cylinder(0.05f, 0.05f, 0.05f, 8, kRust), {-0.25f, 0.04f, 0}, {0, 0, -90});
    model.Add(Cylinder(0.05f, 0.05f, 0.05f, 8, kRust), {0.2f, 0.04f, 0}, {0, 0, -90});
  }
  return model.Finish(0.05f, 33 + kind);
}

MeshData GrinderFrameModel() {
  Model model;
  // A trestle of planks with an axle block and a steel hopper on top.
  for (float x : {-0.3f, 0.3f})
    for (float z : {-0.2f, 0.2f}) model.Add(Box({0.07f, 0.8f, 0.07f}, pal::kWood), {x, 0.4f, z});
  model.Add(Box({0.75f, 0.06f, 0.5f}, pal::kWoodLight, 0.01f), {0, 0.8f, 0});
  model.Add(Box({0.62f, 0.05f, 0.05f}, pal::kWood), {0, 0.25f, 0.2f});
  model.Add(Box({0.62f, 0.05f, 0.05f}, pal::kWood), {0, 0.25f, -0.2f});
  // The blocks stand on the table top: 0.94 less half of 0.22 is 0.83.
  for (float x : {-0.18f, 0.18f}) model.Add(Box({0.06f, 0.22f, 0.12f}, pal::kIron), {x, 0.94f, 0});
  model.Add(Cylinder(0.18f, 0.1f, 0.2f, 6, kSteel), {0.0f, 0.83f, -0.17f});
  model.Add(Box({0.06f, 0.24f, 0.04f}, pal::kIron), {0.27f, 1.02f, 0}, {0, 0, -20});
  return model.Finish(0.05f, 35);
}

// Centred on the origin, with its axis along y, so that it spins in place about that axis.
MeshData GrinderWheelModel() {
  Model model;
  model.Add(Cylinder(0.22f, 0.22f, 0.07f, 12, pal::kStone), {0, -0.035f, 0});
  model.Add(Cylinder(0.05f, 0.05f, 0.34f, 6, pal::kIron), {0, -0.17f, 0});
  return model.Finish(0.04f, 36);
}

}  // namespace ember::hud
