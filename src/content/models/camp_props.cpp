/*
 * Builds the camp's props, each as one mesh from a function that takes no arguments and depends on
 * no other prop. Shapes are added to a Model with a position, a turn in degrees and a scale, then
 * finished into a single mesh. Boxes are placed by their centre, while cylinders, cones and
 * capsules grow from their base along +y, so a turned one is placed by its starting end. Heights
 * count from the ground at y = 0.
 */
#include <glm/gtc/constants.hpp>

#include "content/models/catalogue.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"

namespace ember::models {
namespace {

namespace pal = palette;

/// Boards and posts: square-cut, since a bevel on a thin part costs faces no one sees.
MeshData Plank(const glm::vec3& size, const Color& color) { return Box(size, color); }

}  // namespace

MeshData CampfireStones() {
  Model model;
  const int stones = 9;
  for (int i = 0; i < stones; ++i) {
    // Nine stones stand 40 degrees apart, measured from +z. The yaw of i * 40 below repeats this
    // angle to keep each stone's long side along the ring, so a new count needs a new yaw step of
    // 360 / stones.
    const float a = glm::two_pi<float>() * i / stones;
    MeshData stone = Icosphere(0.2f, 0, i % 2 ? pal::kStone : pal::kStoneDark);
    Jitter(stone, 0.05f, 5.0f, 400 + i);
    model.Add(stone, {0.75f * glm::sin(a), 0.1f, 0.75f * glm::cos(a)}, {0, i * 40.0f, 0}, {1.2f, 0.75f, 1});
  }
  // The top of this disc is at -0.02 + 0.05 = 0.03, the height at which CampfireEmbers centres its
  // coals.
  model.Add(Cylinder(0.7f, 0.62f, 0.05f, 9, pal::kSoot), {0, -0.02f, 0});
  // Four logs leaning together over the pit.
  for (int i = 0; i < 4; ++i) {
    const float yaw = 45.0f + 90.0f * i;
    MeshData log = Cylinder(0.07f, 0.06f, 0.8f, 5, i % 2 ? pal::kBark : pal::kBarkDark);
    PaintBelow(log, 0.05f, pal::kWoodCut);
    // Distance of each log's foot from the middle. Tipped 38 degrees inward, a 0.8 log reaches 0.8
    // * sin 38 = 0.49 back, so the tops meet just past the centre.
    const float r = 0.45f;
    model.Add(log, {r * glm::sin(glm::radians(yaw)), 0.02f, r * glm::cos(glm::radians(yaw))}, {-38, yaw, 0});
  }
  return model.Finish(0.06f, 16);
}

// Kept apart from the stones as a mesh of its own, in the same coordinates, to be placed at the
// same origin.
MeshData CampfireEmbers() {
  Model model;
  for (int i = 0; i < 7; ++i) {
    // In radians, about 137.5 degrees: near the golden angle, so the coals scatter without lining
    // up in spokes. The radius cycles through 0.08, 0.13 and 0.18.
    const float a = i * 2.4f;
    const float r = 0.08f + 0.05f * (i % 3);
    MeshData coal = Icosphere(0.08f + 0.02f * (i % 2), 0, i % 2 ? pal::kEmber : pal::kEmberDeep);
    model.Add(coal, {r * glm::sin(a), 0.03f, r * glm::cos(a)}, {0, 0, 0}, {1, 0.6f, 1});
  }
  return model.Finish(0.1f, 17);
}

MeshData Tent() {
  Model model;
  // An A-frame: a triangular prism of canvas 2.4 m long, its door facing -z.
  const std::vector<glm::vec2> ridge{{-1.25f, 0}, {0, 1.5f}, {1.25f, 0}};
  MeshData canvas = Extrude(ridge, 2.4f, pal::kCanvas);
  ShadeByHeight(canvas, pal::kCanvasDark, pal::kCanvas);
  model.Add(canvas);
  // The dark doorway is a thin slab centred on the front end of the canvas at z = -1.2, so half
  // its thickness stands out and shows.
  model.Add(Extrude({{-0.5f, 0}, {0, 0.95f}, {0.5f, 0}}, 0.04f, pal::kSoot), {0, 0.01f, -1.2f});
  // The poles stand 0.1 beyond each end of the canvas and rise above its 1.5 ridge.
  for (float z : {-1.3f, 1.3f}) {
    model.Add(Cylinder(0.035f, 0.03f, 1.65f, 4, pal::kWood), {0, 0, z});
    for (float side : {-1.0f, 1.0f}) {
      // A guy line from the ridge down to its peg.
      model.Add(Cylinder(0.008f, 0.008f, 2.1f, 3, pal::kRope), {0, 1.55f, z}, {0, 0, side * 137.5f});
      // Pegs the guy line's lower end: 2.1 * sin 137.5 = 1.42 sideways, and 1.55 + 2.1 * cos 137.5
      // is about 0. A positive turn about z leans toward -x, hence the -side. Change the line's
      // length or angle and the peg must move too.
      model.Add(Cylinder(0.03f, 0.01f, 0.18f, 3, pal::kWood), {-side * 1.42f, 0, z});
    }
  }
  return model.Finish(0.04f, 18);
}

MeshData Bedroll() {
  Model model;
  model.Add(Box({0.75f, 0.06f, 1.9f}, pal::kCloth, 0.02f), {0, 0.03f, 0});
  // The pillow is laid along +x from -0.375 to 0.375, the width of the mat. Its centre is one
  // radius up, so it rests on the ground.
  model.Add(Capsule(0.14f, 0.75f, 6, pal::kCanvasDark), {-0.375f, 0.14f, 0.85f}, {0, 0, -90});
  return model.Finish(0.05f, 19);
}

MeshData LogBench() {
  Model model;
  MeshData seat = Cylinder(0.2f, 0.19f, 1.8f, 7, pal::kBark);
  model.Add(seat, {-0.9f, 0.42f, 0}, {0, 0, -90});
  // Its top is level with the top of the log, 0.42 + 0.2 = 0.62, giving a flat, pale seat.
  model.Add(Box({1.7f, 0.04f, 0.26f}, pal::kWoodCut, 0.01f), {0, 0.6f, 0});
  // The feet are 0.3 high and the log's underside is at 0.22, so the log sinks into them and
  // leaves no gap.
  for (float x : {-0.6f, 0.6f}) model.Add(Cylinder(0.17f, 0.15f, 0.3f, 6, pal::kBarkDark), {x, 0, 0});
  return model.Finish(0.06f, 20);
}

MeshData CraftingTable() {
  Model model;
  // The upper face is at 0.86 + 0.045 = 0.905. The tools below are placed from that height, so
  // raise them along with the top.
  model.Add(Box({1.6f, 0.09f, 0.8f}, pal::kWoodLight, 0.02f), {0, 0.86f, 0});
  for (float x : {-0.7f, 0.7f})
    for (float z : {-0.3f, 0.3f}) model.Add(Plank({0.09f, 0.82f, 0.09f}, pal::kWood), {x, 0.41f, z});
  model.Add(Plank({1.4f, 0.06f, 0.06f}, pal::kWood), {0, 0.25f, 0.3f});
  model.Add(Plank({1.4f, 0.06f, 0.06f}, pal::kWood), {0, 0.25f, -0.3f});
  model.Add(Plank({1.3f, 0.04f, 0.5f}, pal::kWood), {0, 0.3f, 0});
  // A hammer, a saw and a stack of boards on top.
  model.Add(Plank({0.04f, 0.03f, 0.32f}, pal::kWoodCut), {-0.35f, 0.925f, 0.05f}, {0, 20, 0});
  // Sits on the far end of the handle: half its length, 0.16, turned 20 degrees gives an offset of
  // 0.055 in x and 0.15 in z. Both parts need the same yaw.
  model.Add(Plank({0.12f, 0.05f, 0.05f}, pal::kIron), {-0.29f, 0.935f, 0.2f}, {0, 20, 0});
  model.Add(Box({0.5f, 0.01f, 0.13f}, pal::kStoneLight), {0.25f, 0.915f, -0.18f}, {0, -8, 0});
  model.Add(Plank({0.06f, 0.04f, 0.14f}, pal::kCloth), {-0.03f, 0.93f, -0.2f}, {0, -8, 0});
  // Each board is 0.04 thick and lies 0.04 above the last, turned 4 degrees more for an untidy
  // stack.
  for (int i = 0; i < 3; ++i)
    model.Add(Plank({0.9f, 0.04f, 0.16f}, i % 2 ? pal::kWoodCut : pal::kWoodLight), {0.2f, 0.93f + 0.04f * i, 0.2f},
              {0, i * 4.0f, 0});
  return model.Finish(0.05f, 21);
}

MeshData NoticeBoard() {
  Model model;
  for (float x : {-0.75f, 0.75f}) model.Add(Plank({0.1f, 2.1f, 0.1f}, pal::kWood), {x, 1.05f, 0});
  model.Add(Plank({1.4f, 0.9f, 0.06f}, pal::kWoodLight), {0, 1.45f, 0});
  // A little roof keeps the rain off the notes.
  model.Add(Plank({1.7f, 0.04f, 0.45f}, pal::kBarkDark), {0, 2.08f, -0.12f}, {25, 0, 0});
  model.Add(Plank({1.7f, 0.04f, 0.45f}, pal::kBarkDark), {0, 2.08f, 0.12f}, {-25, 0, 0});
  // Each note is x, y, tilt in degrees and width. The second is 0.34 wide, 0.34 * 1.25 = 0.425
  // high and tilted by -4.
  const glm::vec4 notes[] = {
      {-0.4f, 1.6f, 0.35f, 0.28f}, {0.05f, 1.55f, -4, 0.34f}, {0.45f, 1.35f, 6, 0.26f}, {-0.25f, 1.2f, -3, 0.22f}};
  for (const glm::vec4& n : notes) {
    // The board's front face is at z = -0.03; the paper lies just clear of it at -0.031 to avoid
    // flicker between the two, and the pin stands further out.
    model.Add(Box({n.w, n.w * 1.25f, 0.01f}, pal::kPaper), {n.x, n.y, -0.036f}, {0, 0, n.z});
    model.Add(Box({0.03f, 0.03f, 0.02f}, pal::kCloth), {n.x, n.y + n.w * 0.5f, -0.045f});
  }
  return model.Finish(0.04f, 22);
}

MeshData FenceSegment() {
  Model model;
  // Three metres of split-rail fence from x = 0 to x = 3, posts at both ends.
  for (float x : {0.0f, 3.0f}) {
    model.Add(Cylinder(0.08f, 0.07f, 1.15f, 5, pal::kBarkDark), {x, 0, 0});
    model.Add(Cone(0.07f, 0.12f, 5, pal::kBarkDark), {x, 1.15f, 0});
  }
  // Weathered rails, greyer than the camp's fresh-cut wood.
  const Color rail = glm::mix(pal::kWood, pal::kDeadWood, 0.55f);
  // The tilt comes from the height: (0.45 - 0.7) * 3 = -0.75 degrees for the lower rail and 0.6
  // for the upper, so they lean opposite ways and look hand-built.
  for (float y : {0.45f, 0.9f}) model.Add(Plank({3.0f, 0.1f, 0.06f}, rail), {1.5f, y, 0.08f}, {0, 0, (y - 0.7f) * 3});
  return model.Finish(0.05f, 23);
}

MeshData FenceGate() {
  Model model;
  // Two metres wide; the hinge side at x = 0 so the gate swings about its origin.
  for (float x : {0.06f, 1.94f}) model.Add(Plank({0.08f, 1.1f, 0.06f}, pal::kWoodLight), {x, 0.6f, 0});
  for (float y : {0.2f, 0.6f, 1.0f}) model.Add(Plank({2.0f, 0.1f, 0.05f}, pal::kWood), {1.0f, y, 0.04f});
  // The brace crosses behind the rails. It rises 2.3 * sin 23 = 0.9, from the bottom rail at the
  // hinge side to the top rail at the free end.
  model.Add(Plank({2.3f, 0.08f, 0.05f}, pal::kWood), {1.0f, 0.6f, -0.04f}, {0, 0, 23});
  for (float y : {0.25f, 0.95f}) model.Add(Box({0.12f, 0.05f, 0.09f}, pal::kIron), {0.02f, y, 0});
  return model.Finish(0.05f, 24);
}

MeshData Crate() {
  Model model;
  model.Add(Box({0.7f, 0.6f, 0.7f}, pal::Shade(pal::kWood, 0.8f), 0.02f), {0, 0.3f, 0});
  // Battens round the top and bottom, one on each side.
  for (float y : {0.08f, 0.52f})
    for (int side = 0; side < 4; ++side) {
      const float yaw = side * 90.0f;
      // Centred 0.36 out from a crate whose side is at 0.35, so each batten is partly sunk into
      // the wall and stands 0.025 proud of it. The yaw turns its length along that side.
      model.Add(Plank({0.74f, 0.08f, 0.03f}, pal::kWood),
                {0.36f * glm::sin(glm::radians(yaw)), y, 0.36f * glm::cos(glm::radians(yaw))}, {0, yaw, 0});
    }
  return model.Finish(0.05f, 25);
}

MeshData Lantern() {
  Model model;
  model.Add(Cylinder(0.09f, 0.09f, 0.04f, 6, pal::kIron));
  model.Add(Cylinder(0.07f, 0.07f, 0.18f, 6, pal::kLanternGlass), {0, 0.04f, 0});
  // Three bars a third of a turn apart (2.094 radians), centred just outside the glass radius of
  // 0.07.
  for (int i = 0; i < 3; ++i)
    model.Add(Box({0.015f, 0.18f, 0.015f}, pal::kIron),
              {0.072f * glm::sin(i * 2.094f), 0.13f, 0.072f * glm::cos(i * 2.094f)});
  model.Add(Cone(0.1f, 0.09f, 6, pal::kIron), {0, 0.22f, 0});
  model.Add(Box({0.12f, 0.015f, 0.015f}, pal::kIron), {0, 0.36f, 0});
  for (float x : {-0.06f, 0.06f}) model.Add(Box({0.015f, 0.07f, 0.015f}, pal::kIron), {x, 0.33f, 0});
  return model.Finish(0.04f, 26);
}

MeshData Woodpile() {
  Model model;
  // Log centres in rows of three, two and one. The bottom row's height equals the log radius,
  // 0.13, which rests it on the ground.
  const glm::vec3 logs[] = {{-0.3f, 0.13f, 0},  {0, 0.13f, 0},     {0.3f, 0.13f, 0},
                            {-0.15f, 0.37f, 0}, {0.15f, 0.37f, 0}, {0, 0.6f, 0}};
  int i = 0;
  for (const glm::vec3& p : logs) {
    MeshData log = Cylinder(0.13f, 0.13f, 1.1f, 6, i % 2 ? pal::kBark : pal::kBarkDark);
    // Turned to lie along +z, a log grows from its placed end, so it starts at -0.55 to be centred
    // on z = 0.
    model.Add(log, p + glm::vec3(0, 0, -0.55f), {90, 0, 0});
    // The pale cut face is added at the -z end alone, which makes that the side to turn toward the
    // player.
    model.Add(Cylinder(0.11f, 0.11f, 0.02f, 6, pal::kWoodCut), p + glm::vec3(0, 0, -0.56f), {-90, 0, 0});
    ++i;
  }
  return model.Finish(0.05f, 27);
}

MeshData WeaponRack() {
  Model model;
  for (float x : {-0.6f, 0.6f}) {
    model.Add(Plank({0.08f, 1.4f, 0.08f}, pal::kWood), {x, 0.7f, 0});
    model.Add(Plank({0.08f, 0.08f, 0.5f}, pal::kWood), {x, 0.04f, 0});
  }
  model.Add(Plank({1.3f, 0.08f, 0.08f}, pal::kWoodLight), {0, 1.25f, 0});
  model.Add(Plank({1.3f, 0.06f, 0.12f}, pal::kWoodLight), {0, 0.35f, 0.05f});
  // Two spears and a club lean on the bar, so it reads as a rack from afar.
  for (float x : {-0.35f, 0.05f}) {
    model.Add(Cylinder(0.022f, 0.018f, 1.7f, 4, pal::kWoodLight), {x, 0.02f, 0.12f}, {-9, 0, 0});
    // The head must follow the shaft's lean: 1.7 * sin 9 = 0.27 back from the foot at z = 0.12,
    // and about 1.7 up.
    model.Add(Cone(0.04f, 0.22f, 4, pal::kIron), {x, 1.7f, 0.12f - 0.27f}, {-9, 0, 0});
  }
  // The radius grows from 0.03 to 0.07, so the club stands on its grip with the heavy end up.
  model.Add(Cylinder(0.03f, 0.07f, 1.0f, 5, pal::kBark), {0.4f, 0.02f, 0.12f}, {-18, 0, 0});
  return model.Finish(0.05f, 28);
}

}  // namespace ember::models
