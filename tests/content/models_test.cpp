/*
 * Checks that generated meshes are proper solids: primitive shapes, the thumbnail drawn from one,
 * and the models looked up by name. PartVolumes does the central work: it welds corners by
 * position, pairs each edge with its reverse and returns a signed volume for each connected part.
 * Tests read that result in two steps, first that it has a value, meaning no edge is open, then
 * that the volumes are positive, meaning the faces point outward. Further tests hold the catalogue
 * to triangle budgets, proportions and colours that a well-formed mesh could still miss.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

#include "content/models/catalogue.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/models/thumbnail.h"
#include "content/palette.h"

namespace ember::models {
namespace {

using Key = std::tuple<float, float, float>;
// Coordinates are compared exactly, with no tolerance. Corners meant to coincide must come out as
// the very same floats, or PartVolumes sees an open edge between them.
Key KeyOf(const glm::vec3& p) { return {p.x, p.y, p.z}; }

/// Splits a flat mesh into parts joined by shared edges and checks that every
/// edge is met once in each direction (closed, consistently wound). Returns
/// the signed volume of each part, or nothing when an edge is open.
std::optional<std::vector<double>> PartVolumes(const MeshData& mesh) {
  std::map<Key, int> ids;
  auto id = [&](uint32_t index) {
    // The size is read before the insertion, so a new position gets the next free number and a
    // repeated one gets back the number it already has. Corners that a flat mesh stores once per
    // face thus become one corner again.
    return ids.emplace(KeyOf(mesh.vertices[index].position), static_cast<int>(ids.size())).first->second;
  };
  const size_t tris = mesh.TriangleCount();
  std::map<std::pair<int, int>, std::vector<size_t>> edges;
  for (size_t t = 0; t < tris; ++t) {
    const int c[3] = {id(mesh.indices[3 * t]), id(mesh.indices[3 * t + 1]), id(mesh.indices[3 * t + 2])};
    // Edges are kept with their direction. A triangle 0,1,2 records 0-1, 1-2 and 2-0; a neighbour
    // wound the same way runs along the shared edge backwards, as 1-0.
    for (int k = 0; k < 3; ++k) edges[{c[k], c[(k + 1) % 3]}].push_back(t);
  }
  std::vector<size_t> parent(tris);
  std::iota(parent.begin(), parent.end(), 0);
  // Union-find over triangles: find returns the triangle that stands for a whole part and shortens
  // the path on the way. It is a std::function because the lambda calls itself.
  std::function<size_t(size_t)> find = [&](size_t x) { return parent[x] == x ? x : parent[x] = find(parent[x]); };
  for (const auto& [edge, users] : edges) {
    auto back = edges.find({edge.second, edge.first});
    // Counts are compared rather than required to be one, so two solids touching along an edge
    // pass with two users each way. They are then joined into a single part.
    if (back == edges.end() || back->second.size() != users.size()) return std::nullopt;
    for (size_t other : back->second) parent[find(users[0])] = find(other);
  }
  std::map<size_t, double> volume;
  for (size_t t = 0; t < tris; ++t) {
    const glm::dvec3 a(mesh.vertices[mesh.indices[3 * t]].position), b(mesh.vertices[mesh.indices[3 * t + 1]].position),
        c(mesh.vertices[mesh.indices[3 * t + 2]].position);
    // Each triangle forms a tetrahedron with the origin, of signed volume a·(b×c)/6. Over a closed
    // part the pieces outside cancel, so the sum does not depend on where the part stands and is
    // negative when its faces point inward. Doubles keep that cancellation accurate.
    volume[find(t)] += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  std::vector<double> out;
  for (auto& [root, v] : volume) out.push_back(v);
  return out;
}

// Takes the mesh by value because MakeFlat works in place; the caller's mesh stays as it was.
MeshData Flat(MeshData m) {
  m.MakeFlat();
  return m;
}

TEST(Shapes, ConvexSolidsAreClosedAndFaceAwayFromTheirCentre) {
  const Color c = palette::kStone;
  struct Case {
    const char* name;
    MeshData mesh;
    glm::vec3 centre;
    double volume;  // expected, 0 when only the sign is checked
  };
  // The centre need not be exact: for a convex solid any point inside lies behind every face. The
  // volumes are worked by hand: 2 * 1 * 3 = 6 for the box, and 2 * 1.5 / 2 * 2 = 3 for the
  // triangle extruded by 2.
  const Case cases[] = {
      {"box", Box({2, 1, 3}, c), {0, 0, 0}, 6.0},
      {"bevelled box", Box({2, 1, 3}, c, 0.2f), {0, 0, 0}, 0},
      {"cylinder", Cylinder(1, 0.5f, 2, 6, c), {0, 1, 0}, 0},
      {"cone", Cone(1, 2, 5, c), {0, 0.5f, 0}, 0},
      {"icosphere", Icosphere(1, 0, c), {0, 0, 0}, 0},
      {"fine icosphere", Icosphere(2, 1, c), {0, 0, 0}, 0},
      {"capsule", Capsule(0.5f, 2, 6, c), {0, 1, 0}, 0},
      {"extruded triangle", Extrude({{-1, 0}, {0, 1.5f}, {1, 0}}, 2, c), {0, 0.5f, 0}, 3.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const MeshData flat = Flat(k.mesh);
    // Four triangles are the fewest that can close a solid.
    ASSERT_GT(flat.TriangleCount(), 3u);
    for (size_t i = 0; i < flat.indices.size(); i += 3) {
      const glm::vec3 mid =
          (flat.vertices[i].position + flat.vertices[i + 1].position + flat.vertices[i + 2].position) / 3.0f;
      EXPECT_GT(glm::dot(flat.vertices[i].normal, mid - k.centre), 0) << "face " << i / 3;
    }
    auto parts = PartVolumes(flat);
    ASSERT_TRUE(parts.has_value()) << "open edge";
    EXPECT_EQ(parts->size(), 1u);
    if (k.volume > 0) {
      EXPECT_NEAR(SignedVolume(flat), k.volume, 1e-4);
    }
  }
  // A bevel takes material away, but not much.
  const float bevelled = SignedVolume(Flat(Box({2, 1, 3}, c, 0.2f)));
  EXPECT_LT(bevelled, 6.0f);
  EXPECT_GT(bevelled, 5.0f);
}

TEST(Shapes, TubeIsAClosedRingWithNothingAcrossItsMiddle) {
  const int sides = 12;
  const float inner = 0.5f, outer = 0.7f, height = 0.1f;
  const MeshData flat = Flat(Tube(inner, outer, height, sides, palette::kStone));
  auto parts = PartVolumes(flat);
  ASSERT_TRUE(parts.has_value()) << "open edge";
  // Area of a regular polygon with corners at radius 1: twelve sides give 0.5 * 0.5 * 12 = 3. The
  // ring's volume is then 3 * (0.49 - 0.25) * 0.1 = 0.072. Lids across both ends of the hole would
  // add 0.075 and fail the check.
  const double wedge = 0.5 * std::sin(2 * glm::pi<double>() / sides) * sides;
  EXPECT_NEAR(SignedVolume(flat), wedge * (outer * outer - inner * inner) * height, 1e-4);
  // Seen from above, the hole stays open: no face comes within the inner circle's flats.
  const float apothem = inner * std::cos(glm::pi<float>() / sides);
  for (const Vertex& v : flat.vertices) EXPECT_GE(glm::length(glm::vec2(v.position.x, v.position.z)), apothem - 1e-4f);
}

TEST(Thumbnail, FillsTheMiddleAndLeavesTheCornersClear) {
  const auto picture = Thumbnail(Box({1, 0.2f, 0.6f}, palette::kWood), 64, "BoxIcon");
  ASSERT_EQ(picture->Width(), 64);
  EXPECT_GT(picture->GetPixel(32, 32).a, 0.99f);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{63, 0}, std::pair{0, 63}, std::pair{63, 63}})
    EXPECT_EQ(picture->GetPixel(x, y).a, 0.0f) << x << "," << y;
  // Lit from one side: the faces do not all come out the same shade.
  float darkest = 1, lightest = 0;
  // Partly covered pixels at the outline are skipped, since their blending could pass for shading.
  // With no opaque pixel at all the difference stays at -1 and the test fails.
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 64; ++y)
      if (const Color c = picture->GetPixel(x, y); c.a > 0.99f) {
        darkest = std::min(darkest, c.r);
        lightest = std::max(lightest, c.r);
      }
  EXPECT_GT(lightest - darkest, 0.1f);
}

TEST(Shapes, MirroredPartsAreRefused) {
  Model model;
  // A negative scale on one axis reverses the winding, which would turn the part inside out.
  // Uneven but positive scales, as in the second call, keep it.
  EXPECT_THROW(model.Add(Box({1, 1, 1}, palette::kWood), Pose({0, 0, 0}, {0, 0, 0}, {-1, 1, 1})),
               std::invalid_argument);
  EXPECT_NO_THROW(model.Add(Box({1, 1, 1}, palette::kWood), Pose({0, 0, 0}, {10, 20, 30}, {1, 2, 3})));
}

TEST(Catalogue, EveryModelIsClosedOutwardAndWithinItsBudget) {
  for (const ModelInfo& info : Catalogue()) {
    SCOPED_TRACE(std::string(info.name));
    const MeshData& mesh = ModelData(info.name);
    EXPECT_LE(mesh.TriangleCount(), static_cast<size_t>(info.maxTriangles));
    EXPECT_GE(mesh.TriangleCount(), 12u);
    auto parts = PartVolumes(mesh);
    ASSERT_TRUE(parts.has_value()) << "a part has an open or doubly wound edge";
    // Parts are judged one by one because a small inverted part would vanish in the total of a
    // large model.
    for (double v : *parts) EXPECT_GT(v, 0) << "a part is inside out";
    for (const Vertex& v : mesh.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
    const Bounds b = mesh.ComputeBounds();
    // A model 2 m tall may reach at most 0.6 m below its origin.
    EXPECT_GE(b.min.y, -0.3f * b.Size().y) << "models stand on their origin, rocks sunk a little";
  }
}

TEST(Catalogue, FarTreesKeepTheOutlineInAFewFaces) {
  const std::pair<const char*, const char*> pairs[] = {
      {"PineA", "PineAFar"},       {"PineB", "PineBFar"},     {"PineC", "PineCFar"},
      {"PineD", "PineDFar"},       {"Birch", "BirchFar"},     {"Oak", "OakFar"},
      {"DeadTree", "DeadTreeFar"}, {"Boulder", "BoulderFar"}, {"Crag", "CragFar"}};
  for (auto [nearName, farName] : pairs) {
    SCOPED_TRACE(nearName);
    const MeshData &nearMesh = ModelData(nearName), &farMesh = ModelData(farName);
    EXPECT_GE(nearMesh.TriangleCount(), 60u);
    EXPECT_LE(farMesh.TriangleCount(), 40u);
    // This ties the two limits above together: a near model of 60 triangles allows a far one of
    // 20, and a far model of 40 needs a near one of at least 120.
    EXPECT_LE(farMesh.TriangleCount() * 3, nearMesh.TriangleCount());
    const glm::vec3 a = nearMesh.ComputeBounds().Size(), b = farMesh.ComputeBounds().Size();
    EXPECT_NEAR(b.y, a.y, a.y * 0.2f) << "height";
    EXPECT_NEAR(b.x, a.x, a.x * 0.35f) << "width";
  }
  EXPECT_THROW(ModelData("NoSuchTree"), ResourceError);
}

TEST(Catalogue, PinesShowLitBoughsToWhoeverStandsUnderThem) {
  // A standing eye, in model metres, at the smallest size the woods scatter.
  constexpr float kEyeAtSmallest = 1.62f / 0.8f;
  for (const char* name : {"PineA", "PineB", "PineC", "PineD"}) {
    SCOPED_TRACE(name);
    const MeshData& mesh = ModelData(name);
    float lowestBough = INFINITY, darkest = INFINITY;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const Vertex* v[3] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                            &mesh.vertices[mesh.indices[i + 2]]};
      // A face counts as a bough when all three corners lie more than 0.45 from the vertical axis,
      // so one that touches the trunk is left out too.
      const bool bough = std::all_of(
          v, v + 3, [](const Vertex* c) { return glm::length(glm::vec2(c->position.x, c->position.z)) > 0.45f; });
      if (!bough) continue;  // the trunk
      for (const Vertex* c : v) lowestBough = std::min(lowestBough, c->position.y);
      // Faces turned to the ground get only the sky's light, about a quarter.
      if (v[0]->normal.y < -0.3f) darkest = std::min(darkest, static_cast<float>(v[0]->color.g));
    }
    EXPECT_GT(darkest, 90.0f) << "a bough's under-side would read as black from below";
    if (std::string_view(name) != "PineC") {  // the young pine's collider keeps walkers out of its skirt
      EXPECT_GT(lowestBough, kEyeAtSmallest) << "a standing head would be inside the lowest tier";
    }
  }
}

}  // namespace
}  // namespace ember::models
