/*
 * Builds the small scenery of the ground: stones, bushes, grass, ferns, mushrooms and reeds. Each
 * builder makes simple solids, usually roughens or shades them while their corners are shared,
 * adds them to a Model under a pose, and returns the result of Finish. Randomness comes only from
 * fixed seeds and the variant number, so the same call repeats the same arithmetic. Rocks come in
 * a near and a far form that share one builder.
 */
#include <array>

#include "content/models/catalogue.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"

namespace ember::models {
namespace {

namespace pal = palette;

struct RockShape {
  // Stretches a ball of radius 1, so these are half sizes before jitter: the boulder is about 3.2
  // wide, 2 high and 2.6 deep.
  glm::vec3 scale;
  int detail;  // icosphere subdivisions
  float roughness;
  bool mossy;
};
constexpr std::array<RockShape, 5> kRocks = {{
    {{1.6f, 1.0f, 1.3f}, 1, 0.28f, true},    // boulder
    {{0.9f, 0.55f, 0.8f}, 0, 0.25f, false},  // rock
    {{1.2f, 0.5f, 0.9f}, 1, 0.2f, true},     // flat slab
    {{0.45f, 0.35f, 0.4f}, 0, 0.2f, false},  // stone
    {{2.4f, 1.7f, 2.0f}, 1, 0.3f, true},     // crag, for the edge of the woods
}};

}  // namespace

// Takes the detail apart from the variant, so Rock and RockFar can build the same stone with
// different face counts.
MeshData RockOfDetail(int variant, int detail);

// Variants wrap round the table, but the seeds and the turn use the raw number: 7 takes the flat
// slab's shape, as 2 does, yet is jittered and turned differently.
MeshData Rock(int variant) {
  return RockOfDetail(variant, kRocks[static_cast<size_t>(variant) % kRocks.size()].detail);
}

MeshData RockFar(int variant) {
  // The coarse stone jitters differently, so stretch it over the fine one's box.
  MeshData coarse = RockOfDetail(variant, 0);
  const Bounds fine = Rock(variant).ComputeBounds(), have = coarse.ComputeBounds();
  // Fits each axis on its own: a fine stone 3 wide over a coarse one 2.5 wide gives 1.2. The floor
  // avoids dividing by a zero extent.
  const glm::vec3 scale = fine.Size() / glm::max(have.Size(), glm::vec3(1e-4f));
  for (Vertex& v : coarse.vertices) v.position = fine.min + (v.position - have.min) * scale;
  // The stretch tilts the faces after Finish had already flattened them, so they are flattened
  // again.
  coarse.MakeFlat();
  return coarse;
}

// Jitters the unit ball before scaling it, so roughness is relative to the radius and stretches
// with the stone. Shading follows the jitter, because the blend runs over the height the stone
// really has.
MeshData RockOfDetail(int variant, int detail) {
  const RockShape& s = kRocks[static_cast<size_t>(variant) % kRocks.size()];
  MeshData stone = Icosphere(1, detail, pal::kStone);
  Jitter(stone, s.roughness, 1.6f, 100 + variant);
  ShadeByHeight(stone, pal::kStoneDark, pal::kStoneLight);
  Model model;
  // Sunk a fifth into the ground, so it sits rather than rests.
  model.Add(stone, {0, s.scale.y * 0.8f, 0}, {0, variant * 41.0f, 0}, s.scale);
  MeshData out = model.Finish(0.09f, variant);
  // Moss goes on last: it needs the normals of the turned, flattened stone to find the faces that
  // look up. A dot of 0.82 accepts slopes up to about 35 degrees.
  if (s.mossy) PaintFacing(out, {0, 1, 0}, 0.82f, pal::kMoss);
  return out;
}

MeshData Pebbles() {
  Model model;
  // Position in x, y, z and radius in w.
  const glm::vec4 stones[] = {{0, 0, 0, 0.22f},
                              {0.4f, 0, 0.15f, 0.15f},
                              {-0.3f, 0, 0.3f, 0.17f},
                              {0.15f, 0, -0.35f, 0.12f},
                              {-0.35f, 0, -0.2f, 0.1f}};
  int seed = 120;
  for (const glm::vec4& p : stones) {
    MeshData stone = Icosphere(p.w, 0, seed % 2 ? pal::kStoneLight : pal::kStone);
    Jitter(stone, p.w * 0.25f, 4.0f, seed++);
    // Squashed to 0.6 of its radius but centred at 0.4, a pebble dips 0.2 of its radius below
    // ground before jitter. Radius 0.22 reaches down to -0.044.
    model.Add(stone, glm::vec3(p) + glm::vec3(0, p.w * 0.4f, 0), {0, seed * 31.0f, 0}, {1, 0.6f, 1});
  }
  return model.Finish(0.08f, 13);
}

MeshData Bush(int variant) {
  Model model;
  const glm::vec4 blobs[] = {
      {0, 0.45f, 0, 0.6f}, {0.5f, 0.35f, 0.2f, 0.45f}, {-0.45f, 0.35f, -0.15f, 0.5f}, {0.1f, 0.35f, 0.5f, 0.4f}};
  const Color base = variant % 2 ? pal::kLeaf : pal::kPineLight;
  // Four blobs use up four seeds, so a step of 7 keeps neighbouring variants from sharing any.
  int seed = 200 + variant * 7;
  for (const glm::vec4& b : blobs) {
    MeshData leaves = Icosphere(b.w, 0, base);
    Jitter(leaves, b.w * 0.25f, 2.0f, seed++);
    ShadeByHeight(leaves, pal::Shade(base, 0.7f), glm::mix(base, pal::kLeafLight, 0.4f));
    model.Add(leaves, glm::vec3(b), {0, seed * 29.0f, 0}, {1, 0.8f, 1});
  }
  if (variant % 2) {
    // A few berries catch the eye against the leaves.
    for (int i = 0; i < 4; ++i)
      model.Add(Icosphere(0.06f, 0, pal::kMushroomCap),
                {0.55f * glm::sin(i * 1.7f), 0.55f, 0.55f * glm::cos(i * 1.7f)});
  }
  return model.Finish(0.08f, variant);
}

MeshData GrassTuft(int variant) {
  Model model;
  const int blades = 6 + variant % 3;
  for (int i = 0; i < blades; ++i) {
    const float angle = 360.0f * i / blades + variant * 23.0f;
    // The remainder gives five even heights from 0.35 to 0.53: blade 1 of variant 0 has 7 % 5 = 2,
    // hence 0.44.
    const float height = 0.35f + 0.18f * ((i * 7 + variant * 3) % 5) / 4.0f;
    MeshData blade = Cone(0.045f, height, 3, pal::kGrass);
    ShadeByHeight(blade, pal::kGrassDark, i % 3 ? pal::kGrassDry : pal::kLeafLight);
    // The tilt about x comes before the turn about y, and that turn matches the blade's offset, so
    // each blade leans away from the middle.
    model.Add(blade, {0.05f * glm::sin(glm::radians(angle)), 0, 0.05f * glm::cos(glm::radians(angle))},
              {18.0f + 6.0f * (i % 3), angle, 0});
  }
  return model.Finish(0.05f, variant);
}

MeshData Fern() {
  Model model;
  for (int i = 0; i < 6; ++i) {
    // A frond: a flattened three-sided spike arching out from the root.
    MeshData frond = Cone(0.12f, 0.75f, 3, pal::kFern);
    ShadeByHeight(frond, pal::kGrassDark, pal::kLeafLight);
    model.Add(frond, {0, 0.03f, 0}, {58.0f + 8.0f * (i % 2), i * 60.0f + 10.0f, 0}, {1.4f, 1, 0.3f});
  }
  return model.Finish(0.06f, 14);
}

MeshData Mushrooms() {
  Model model;
  const glm::vec4 caps[] = {{0, 0, 0, 1.0f}, {0.14f, 0, 0.08f, 0.7f}, {-0.08f, 0, 0.13f, 0.55f}};
  for (const glm::vec4& c : caps) {
    const float s = c.w;
    model.Add(Cylinder(0.025f * s, 0.02f * s, 0.14f * s, 5, pal::kMushroomStem), glm::vec3(c));
    // The profile first runs outwards and slightly down, which makes Lathe face that ring
    // downwards as the cap's underside. It starts at 0.12 while the stem ends at 0.14, so the stem
    // reaches into the cap and no gap shows.
    model.Add(Lathe({{0.02f * s, 0.12f * s}, {0.09f * s, 0.11f * s}, {0.07f * s, 0.17f * s}, {0, 0.19f * s}}, 7,
                    pal::kMushroomCap),
              glm::vec3(c));
  }
  return model.Finish(0.05f, 15);
}

MeshData Reeds() {
  Model model;
  for (int i = 0; i < 7; ++i) {
    const float a = i * 2.2f, r = 0.06f + 0.05f * (i % 3), height = 0.9f + 0.12f * (i % 4);
    const glm::vec3 at(r * glm::sin(a), 0, r * glm::cos(a));
    const glm::vec3 lean(6.0f * glm::cos(a), 0, -6.0f * glm::sin(a));
    model.Add(Cone(0.02f, height, 3, pal::kGrassDry), at, lean);
    // Every other stem carries a brown seed head.
    if (i % 2 == 0) {
      // With w = 0 only the rotation applies, giving the point 72% of the way up the leaning stem.
      // The head then takes the same lean and so lies along the stem.
      const glm::vec3 top = at + glm::vec3(Pose({0, 0, 0}, lean) * glm::vec4(0, height * 0.72f, 0, 0));
      model.Add(Cylinder(0.03f, 0.03f, 0.14f, 3, pal::kBark), top, lean);
    }
  }
  return model.Finish(0.06f, 31);
}

}  // namespace ember::models
