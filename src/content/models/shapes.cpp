/*
 * Builds triangle meshes for boxes, revolved profiles, spheres, rings and extruded outlines.
 * Builders first create corners with AddCorner, then name them by the returned indices, so
 * neighbouring faces share corners and move together when one is displaced. AddFace settles every
 * winding from a rough outward direction, which frees the builders from tracking corner order.
 * Cone goes through Cylinder, and Cylinder and Capsule only supply profiles to Lathe.
 */
#include "content/models/shapes.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <map>

namespace ember::models {

uint32_t AddCorner(MeshData& mesh, const glm::vec3& position, const Color& color) {
  Vertex v;
  v.position = position;
  v.color = ToBytes(color);
  mesh.vertices.push_back(v);
  return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

// Only the sign of the dot product counts, so `outward` needs neither unit length nor accuracy,
// just the right side of the face. All three corners must already exist, because their positions
// decide the order. A triangle without area gives 0 and is appended in the order given.
void AddFace(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
  const glm::vec3& pa = mesh.vertices[a].position;
  const glm::vec3 n = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
  if (glm::dot(n, outward) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

namespace {

// The corners must run round the outline in either direction, since the quad is split along a to
// c; a crossed order would make the triangles overlap.
void AddQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d, const glm::vec3& outward) {
  AddFace(m, a, b, c, outward);
  AddFace(m, a, c, d, outward);
}

// Angle 0 points along +z and grows towards +x.
glm::vec3 Radial(float angle) { return {glm::sin(angle), 0, glm::cos(angle)}; }

}  // namespace

MeshData Box(const glm::vec3& size, const Color& color, float bevel) {
  MeshData m;
  const glm::vec3 h = size * 0.5f;
  // Staying under the smallest half size keeps the pulled-in corners from meeting or crossing in
  // the middle of a side.
  bevel = glm::clamp(bevel, 0.0f, glm::min(h.x, glm::min(h.y, h.z)) * 0.9f);
  // corner(signs, axis): the corner pulled in on the two axes other than `axis`.
  std::map<int, uint32_t> corners;
  // Makes a corner on first request and returns the same index afterwards, which is what joins the
  // sides, edges and corner cuts. With a bevel each box corner splits into three, one per axis, 24
  // in all; without one the axis drops out of the key and 8 remain. Signs (1, -1, 1) give 5, so
  // axis 2 has key 5 * 3 + 2 = 17.
  auto corner = [&](glm::ivec3 s, int axis) {
    const int key = ((s.x > 0) | (s.y > 0) << 1 | (s.z > 0) << 2) * 3 + (bevel > 0 ? axis : 0);
    auto it = corners.find(key);
    if (it != corners.end()) return it->second;
    glm::vec3 p = glm::vec3(s) * h;
    for (int i = 0; i < 3; ++i)
      if (i != axis) p[i] -= s[i] * bevel;
    return corners[key] = AddCorner(m, p, color);
  };
  for (int axis = 0; axis < 3; ++axis)
    for (int sign : {-1, 1}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      glm::ivec3 s[4];
      const int us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
      for (int i = 0; i < 4; ++i) {
        s[i][axis] = sign;
        s[i][u] = us[i];
        s[i][v] = vs[i];
      }
      glm::vec3 out(0);
      out[axis] = static_cast<float>(sign);
      AddQuad(m, corner(s[0], axis), corner(s[1], axis), corner(s[2], axis), corner(s[3], axis), out);
    }
  if (bevel <= 0) return m;
  // Edges along axis c between the faces of axes a and b, then corner triangles.
  for (int c = 0; c < 3; ++c) {
    const int a = (c + 1) % 3, b = (c + 2) % 3;
    for (int sa : {-1, 1})
      for (int sb : {-1, 1}) {
        // The strip joins the two sides that meet at this edge: `lo` and `hi` are its ends, and
        // asking for each under axis a and axis b yields the four corners.
        glm::ivec3 lo(0), hi(0);
        lo[a] = hi[a] = sa;
        lo[b] = hi[b] = sb;
        lo[c] = -1;
        hi[c] = 1;
        glm::vec3 out(0);
        out[a] = static_cast<float>(sa);
        out[b] = static_cast<float>(sb);
        AddQuad(m, corner(lo, a), corner(hi, a), corner(hi, b), corner(lo, b), out);
      }
  }
  for (int x : {-1, 1})
    for (int y : {-1, 1})
      for (int z : {-1, 1}) {
        const glm::ivec3 s(x, y, z);
        AddFace(m, corner(s, 0), corner(s, 1), corner(s, 2), glm::vec3(s));
      }
  return m;
}

MeshData Cylinder(float radiusBottom, float radiusTop, float height, int sides, const Color& color) {
  return Lathe({{radiusBottom, 0}, {radiusTop, height}}, sides, color);
}

MeshData Cone(float radius, float height, int sides, const Color& color) {
  return Cylinder(radius, 0, height, sides, color);
}

// Makes one ring of corners per profile point, joins neighbouring rings, then closes the ends. The
// order of the points decides which way the surface faces, so the profile must run from bottom to
// top along the outside. An empty profile returns an empty mesh.
MeshData Lathe(const std::vector<glm::vec2>& profile, int sides, const Color& color) {
  MeshData m;
  sides = glm::max(sides, 3);
  const float step = glm::two_pi<float>() / sides;
  std::vector<std::vector<uint32_t>> rings;
  for (const glm::vec2& p : profile) {
    std::vector<uint32_t> ring;
    // A point on the axis is a pole: one corner repeated for every side, so later code can index
    // it like any other ring without stacking duplicates.
    if (p.x <= 1e-5f)
      ring.assign(sides, AddCorner(m, {0, p.y, 0}, color));
    else
      for (int i = 0; i < sides; ++i)
        ring.push_back(AddCorner(m, Radial(i * step) * p.x + glm::vec3(0, p.y, 0), color));
    rings.push_back(std::move(ring));
  }
  for (size_t r = 0; r + 1 < profile.size(); ++r) {
    const glm::vec2 d = profile[r + 1] - profile[r];
    const bool lowPole = profile[r].x <= 1e-5f, highPole = profile[r + 1].x <= 1e-5f;
    // Two poles in a row span only a line on the axis, with no surface to add.
    if (lowPole && highPole) continue;
    for (int i = 0; i < sides; ++i) {
      const int j = (i + 1) % sides;
      // The profile step turned a quarter, aimed at the middle of this side. A straight wall, step
      // (0, h), faces outwards; a step straight out, (r, 0), faces down; a cone's step (-r, h)
      // faces out and up.
      const glm::vec3 out = Radial((i + 0.5f) * step) * d.y + glm::vec3(0, -d.x, 0);
      const uint32_t a = rings[r][i], b = rings[r][j], c = rings[r + 1][j], e = rings[r + 1][i];
      // At a pole two of the four corners are the same, so one triangle replaces the quad.
      if (lowPole)
        AddFace(m, a, c, e, out);
      else if (highPole)
        AddFace(m, a, b, c, out);
      else
        AddQuad(m, a, b, c, e, out);
    }
  }
  // Closes an open end with a fan round a new centre corner; a pole is already closed.
  auto cap = [&](size_t r, float dir) {
    if (profile[r].x <= 1e-5f) return;
    if (sides == 3) {  // a triangle needs no centre
      AddFace(m, rings[r][0], rings[r][1], rings[r][2], {0, dir, 0});
      return;
    }
    const uint32_t centre = AddCorner(m, {0, profile[r].y, 0}, color);
    for (int i = 0; i < sides; ++i) AddFace(m, centre, rings[r][i], rings[r][(i + 1) % sides], {0, dir, 0});
  };
  if (!profile.empty()) {
    cap(0, -1);
    cap(profile.size() - 1, 1);
  }
  return m;
}

// Builds its four walls directly, because a Lathe profile would get caps over the hole. The inner
// wall takes the negated direction, since its outside is the empty middle.
MeshData Tube(float innerRadius, float outerRadius, float height, int sides, const Color& color) {
  MeshData m;
  sides = glm::max(sides, 3);
  const float step = glm::two_pi<float>() / sides;
  // Corners per side: inner bottom, inner top, outer bottom, outer top.
  std::vector<std::array<uint32_t, 4>> rim;
  for (int i = 0; i < sides; ++i) {
    const glm::vec3 d = Radial(i * step);
    rim.push_back({AddCorner(m, d * innerRadius, color), AddCorner(m, d * innerRadius + glm::vec3(0, height, 0), color),
                   AddCorner(m, d * outerRadius, color),
                   AddCorner(m, d * outerRadius + glm::vec3(0, height, 0), color)});
  }
  for (int i = 0; i < sides; ++i) {
    const auto& a = rim[i];
    const auto& b = rim[(i + 1) % sides];
    const glm::vec3 out = Radial((i + 0.5f) * step);
    AddQuad(m, a[1], b[1], b[3], a[3], {0, 1, 0});
    AddQuad(m, a[0], a[2], b[2], b[0], {0, -1, 0});
    AddQuad(m, a[2], a[3], b[3], b[2], out);
    AddQuad(m, a[0], b[0], b[1], a[1], -out);
  }
  return m;
}

MeshData Capsule(float radius, float height, int sides, const Color& color) {
  // Two end caps need a height of at least two radii, so a short capsule gets a smaller radius
  // instead of overlapping ends.
  radius = glm::min(radius, height * 0.5f);
  std::vector<glm::vec2> profile{{0, 0}};
  const int steps = 3;
  for (int i = 1; i <= steps; ++i) {
    const float a = glm::half_pi<float>() * i / steps;
    // The lower cap rises in steps of 30 degrees: radius 1 gives (0.5, 0.13), (0.87, 0.5) and (1,
    // 1). The second loop mirrors this from the widest ring up to the top.
    profile.push_back({glm::sin(a) * radius, radius - glm::cos(a) * radius});
  }
  for (int i = 0; i < steps; ++i) {
    const float a = glm::half_pi<float>() * i / steps;
    profile.push_back({glm::cos(a) * radius, height - radius + glm::sin(a) * radius});
  }
  profile.push_back({0, height});
  return Lathe(profile, sides, color);
}

// Starts from the 20 faces of an icosahedron and cuts each into four per subdivision, so the count
// is 20 * 4^n.
MeshData Icosphere(float radius, int subdivisions, const Color& color) {
  const float t = (1.0f + glm::sqrt(5.0f)) * 0.5f;
  std::vector<glm::vec3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                   {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  std::vector<glm::uvec3> faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                                   {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                                   {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  for (int s = 0; s < subdivisions; ++s) {
    // Two faces meet at each edge and both ask for its middle. Keying by the sorted pair hands
    // them the same corner; separate ones would open the mesh when it is jittered.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> middle;
    auto mid = [&](uint32_t a, uint32_t b) {
      auto key = std::minmax(a, b);
      auto it = middle.find(key);
      if (it != middle.end()) return it->second;
      points.push_back(glm::normalize(points[a] + points[b]));
      return middle[key] = static_cast<uint32_t>(points.size() - 1);
    };
    std::vector<glm::uvec3> next;
    for (const glm::uvec3& f : faces) {
      const uint32_t ab = mid(f.x, f.y), bc = mid(f.y, f.z), ca = mid(f.z, f.x);
      next.insert(next.end(), {{f.x, ab, ca}, {f.y, bc, ab}, {f.z, ca, bc}, {ab, bc, ca}});
    }
    faces = std::move(next);
  }
  MeshData m;
  // The twelve starting points are about 1.9 from the origin and the added middles 1, so all are
  // normalised before the radius applies.
  for (const glm::vec3& p : points) AddCorner(m, glm::normalize(p) * radius, color);
  for (const glm::uvec3& f : faces) {
    const glm::vec3 centre = m.vertices[f.x].position + m.vertices[f.y].position + m.vertices[f.z].position;
    AddFace(m, f.x, f.y, f.z, centre);
  }
  return m;
}

// The outline may run either way round, but must be convex: the front and back are fans from the
// first point, and the side walls take the direction from the centre to each edge as outward.
// Fewer than three points return an empty mesh.
MeshData Extrude(const std::vector<glm::vec2>& outline, float depth, const Color& color) {
  MeshData m;
  const size_t n = outline.size();
  if (n < 3) return m;
  glm::vec2 centre(0);
  for (const glm::vec2& p : outline) centre += p / static_cast<float>(n);
  std::vector<uint32_t> front, back;
  for (const glm::vec2& p : outline) {
    front.push_back(AddCorner(m, {p, -depth * 0.5f}, color));
    back.push_back(AddCorner(m, {p, depth * 0.5f}, color));
  }
  for (size_t i = 1; i + 1 < n; ++i) {
    AddFace(m, front[0], front[i], front[i + 1], {0, 0, -1});
    AddFace(m, back[0], back[i], back[i + 1], {0, 0, 1});
  }
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const glm::vec2 mid = (outline[i] + outline[j]) * 0.5f - centre;
    // Front and back corners are reused for the walls, so the solid stays closed.
    AddQuad(m, front[i], front[j], back[j], back[i], {mid, 0});
  }
  return m;
}

}  // namespace ember::models
