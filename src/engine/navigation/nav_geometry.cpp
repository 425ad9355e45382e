/*
 * Flattens a scene into one triangle soup for the navigation mesh builder. CollectNavGeometry
 * filters the world's colliders and mesh renderers and sends each through an Add method, which
 * appends world-space vertices, indices and one ground mark per triangle. These three arrays must
 * grow together, because a triangle's number is used to index both `indices` (times three) and
 * `ground`. Winding matters as much as position, since the builder takes a ground triangle as
 * walkable only if its normal points up.
 */
#include "engine/navigation/nav_geometry.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace ember {

// Covers every stored vertex, used by a triangle or not. Without vertices the result is a default
// Bounds, which BuildNavMesh tests with Valid().
Bounds NavGeometry::ComputeBounds() const {
  Bounds b;
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) b.Encapsulate({vertices[i], vertices[i + 1], vertices[i + 2]});
  return b;
}

void NavGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool isGround) {
  // Taken before the insert: with 12 floats stored, the new corners are vertices 4, 5 and 6.
  const int base = static_cast<int>(vertices.size() / 3);
  for (const glm::vec3& p : {a, b, c}) vertices.insert(vertices.end(), {p.x, p.y, p.z});
  indices.insert(indices.end(), {base, base + 1, base + 2});
  ground.push_back(isGround ? 1 : 0);
}

void NavGeometry::AddMesh(const MeshData& mesh, const glm::mat4& transform, bool isGround) {
  const int base = static_cast<int>(vertices.size() / 3);
  for (const Vertex& v : mesh.vertices) {
    const glm::vec3 p(transform * glm::vec4(v.position, 1));
    vertices.insert(vertices.end(), {p.x, p.y, p.z});
  }
  // A mirroring transform turns the faces inside out; keep them facing out.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  // Indices count from the mesh's own first vertex, so each is shifted by `base`; one or two left
  // over at the end are ignored.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const int a = base + static_cast<int>(mesh.indices[i]);
    const int b = base + static_cast<int>(mesh.indices[i + 1]);
    const int c = base + static_cast<int>(mesh.indices[i + 2]);
    indices.insert(indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
    ground.push_back(isGround ? 1 : 0);
  }
}

void NavGeometry::AddBox(const glm::vec3& size, const glm::mat4& transform, bool isGround) {
  // The bits of a corner's number choose its signs: 1 is +x, 2 is +y, 4 is +z. Corner 5 (1 + 4) is
  // therefore +x, -y, +z, and kFaces relies on this numbering.
  const glm::vec3 h = size * 0.5f;
  glm::vec3 c[8];
  for (int i = 0; i < 8; ++i)
    c[i] = glm::vec3(transform * glm::vec4((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z, 1));
  // Faces as quads of corner indices, each wound to face outwards (normal = cross(b-a, c-a)).
  static constexpr int kFaces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5},
                                       {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}};
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  for (const auto& f : kFaces) {
    if (mirrored) {
      AddTriangle(c[f[0]], c[f[2]], c[f[1]], isGround);
      AddTriangle(c[f[0]], c[f[3]], c[f[2]], isGround);
    } else {
      AddTriangle(c[f[0]], c[f[1]], c[f[2]], isGround);
      AddTriangle(c[f[0]], c[f[2]], c[f[3]], isGround);
    }
  }
}

void NavGeometry::AddHeightField(const HeightField& field, const glm::mat4& transform, const Bounds& clip,
                                 bool isGround) {
  // A cell needs two samples each way; 3 by 3 samples give 4 cells and 8 triangles.
  if (field.width < 2 || field.depth < 2) return;
  auto corner = [&](int x, int z) {
    const glm::vec3 local = field.origin + glm::vec3(x * field.cellSize, field.At(x, z), z * field.cellSize);
    return glm::vec3(transform * glm::vec4(local, 1));
  };
  for (int z = 0; z + 1 < field.depth; ++z)
    for (int x = 0; x + 1 < field.width; ++x) {
      const glm::vec3 a = corner(x, z), b = corner(x + 1, z), c = corner(x, z + 1), d = corner(x + 1, z + 1);
      // The test runs on transformed corners because `clip` is in world space. Cells that straddle
      // its edge are kept whole, and height is not tested.
      const glm::vec3 lo = glm::min(glm::min(a, b), glm::min(c, d)), hi = glm::max(glm::max(a, b), glm::max(c, d));
      if (hi.x < clip.min.x || lo.x > clip.max.x || hi.z < clip.min.z || lo.z > clip.max.z) continue;
      AddTriangle(a, c, d, isGround);  // both face up: cross(c - a, d - a) has +y
      AddTriangle(a, d, b, isGround);
    }
}

namespace {

// The centre is applied before the object's matrix, so it turns and scales with the object.
glm::mat4 ShapeTransform(const Collider& collider) {
  return glm::translate(collider.GetTransform().LocalToWorld(), collider.center);
}

// Shapes become boxes or their own triangles. A collider of another type, or one whose mesh or
// heights are null, adds nothing.
void AddCollider(NavGeometry& out, const Collider& collider, const Bounds& bounds, bool isGround) {
  const glm::mat4 m = ShapeTransform(collider);
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    out.AddBox(box->size, m, isGround);
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    out.AddBox(glm::vec3(sphere->radius * 2), m, isGround);  // a box is close enough to block
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    // The long axis is never shorter than the diameter: radius 0.5 and height 2 along axis 1 give
    // a box of 1 x 2 x 1, and height 0.6 would give a cube of 1.
    glm::vec3 size(capsule->radius * 2);
    size[glm::clamp(capsule->direction, 0, 2)] = std::max(capsule->height, capsule->radius * 2);
    out.AddBox(size, m, isGround);
  } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider); mesh && mesh->mesh) {
    out.AddMesh(mesh->mesh->Data(), m, isGround);
  } else if (auto* terrain = dynamic_cast<const TerrainCollider*>(&collider); terrain && terrain->heights) {
    out.AddHeightField(*terrain->heights, m, bounds, isGround);
  }
}

}  // namespace

NavGeometry CollectNavGeometry(World& world, const Bounds& bounds, uint32_t groundLayers) {
  NavGeometry out;
  // Enabled() rather than live: a scene may build its mesh before its objects wake.
  for (Collider* c : world.FindObjectsOfType<Collider>()) {
    if (!c->Enabled() || c->isTrigger || dynamic_cast<CharacterMover*>(c)) continue;
    // Whatever moves (bodies, kinematic or not; agents themselves) is no part of the ground.
    if (Rigidbody* body = c->Owner().GetComponentInParent<Rigidbody>(); body && body->Enabled()) continue;
    // Unlike a body, an agent excludes its colliders without an Enabled() test.
    if (c->Owner().GetComponentInParent<NavAgent>()) continue;
    const Bounds shape = c->WorldBounds();
    // A shape without valid bounds is kept, since it can't be shown to lie outside.
    if (shape.Valid() && !shape.Intersects(bounds)) continue;
    AddCollider(out, *c, bounds, (groundLayers >> (c->Owner().layer & 31)) & 1u);
  }
  // Renderers only ever add ground and are not tested against `bounds`; BuildNavMesh gives
  // triangles beyond its tiles to no tile.
  for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
    if (!r->Enabled() || !r->mesh || r->worldSpace || r->mesh->Dynamic()) continue;
    if (!((groundLayers >> (r->Owner().layer & 31)) & 1u)) continue;
    out.AddMesh(r->mesh->Data(), r->GetTransform().LocalToWorld(), true);
  }
  return out;
}

}  // namespace ember
