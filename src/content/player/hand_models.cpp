/*
 * Builds the meshes of held items from boxes, cylinders, cones, spheres and extruded outlines.
 * Each builder fills an empty Model with coloured parts placed in the item's own frame and returns
 * the single mesh that Finish makes, so no part can move by itself afterwards. Handle, Blade,
 * Barrel and Stock supply parts that several items share, while AxeModel and GunModel pick a
 * builder by index. The placing numbers depend on one another, so a changed length or offset has
 * to be carried over to the neighbouring parts.
 */
#include "content/player/hand_models.h"

#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"

namespace ember::player {
namespace {

using models::Box;
using models::Cylinder;
using models::Extrude;
using models::Icosphere;
using models::Model;
namespace pal = palette;

// The tools' own colours, beside the forest palette.
const Color kSteel = Rgb(0x8d949b);
const Color kSteelEdge = Rgb(0xc9ced2);
const Color kGunMetal = Rgb(0x2b2d31);
const Color kGunMetalLight = Rgb(0x45484e);
const Color kStock = Rgb(0x7a4a2a);
const Color kStockDark = Rgb(0x5a341d);
const Color kRed = Rgb(0xa8281e);
const Color kTan = Rgb(0xb39a6d);
const Color kSkin = Rgb(0x6b4a33);  // a leather work glove
const Color kSleeve = Rgb(0x3b4a30);
const Color kRawMeat = Rgb(0xc4474a);
const Color kFat = Rgb(0xeac9b0);
const Color kCooked = Rgb(0x7a3f1d);
const Color kBone = Rgb(0xeee3cc);
const Color kTorchBody = Rgb(0x2f3a48);

/// A handle along +y from the origin, thicker toward its head.
void Handle(Model& m, float length, float radius, const Color& wood) {
  // The cylinder rises from its base, which starts 0.12 below the origin so that wood shows under
  // the fist. The top therefore lies at length - 0.12: the hatchet's 0.5 ends at 0.38, just above
  // its head centred at 0.34. A new length means moving the head as well.
  m.Add(Cylinder(radius, radius * 1.15f, length, 6, wood), {0, -0.12f, 0});
}

/// An axe blade in the xy plane: its back at x = 0, its edge at x = `reach`.
MeshData Blade(float reach, float backHalf, float edgeHalf, float thickness, const Color& c) {
  // The edge bulges 0.01 past `reach` at mid-height. An edgeHalf larger than backHalf flares the
  // blade; equal values give the even strip that the axes use as their bright edge.
  return Extrude({{0, -backHalf}, {reach, -edgeHalf}, {reach + 0.01f, 0}, {reach, edgeHalf}, {0, backHalf}}, thickness,
                 c);
}

MeshData Hatchet() {
  Model m;
  Handle(m, 0.5f, 0.018f, pal::kWood);
  m.Add(Box({0.07f, 0.06f, 0.045f}, kSteel, 0.005f), {0, 0.34f, 0});
  m.Add(Blade(0.11f, 0.03f, 0.06f, 0.018f, kSteel), {0.03f, 0.34f, 0});
  // The bright edge is a second, thin blade whose back starts where the first one's reach ends:
  // 0.03 + 0.11 = 0.14. At 0.02 thick against 0.018 it encloses the first blade's bulge, so the
  // two do not fight over the same surface. The other axes place their edges by the same sum.
  m.Add(Blade(0.012f, 0.06f, 0.06f, 0.02f, kSteelEdge), {0.14f, 0.34f, 0});
  return m.Finish(0.04f, 301);
}

MeshData CraftedAxe() {
  Model m;
  Handle(m, 0.62f, 0.02f, pal::kWoodLight);
  // Three turns of rope at -0.08, -0.05 and -0.02, each 0.02 tall, leave 0.01 of wood between
  // them. Their radius must stay above the handle's widest, 0.02 * 1.15 = 0.023, or the wood would
  // swallow them.
  for (int i = 0; i < 3; ++i) m.Add(Cylinder(0.024f, 0.024f, 0.02f, 6, pal::kRope), {0, -0.08f + 0.03f * i, 0});
  m.Add(Box({0.08f, 0.07f, 0.05f}, pal::kIron, 0.006f), {0, 0.45f, 0});
  m.Add(Blade(0.14f, 0.035f, 0.08f, 0.02f, pal::kIron), {0.035f, 0.45f, 0});
  m.Add(Blade(0.015f, 0.08f, 0.08f, 0.022f, kSteelEdge), {0.175f, 0.45f, 0});
  return m.Finish(0.04f, 302);
}

MeshData FireAxe() {
  Model m;
  Handle(m, 0.7f, 0.021f, kRed);
  m.Add(Cylinder(0.026f, 0.024f, 0.12f, 6, kGunMetal), {0, -0.12f, 0});  // the grip's rubber
  m.Add(Box({0.09f, 0.08f, 0.05f}, kRed, 0.006f), {0, 0.52f, 0});
  m.Add(Blade(0.16f, 0.04f, 0.09f, 0.022f, kRed), {0.04f, 0.52f, 0});
  m.Add(Blade(0.015f, 0.09f, 0.09f, 0.024f, kSteelEdge), {0.2f, 0.52f, 0});
  // A turn of 90 about z carries +y to -x, so the pick points away from the blade and ends at
  // -0.04 - 0.14 = -0.18. Its base is sunk in the head, which reaches back to -0.045.
  m.Add(models::Cone(0.025f, 0.14f, 4, kSteel), {-0.04f, 0.52f, 0}, {0, 0, 90});  // the pick
  return m.Finish(0.04f, 303);
}

MeshData WarAxe() {
  Model m;
  Handle(m, 0.72f, 0.02f, pal::kBarkDark);
  for (int i = 0; i < 4; ++i) m.Add(Cylinder(0.024f, 0.024f, 0.018f, 6, pal::kCloth), {0, -0.1f + 0.025f * i, 0});
  m.Add(Box({0.07f, 0.09f, 0.05f}, kGunMetal, 0.006f), {0, 0.53f, 0});
  for (float side : {1.0f, -1.0f}) {
    // Two bearded blades, back to back.
    m.Add(Blade(0.15f, 0.04f, 0.12f, 0.02f, kGunMetalLight), {side * 0.035f, 0.52f, 0}, {0, side > 0 ? 0 : 180.0f, 0});
    // The left blade gets a half turn about y rather than a negative scale, which points it to -x
    // and keeps its triangles facing outward. The offset is 0.035 + 0.15 = 0.185 on both sides.
    m.Add(Blade(0.014f, 0.12f, 0.12f, 0.022f, kSteelEdge), {side * 0.185f, 0.52f, 0}, {0, side > 0 ? 0 : 180.0f, 0});
  }
  // The spike starts inside the handle, whose top is at 0.72 - 0.12 = 0.6, and rises to 0.66.
  m.Add(models::Cone(0.02f, 0.08f, 4, kSteel), {0, 0.58f, 0});
  return m.Finish(0.04f, 304);
}

/// A barrel along +z from z0, `length` long.
void Barrel(Model& m, float radius, float length, const glm::vec3& at, const Color& c) {
  // A turn of 90 about x carries the cylinder's +y to +z, so `at` is the rear end of the barrel
  // and not its middle.
  m.Add(Cylinder(radius, radius, length, 7, c), at, {90, 0, 0});
}

MeshData Pistol() {
  Model m;
  m.Add(Box({0.035f, 0.04f, 0.2f}, kGunMetal, 0.006f), {0, 0.07f, 0.06f});                   // slide
  m.Add(Box({0.03f, 0.025f, 0.16f}, kGunMetalLight, 0.004f), {0, 0.04f, 0.05f});             // frame
  m.Add(Box({0.032f, 0.11f, 0.05f}, kStockDark, 0.008f), {0, -0.02f, -0.02f}, {-14, 0, 0});  // grip
  m.Add(Box({0.008f, 0.03f, 0.035f}, kGunMetal), {0, 0.015f, 0.03f});                        // trigger guard
  // Boxes are placed by their centre, so the slide ends at 0.06 + 0.2 / 2 = 0.16, where this
  // muzzle begins.
  Barrel(m, 0.008f, 0.02f, {0, 0.075f, 0.16f}, pal::kSoot);
  m.Add(Box({0.006f, 0.01f, 0.01f}, kSteelEdge), {0, 0.095f, 0.15f});  // front sight
  return m.Finish(0.04f, 311);
}

/// The butt of a long gun behind the grip, wood or black.
void Stock(Model& m, const Color& c) {
  // The outline is drawn in the xy plane and turned 90 about y, which carries its +x to -z: the
  // corner at x = 0.035 lands at z = -0.2 - 0.035 = -0.235, the rearmost point of the gun.
  m.Add(Extrude({{-0.02f, 0.05f}, {0.02f, 0.05f}, {0.035f, -0.06f}, {-0.055f, -0.07f}}, 0.038f, c), {0, 0.02f, -0.2f},
        {0, 90, 0});
  // Joins the butt to the gun: it runs from z = -0.19 to 0.03 and so overlaps the receiver of each
  // gun that calls Stock. A receiver moved further forward would leave a gap.
  m.Add(Box({0.034f, 0.05f, 0.22f}, c, 0.008f), {0, 0.03f, -0.08f});
}

MeshData PumpShotgun() {
  Model m;
  Stock(m, kStock);
  m.Add(Box({0.04f, 0.05f, 0.16f}, kGunMetal, 0.006f), {0, 0.05f, 0.06f});  // receiver
  Barrel(m, 0.012f, 0.5f, {0, 0.07f, 0.13f}, kGunMetalLight);
  // Shares its height of 0.045 with the pump, which wraps round it from z = 0.24 to 0.36.
  Barrel(m, 0.01f, 0.4f, {0, 0.045f, 0.13f}, kGunMetal);                      // magazine tube
  m.Add(Box({0.045f, 0.04f, 0.12f}, kStockDark, 0.008f), {0, 0.045f, 0.3f});  // the pump
  m.Add(Box({0.008f, 0.03f, 0.04f}, kGunMetal), {0, 0.015f, 0.04f});
  return m.Finish(0.04f, 312);
}

MeshData DoubleBarrel() {
  Model m;
  Stock(m, kStockDark);
  m.Add(Box({0.045f, 0.045f, 0.12f}, kSteel, 0.006f), {0, 0.05f, 0.05f});  // engraved action
  // The barrels lie side by side: their centres are 0.024 apart, twice the radius of 0.012. A
  // thicker barrel needs a wider spacing.
  for (float x : {-0.012f, 0.012f}) Barrel(m, 0.012f, 0.5f, {x, 0.07f, 0.1f}, kGunMetal);
  m.Add(Box({0.04f, 0.03f, 0.2f}, kStock, 0.008f), {0, 0.045f, 0.2f});  // fore-end
  m.Add(Box({0.008f, 0.03f, 0.04f}, kGunMetal), {0, 0.015f, 0.04f});
  return m.Finish(0.04f, 313);
}

// The parts meet end to end along z: the receiver stops at 0.08 + 0.12 = 0.2 where the handguard
// starts, and that stops at 0.36 where the barrel starts. The magazine's segments go down in steps
// of 0.05, less than their height of 0.06, so they overlap. Their forward offset grows with the
// square of i (0, 0.016, 0.064) while the tilt goes -12, -26, -40 degrees, which makes the curve.
MeshData Ak47() {
  Model m;
  Stock(m, kStock);
  m.Add(Box({0.04f, 0.06f, 0.24f}, kGunMetal, 0.005f), {0, 0.055f, 0.08f});  // receiver
  m.Add(Box({0.036f, 0.02f, 0.22f}, kGunMetalLight, 0.004f), {0, 0.09f, 0.08f});
  m.Add(Box({0.042f, 0.04f, 0.16f}, kStock, 0.008f), {0, 0.05f, 0.28f});  // handguard
  Barrel(m, 0.009f, 0.22f, {0, 0.06f, 0.36f}, kGunMetal);
  Barrel(m, 0.007f, 0.16f, {0, 0.085f, 0.24f}, kGunMetalLight);      // gas tube
  m.Add(Box({0.006f, 0.03f, 0.01f}, kGunMetal), {0, 0.08f, 0.55f});  // front sight
  // The curved magazine: three segments bending forward.
  for (int i = 0; i < 3; ++i)
    m.Add(Box({0.03f, 0.06f, 0.05f}, kGunMetalLight, 0.004f), {0, -0.005f - 0.05f * i, 0.15f + 0.016f * i * i},
          {-12.0f - 14.0f * i, 0, 0});
  m.Add(Box({0.032f, 0.1f, 0.045f}, kStockDark, 0.007f), {0, -0.01f, -0.02f}, {-18, 0, 0});  // grip
  return m.Finish(0.04f, 314);
}

MeshData ScopedRifle() {
  Model m;
  m.Add(Box({0.036f, 0.07f, 0.2f}, kTan, 0.008f), {0, 0.03f, -0.2f});  // folding stock
  m.Add(Box({0.042f, 0.065f, 0.28f}, kTan, 0.006f), {0, 0.055f, 0.08f});
  m.Add(Box({0.03f, 0.012f, 0.34f}, kGunMetal), {0, 0.094f, 0.12f});  // top rail
  Barrel(m, 0.009f, 0.2f, {0, 0.06f, 0.36f}, kGunMetal);
  m.Add(Cylinder(0.018f, 0.02f, 0.05f, 7, kGunMetal), {0, 0.06f, 0.54f}, {90, 0, 0});  // flash hider
  // The scope: tube, two bells and its mounts.
  Barrel(m, 0.018f, 0.16f, {0, 0.13f, 0.02f}, kGunMetal);
  m.Add(Cylinder(0.022f, 0.026f, 0.04f, 8, kGunMetal), {0, 0.13f, 0.16f}, {90, 0, 0});
  m.Add(Cylinder(0.024f, 0.02f, 0.03f, 8, kGunMetal), {0, 0.13f, -0.01f}, {90, 0, 0});
  // The mounts span y = 0.095 to 0.125, so they sink into the rail, whose top is at 0.1, and into
  // the scope tube, whose underside is near 0.112.
  for (float z : {0.04f, 0.13f}) m.Add(Box({0.02f, 0.03f, 0.015f}, kGunMetal), {0, 0.11f, z});
  m.Add(Box({0.03f, 0.1f, 0.05f}, kGunMetalLight, 0.004f), {0, -0.02f, 0.13f}, {-6, 0, 0});  // straight magazine
  m.Add(Box({0.032f, 0.1f, 0.045f}, kGunMetal, 0.007f), {0, -0.01f, -0.02f}, {-18, 0, 0});   // grip
  return m.Finish(0.04f, 315);
}

}  // namespace

// An index outside the listed cases, negative ones included, falls through to the war axe instead
// of failing. A further axe needs its own case here as well as a higher kAxeCount.
MeshData AxeModel(int index) {
  switch (index) {
    case 0:
      return Hatchet();
    case 1:
      return CraftedAxe();
    case 2:
      return FireAxe();
    default:
      return WarAxe();
  }
}

// As with the axes, an unlisted index gives the last model, here the scoped rifle.
MeshData GunModel(int index) {
  switch (index) {
    case 0:
      return Pistol();
    case 1:
      return PumpShotgun();
    case 2:
      return DoubleBarrel();
    case 3:
      return Ak47();
    default:
      return ScopedRifle();
  }
}

MeshData HandModel(bool sleeve) {
  Model m;
  m.Add(Box({0.085f, 0.1f, 0.095f}, kSkin, 0.02f), {0, 0, 0});              // the fist round the grip
  m.Add(Box({0.03f, 0.04f, 0.05f}, kSkin, 0.01f), {0.045f, 0.02f, 0.02f});  // thumb
  // The turn of -110 about x sends the forearm backward and slightly down, so its far end lies
  // near y = -0.15, z = -0.36. Without the sleeve the hand ends at the cuff.
  if (sleeve) m.Add(Cylinder(0.042f, 0.05f, 0.34f, 7, kSleeve), {0, -0.03f, -0.04f}, {-110, 0, 0});
  m.Add(Cylinder(0.04f, 0.04f, 0.03f, 7, Rgb(0x2e3a26)), {0, -0.02f, -0.04f}, {-110, 0, 0});  // the cuff
  return m.Finish(0.04f, 320);
}

MeshData LogsModel() {
  Model m;
  for (int i = 0; i < 3; ++i) {
    MeshData log = Cylinder(0.055f, 0.05f, 0.42f, 7, i % 2 ? pal::kBark : pal::kBarkDark);
    // The bark is roughened before the log is added, so the sawn ends below keep their even shape.
    models::Jitter(log, 0.006f, 12, 333 + i);
    // Logs 0 and 1 lie side by side at z = -0.055 and 0.055, and log 2 rests in the groove between
    // them. Its height of 0.095 puts its centre about 0.11 from each of the others, which is two
    // radii of 0.055.
    const float z = i == 2 ? 0 : (i ? 0.055f : -0.055f);
    const float y = i == 2 ? 0.095f : 0;
    m.Add(log, {-0.21f, y, z}, {0, 0, -90});
    // The sawn ends, pale wood.
    m.Add(Cylinder(0.052f, 0.052f, 0.006f, 7, pal::kWoodCut), {-0.213f, y, z}, {0, 0, -90});
    // Each cut disc is 0.006 thick and centred on the log's end at x = 0.21 or -0.21, so 0.003
    // stands proud of the bark. The discs are slightly narrower than the log at that end, which
    // leaves a rim of bark.
    m.Add(Cylinder(0.048f, 0.048f, 0.006f, 7, pal::kWoodCut), {0.207f, y, z}, {0, 0, -90});
  }
  return m.Finish(0.05f, 330);
}

MeshData BagModel() {
  Model m;
  MeshData sack = Icosphere(0.16f, 1, pal::kCanvas);
  models::Jitter(sack, 0.015f, 6, 331);
  models::ShadeByHeight(sack, pal::kCanvasDark, pal::kCanvas);
  // The scale makes the sphere taller than wide and only 0.16 * 0.8 = 0.128 deep. The patch at z =
  // -0.125 sits about on that surface, so a change of depth must move it too.
  m.Add(sack, {0, -0.05f, 0}, {0, 0, 0}, {1, 1.15f, 0.8f});
  m.Add(Cylinder(0.06f, 0.035f, 0.09f, 7, pal::kCanvasDark), {0, 0.1f, 0});  // the gathered neck
  m.Add(Cylinder(0.04f, 0.04f, 0.015f, 7, pal::kRope), {0, 0.13f, 0});
  m.Add(Box({0.12f, 0.06f, 0.005f}, pal::kCloth, 0.002f), {0, -0.02f, -0.125f});  // a patch
  return m.Finish(0.05f, 332);
}

MeshData TorchModel() {
  Model m;
  Barrel(m, 0.022f, 0.18f, {0, 0, -0.06f}, kTorchBody);
  m.Add(Cylinder(0.024f, 0.036f, 0.05f, 8, kTorchBody), {0, 0, 0.12f}, {90, 0, 0});  // the head
  m.Add(Box({0.012f, 0.008f, 0.025f}, kRed), {0, 0.024f, 0.02f});                    // the switch
  for (int i = 0; i < 3; ++i)
    m.Add(Cylinder(0.024f, 0.024f, 0.006f, 8, kGunMetal), {0, 0, -0.03f + 0.03f * i}, {90, 0, 0});
  return m.Finish(0.04f, 340);
}

MeshData TorchLensModel() {
  Model m;
  m.Add(Cylinder(0.035f, 0.035f, 0.006f, 8, pal::kLanternGlass), {0, 0, 0.222f}, {90, 0, 0});
  return m.Finish(0, 341);
}

MeshData MeatModel(bool cooked) {
  Model m;
  MeshData flesh = Icosphere(0.045f, 1, cooked ? kCooked : kRawMeat);
  models::Jitter(flesh, 0.008f, 9, cooked ? 351 : 350);
  // Stretched by 1.4, the flesh spans y = 0.047 to 0.173, and the bone rising from the grip to 0.1
  // ends inside it.
  m.Add(flesh, {0, 0.11f, 0}, {0, 0, 0}, {1, 1.4f, 1});
  if (!cooked) m.Add(Icosphere(0.025f, 0, kFat), {0.022f, 0.14f, 0.022f});
  m.Add(Cylinder(0.011f, 0.011f, 0.1f, 5, kBone), {0, 0.0f, 0});
  for (float x : {-0.01f, 0.01f}) m.Add(Icosphere(0.014f, 0, kBone), {x, 0.1f, 0});
  return m.Finish(0.05f, cooked ? 353 : 352);
}

MeshData RodModel() {
  Model m;
  m.Add(Cylinder(0.016f, 0.016f, 0.18f, 6, pal::kCloth), {0, -0.1f, 0});  // cork grip
  // Starts at the top of the grip, -0.1 + 0.18 = 0.08, and tapers to a tip at y = 1.38.
  m.Add(Cylinder(0.012f, 0.004f, 1.3f, 5, pal::kWood), {0, 0.08f, 0});
  // The reel on its foot, below the grip.
  m.Add(Cylinder(0.035f, 0.035f, 0.025f, 8, kGunMetalLight), {0.04f, 0.04f, 0}, {0, 0, 90});
  m.Add(Box({0.02f, 0.012f, 0.012f}, kGunMetal), {0.02f, 0.04f, 0});
  for (int i = 0; i < 3; ++i)
    m.Add(Cylinder(0.008f, 0.008f, 0.004f, 5, kSteel), {0.01f, 0.4f + 0.3f * i, 0}, {0, 0, 90});
  return m.Finish(0.04f, 360);
}

MeshData HookModel() {
  Model m;
  m.Add(Icosphere(0.03f, 0, kRed), {0, 0.04f, 0});  // the float, big enough to see out on the water
  m.Add(Icosphere(0.022f, 0, Rgb(0xf2efe6)), {0, 0.075f, 0});
  // Runs from the origin to y = 0.03, with its upper part buried in the float.
  m.Add(Cylinder(0.003f, 0.003f, 0.03f, 3, kSteel), {0, 0, 0});
  return m.Finish(0, 361);
}

}  // namespace ember::player
