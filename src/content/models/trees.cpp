#include <array>
#include <vector>

#include "content/models/catalogue.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"

namespace ember::models {
namespace {

namespace pal = palette;

/// One pine shape: height, tier count, widest radius, sides, and where the
/// lowest tier's rim sits. The grown pines keep that rim over a standing head
/// even at the smallest size the woods scatter (0.8), so whoever walks or
/// chops under them sees the boughs overhead instead of standing inside one;
/// the young pine is bushy to the ground and its collider keeps walkers out.
struct PineShape {
  float height;
  int tiers;
  float radius;
  int sides;
  float crownBase;
};
constexpr std::array<PineShape, 4> kPines = {{
    {9.0f, 4, 2.3f, 8, 2.5f},   // tall and full
    {7.0f, 3, 2.6f, 8, 2.5f},   // broad
    {4.5f, 3, 1.5f, 7, 0.99f},  // young
    {11.0f, 5, 2.2f, 7, 2.5f},  // old and slender
}};

/// Needles seen from below catch the light that comes through the boughs.
/// Lit by the sky alone, faces turned to the ground would read as a black
/// slab over the head of anyone under the tree, so they are brightened.
void LiftUndersides(MeshData& mesh, float gain) {
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    if (mesh.vertices[mesh.indices[i]].normal.y > -0.3f) continue;
    for (int k = 0; k < 3; ++k) {
      glm::u8vec4& c = mesh.vertices[mesh.indices[i + k]].color;
      c = glm::u8vec4(glm::min(glm::vec3(c) * gain, 255.0f), c.a);
    }
  }
}
constexpr float kUndersideGain = 3.2f;

const Color kTierColours[] = {pal::kPineDark, pal::kPine, pal::kPineLight};

/// A drooping skirt of needles: under-side, rim, then up to the tip.
MeshData PineTier(float radius, float height, int sides, const Color& color, int seed) {
  MeshData tier =
      Lathe({{radius * 0.3f, height * 0.28f}, {radius, 0}, {radius * 0.5f, height * 0.55f}, {0, height}}, sides, color);
  Bulge(tier, radius * 0.16f, 1.7f, seed);
  ShadeByHeight(tier, pal::Shade(color, 0.75f), glm::mix(color, pal::kLeafLight, 0.25f));
  return tier;
}

MeshData Trunk(float radiusBottom, float radiusTop, float height, int sides, const Color& color, int seed) {
  MeshData trunk = Cylinder(radiusBottom, radiusTop, height, sides, color);
  Jitter(trunk, radiusBottom * 0.15f, 2.0f, seed);
  return trunk;
}

/// A broadleaf crown: lumpy balls of leaves, alternating two greens.
struct Canopy {
  std::vector<glm::vec4> blobs;  // centre (x, y, z) and radius (w), metres
  Color odd, even;
  float lumpiness;  // share of each radius the surface strays
  float lumpFrequency;
  float squash;    // height over width of each ball
  float turnStep;  // degrees each ball turns from the last, so facets differ
  int seed;
};

void AddCanopy(Model& model, const Canopy& canopy) {
  int seed = canopy.seed;
  for (const glm::vec4& b : canopy.blobs) {
    MeshData leaves = Icosphere(b.w, 0, seed % 2 ? canopy.odd : canopy.even);
    Jitter(leaves, b.w * canopy.lumpiness, canopy.lumpFrequency, seed++);
    model.Add(leaves, glm::vec3(b), {0, seed * canopy.turnStep, 0}, {1, canopy.squash, 1});
  }
}

}  // namespace

MeshData Pine(int variant) {
  const PineShape& s = kPines[static_cast<size_t>(variant) % kPines.size()];
  Model model;
  model.Add(Trunk(s.radius * 0.1f, s.radius * 0.05f, s.height * 0.45f, 6, pal::kBark, variant));
  const float crownBase = s.crownBase, crownHeight = s.height - crownBase;
  for (int t = 0; t < s.tiers; ++t) {
    const float f = static_cast<float>(t) / s.tiers;
    const float radius = s.radius * (1.0f - 0.72f * f);
    const float tierHeight = crownHeight * (t + 1 == s.tiers ? 0.42f : 0.36f);
    const float y = crownBase + crownHeight * f * 0.82f;
    model.Add(PineTier(radius, tierHeight, s.sides, kTierColours[(t + variant) % 3], variant * 13 + t), {0, y, 0},
              {0, 37.0f * t + variant * 11.0f, 0});
  }
  MeshData mesh = model.Finish(0.07f, variant);
  LiftUndersides(mesh, kUndersideGain);
  return mesh;
}

MeshData PineFar(int variant) {
  const PineShape& s = kPines[static_cast<size_t>(variant) % kPines.size()];
  Model model;
  model.Add(Cone(s.radius * 0.1f, s.height * 0.4f, 3, pal::kBark));
  const float crownBase = s.crownBase, crownHeight = s.height - crownBase;
  MeshData low = Cone(s.radius, crownHeight * 0.62f, 5, pal::kPineDark);
  MeshData high = Cone(s.radius * 0.68f, crownHeight * 0.6f, 4, pal::kPine);
  ShadeByHeight(low, pal::Shade(pal::kPineDark, 0.8f), pal::kPine);
  ShadeByHeight(high, pal::Shade(pal::kPine, 0.9f), pal::kPineLight);
  model.Add(low, {0, crownBase, 0});
  model.Add(high, {0, crownBase + crownHeight * 0.4f, 0}, {0, 36, 0});
  return model.Finish(0.06f, variant);
}

MeshData Birch() {
  Model model;
  // The white trunk carries dark bands: stacked segments of alternating colour.
  const float bands[] = {0, 1.2f, 1.45f, 3.0f, 3.2f, 4.8f};
  for (int i = 0; i + 1 < 6; ++i) {
    const float r0 = 0.16f - bands[i] * 0.015f, r1 = 0.16f - bands[i + 1] * 0.015f;
    model.Add(Cylinder(r0, r1, bands[i + 1] - bands[i], 6, i % 2 ? pal::kBirchMark : pal::kBirchBark),
              {0, bands[i], 0});
  }
  model.Add(Cylinder(0.05f, 0.02f, 1.4f, 4, pal::kBirchBark), {0, 3.6f, 0}, {0, 0, 35});
  AddCanopy(model, {{{0, 5.6f, 0, 1.4f},
                     {0.8f, 4.9f, 0.3f, 1.0f},
                     {-0.7f, 5.0f, -0.4f, 1.05f},
                     {0.2f, 6.5f, 0.2f, 0.9f},
                     {-0.3f, 4.4f, 0.6f, 0.8f}},
                    pal::kLeafLight,
                    pal::kLeaf,
                    0.22f,
                    1.3f,
                    0.85f,
                    17.0f,
                    40});
  return model.Finish(0.08f, 3);
}

MeshData BirchFar() {
  Model model;
  model.Add(Cylinder(0.14f, 0.08f, 4.8f, 3, pal::kBirchBark));
  model.Add(Icosphere(1.6f, 0, pal::kLeaf), {0, 5.4f, 0}, {0, 0, 0}, {1, 1.1f, 1});
  return model.Finish(0.08f, 4);
}

MeshData Oak() {
  Model model;
  MeshData trunk = Lathe({{0.65f, 0}, {0.42f, 0.4f}, {0.36f, 2.4f}, {0.3f, 3.2f}}, 7, pal::kBarkDark);
  Jitter(trunk, 0.06f, 2.0f, 7);
  model.Add(trunk);
  model.Add(Cylinder(0.2f, 0.1f, 2.2f, 5, pal::kBark), {0, 2.6f, 0}, {0, 0, 48});
  model.Add(Cylinder(0.2f, 0.1f, 2.0f, 5, pal::kBark), {0, 2.8f, 0}, {0, 0, -44});
  AddCanopy(model, {{{0, 5.4f, 0, 2.3f},
                     {1.8f, 4.6f, 0.4f, 1.6f},
                     {-1.7f, 4.7f, -0.3f, 1.7f},
                     {0.3f, 4.8f, 1.6f, 1.5f},
                     {-0.2f, 4.9f, -1.6f, 1.5f}},
                    pal::kLeaf,
                    pal::kMoss,
                    0.2f,
                    1.0f,
                    0.8f,
                    23.0f,
                    70});
  return model.Finish(0.08f, 5);
}

MeshData OakFar() {
  Model model;
  model.Add(Cylinder(0.5f, 0.3f, 3.4f, 3, pal::kBarkDark));
  model.Add(Icosphere(2.9f, 0, pal::kLeaf), {0, 5.0f, 0}, {0, 0, 0}, {1.15f, 0.8f, 1.15f});
  return model.Finish(0.08f, 6);
}

MeshData DeadTree() {
  Model model;
  MeshData trunk = Lathe({{0.32f, 0}, {0.22f, 0.3f}, {0.16f, 3.5f}, {0.05f, 6.0f}, {0, 6.4f}}, 6, pal::kDeadWood);
  Jitter(trunk, 0.05f, 1.5f, 9);
  model.Add(trunk);
  const glm::vec4 branches[] = {
      {2.2f, 50, 20, 1.6f}, {3.1f, -55, 140, 1.3f}, {4.0f, 40, 250, 1.1f}, {4.7f, -35, 320, 0.8f}};
  for (const glm::vec4& b : branches) model.Add(Cone(0.08f, b.w, 4, pal::kDeadWood), {0, b.x, 0}, {0, b.z, b.y});
  return model.Finish(0.06f, 8);
}

MeshData DeadTreeFar() {
  Model model;
  model.Add(Cone(0.26f, 6.4f, 3, pal::kDeadWood));
  model.Add(Cone(0.08f, 1.6f, 3, pal::kDeadWood), {0, 2.2f, 0}, {0, 20, 50});
  model.Add(Cone(0.07f, 1.3f, 3, pal::kDeadWood), {0, 3.1f, 0}, {0, 140, -55});
  return model.Finish(0.05f, 9);
}

MeshData Stump() {
  Model model;
  MeshData body = Lathe({{0.5f, 0}, {0.36f, 0.12f}, {0.31f, 0.5f}}, 7, pal::kBark);
  Jitter(body, 0.04f, 3.0f, 11);
  model.Add(body);
  model.Add(Cylinder(0.28f, 0.27f, 0.03f, 7, pal::kWoodCut), {0, 0.49f, 0});
  return model.Finish(0.06f, 10);
}

MeshData Log() {
  Model model;
  model.Add(Cylinder(0.24f, 0.21f, 2.6f, 7, pal::kBark), {-1.3f, 0.22f, 0}, {0, 0, -90});
  model.Add(Cylinder(0.2f, 0.2f, 0.03f, 7, pal::kWoodCut), {-1.31f, 0.22f, 0}, {0, 0, 90});
  model.Add(Cylinder(0.18f, 0.18f, 0.03f, 7, pal::kWoodCut), {1.31f, 0.22f, 0}, {0, 0, -90});
  return model.Finish(0.06f, 12);
}

}  // namespace ember::models
