/*
 * Assembles an apple, a fish and a jetty from simple shapes, each placed in a Model by offset and
 * rotation, then merged by Finish into one mesh.
 */
#include "content/models/food_models.h"

#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"

namespace ember::models {

MeshData AppleModel() {
  Model m;
  MeshData fruit = Icosphere(0.05f, 1, Rgb(0xc8332b));
  // Shaded before it is added, so the gradient leaves the stalk and leaf alone.
  ShadeByHeight(fruit, Rgb(0x9c2320), Rgb(0xd8572f));
  m.Add(fruit, {0, 0, 0}, {0, 0, 0}, {1, 0.9f, 1});
  m.Add(Cylinder(0.004f, 0.003f, 0.025f, 4, palette::kBarkDark), {0, 0.035f, 0}, {0, 0, 12});
  m.Add(Box({0.03f, 0.004f, 0.016f}, palette::kLeafLight), {0.014f, 0.055f, 0}, {0, 0, -25});
  return m.Finish(0.05f, 610);
}

MeshData FishModel() {
  const Color back = Rgb(0x4d6b5a), belly = Rgb(0xd9d2b8), fin = Rgb(0x7a6a58);
  Model m;
  // A lathe from the tail to the snout, laid along +z and pressed flat at the sides.
  MeshData body =
      Lathe({{0.012f, 0}, {0.025f, 0.03f}, {0.05f, 0.12f}, {0.056f, 0.22f}, {0.036f, 0.32f}, {0, 0.37f}}, 8, belly);
  // The quarter turn about x sends the lathe's +y to +z, so its length of 0.37 spans z -0.2 to
  // 0.17; the lift of 0.056, its widest radius, rests the belly on y = 0.
  m.Add(body, {0, 0.056f, -0.2f}, {90, 0, 0}, {0.75f, 1, 1});
  m.Add(Extrude({{0, 0}, {0.07f, 0.05f}, {0.07f, -0.05f}}, 0.008f, fin), {0, 0.056f, -0.19f}, {0, 90, 0});
  m.Add(Extrude({{-0.03f, 0}, {0.045f, 0}, {-0.01f, 0.035f}}, 0.006f, fin), {0, 0.105f, -0.02f}, {0, 90, 0});
  for (float x : {-0.022f, 0.022f}) m.Add(Icosphere(0.007f, 0, Rgb(0x15130f)), {x, 0.068f, 0.12f});
  MeshData fish = m.Finish(0.06f, 611);
  PaintFacing(fish, {0, 1, 0}, 0.45f, back);  // dark along the back, pale below
  return fish;
}

MeshData JettyModel() {
  Model m;
  for (int i = 0; i < 7; ++i) {
    const Color c = i % 2 ? palette::kWood : palette::kWoodLight;
    // Planks 0.38 deep every 0.43 leave gaps of 0.05; i % 3 - 1 cycles through -1, 0, 1 to vary
    // shift and turn.
    m.Add(Box({1.3f, 0.06f, 0.38f}, c), {0.02f * (i % 3 - 1), 0.42f, 0.25f + 0.43f * i}, {0, 1.5f * (i % 3 - 1), 0});
  }
  for (float z : {0.4f, 2.7f})
    for (float x : {-0.58f, 0.58f}) m.Add(Cylinder(0.07f, 0.06f, 1.3f, 5, palette::kBarkDark), {x, -0.8f, z});
  return m.Finish(0.05f, 612);
}

}  // namespace ember::models
