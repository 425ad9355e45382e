#include "content/models/car.h"

#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"

namespace ember::models {
namespace {

namespace pal = palette;

Color Paint(int variant) { return variant == 1 ? pal::kWaterDeep : pal::kMushroomCap; }

/// The cabin's side outline as (x, y) for Extrude, x running from the tail (+) to the nose (-).
const std::vector<glm::vec2> kCabinSide{{1.25f, 0.86f}, {-0.75f, 0.86f}, {-0.15f, 1.42f}, {1.05f, 1.42f}};
/// The glass band just outside the cabin's slopes, so the screens show front and back.
const std::vector<glm::vec2> kGlassSide{{1.24f, 0.96f}, {-0.68f, 0.96f}, {-0.24f, 1.36f}, {1.09f, 1.36f}};

}  // namespace

MeshData CarBody(int variant) {
  const Color paint = Paint(variant);
  Model model;
  model.Add(Box({1.76f, 0.48f, 4.0f}, paint, 0.08f), {0, 0.62f, 0});
  // Hood and boot lids sit a little proud, sloping to the ends.
  model.Add(Box({1.7f, 0.1f, 1.25f}, pal::Shade(paint, 1.08f), 0.04f), {0, 0.88f, 1.35f}, {4, 0, 0});
  model.Add(Box({1.7f, 0.1f, 0.75f}, pal::Shade(paint, 1.08f), 0.04f), {0, 0.88f, -1.6f}, {-3, 0, 0});
  // Arches: dark bands over each wheel, flush with the sides, read as wheel wells.
  for (float x : {-0.865f, 0.865f})
    for (float z : {-1.3f, 1.3f}) model.Add(Box({0.04f, 0.2f, 0.9f}, pal::kSoot, 0.01f), {x, 0.62f, z});
  // Bumpers, grille and sills.
  for (float z : {-2.02f, 2.02f}) model.Add(Box({1.84f, 0.18f, 0.18f}, pal::kIron, 0.05f), {0, 0.47f, z});
  model.Add(Box({0.9f, 0.16f, 0.05f}, pal::kSoot), {0, 0.7f, 2.0f});
  model.Add(Box({1.82f, 0.08f, 2.2f}, pal::Shade(paint, 0.6f)), {0, 0.42f, 0});
  // Number plates.
  for (float z : {-2.12f, 2.12f}) model.Add(Box({0.45f, 0.12f, 0.02f}, pal::kPaper), {0, 0.6f, z});
  // Mirrors.
  for (float x : {-0.95f, 0.95f}) model.Add(Box({0.12f, 0.1f, 0.16f}, paint, 0.02f), {x, 1.0f, 0.6f});
  return model.Finish(0.04f, 900 + variant);
}

MeshData CarCabin(int variant) {
  const Color paint = Paint(variant);
  Model model;
  model.Add(Extrude(kCabinSide, 1.56f, pal::Shade(paint, 1.05f)), glm::vec3(0), {0, 90, 0});
  model.Add(Extrude(kGlassSide, 1.6f, pal::Shade(pal::kNightDeep, 1.4f)), glm::vec3(0), {0, 90, 0});
  // The pillar between the windows.
  model.Add(Box({1.62f, 0.42f, 0.1f}, paint), {0, 1.16f, -0.32f});
  return model.Finish(0.03f, 910 + variant);
}

MeshData CarDoor(int variant, bool left) {
  const Color paint = Paint(variant);
  const float out = left ? -1.0f : 1.0f;
  Model model;
  // From the hinge at the front edge, back along the side.
  model.Add(Box({0.06f, 0.46f, 1.1f}, pal::Shade(paint, 0.94f), 0.02f), {0, 0.64f, -0.55f});
  model.Add(Box({0.04f, 0.04f, 0.18f}, pal::kStoneLight), {out * 0.04f, 0.78f, -0.9f});
  return model.Finish(0.03f, 920 + variant);
}

MeshData CarWheel() {
  Model model;
  // Cylinders rise along +y; turned onto the x axis they run from 0 towards -x.
  model.Add(Cylinder(0.36f, 0.36f, 0.24f, 12, pal::kSoot), {0.12f, 0, 0}, {0, 0, 90});
  model.Add(Cylinder(0.21f, 0.21f, 0.26f, 8, pal::kStoneLight), {0.13f, 0, 0}, {0, 0, 90});
  // Spokes, so a turning wheel is seen to turn.
  for (float a : {0.0f, 60.0f, 120.0f}) model.Add(Box({0.28f, 0.05f, 0.32f}, pal::kStone), glm::vec3(0), {a, 0, 0});
  return model.Finish(0.05f, 930);
}

MeshData CarLamps() {
  Model model;
  for (float x : {-0.6f, 0.6f}) {
    model.Add(Box({0.34f, 0.13f, 0.05f}, pal::kLanternGlass, 0.02f), {x, 0.76f, 2.0f});
    model.Add(Box({0.3f, 0.12f, 0.05f}, pal::Shade(pal::kMushroomCap, 1.2f), 0.02f), {x, 0.78f, -2.0f});
  }
  return model.Finish(0.0f, 940);
}

}  // namespace ember::models
