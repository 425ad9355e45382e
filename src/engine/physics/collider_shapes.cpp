/*
 * Turns a collider's settings and its object's scale into a Bullet shape, held by the body
 * together with the arrays that shape points into. BuildShape clears the old shape, picks a case
 * by the collider's real type and hands meshes and terrain to their own builders. A false return
 * leaves `body.shape` empty.
 */
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

#include "engine/physics/character_mover.h"
#include "engine/physics/physics_impl.h"

namespace ember {
namespace {

constexpr float kTiny = 1e-4f;  // metres; below this a shape has shrunk to nothing

float MaxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int direction) {
  const float middle = std::max(0.0f, height - 2 * radius);
  if (direction == 0) return std::make_unique<btCapsuleShapeX>(radius, middle);
  if (direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, middle);
  return std::make_unique<btCapsuleShape>(radius, middle);
}

bool BuildMesh(Collider::Body& body, const MeshCollider& collider, const glm::vec3& scale) {
  if (!collider.mesh || collider.mesh->Data().indices.size() < 3) return false;
  const MeshData& data = collider.mesh->Data();
  if (collider.convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off the bounding box update, which would otherwise run for every point;
    // recalcLocalAabb then does it once.
    for (const Vertex& v : data.vertices) hull->addPoint(ToBt(v.position * scale), false);
    hull->recalcLocalAabb();
    body.shape = std::move(hull);
    return true;
  }
  // The scale is baked into our own copy of the vertices, so no shape is shared.
  body.vertices.clear();
  for (const Vertex& v : data.vertices)
    for (int axis = 0; axis < 3; ++axis) body.vertices.push_back(v.position[axis] * scale[axis]);
  body.indices.assign(data.indices.begin(), data.indices.end());
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(body.indices.size() / 3);
  // Bullet keeps these pointers and copies nothing, so `indices` and `vertices` must not be
  // resized or freed while the shape is in use.
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(body.indices.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(data.vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(body.vertices.data());
  part.m_vertexStride = 3 * sizeof(btScalar);
  body.triangles = std::make_unique<btTriangleIndexVertexArray>();
  body.triangles->addIndexedMesh(part, PHY_INTEGER);
  body.shape = std::make_unique<btBvhTriangleMeshShape>(body.triangles.get(), true);
  return true;
}

// Adds to `body.offset`, so it relies on BuildShape having set that to the collider's centre
// first. The shift is in unscaled object space: 5 samples 2 metres apart put the middle 4 metres
// from `origin`.
bool BuildTerrain(Collider::Body& body, const TerrainCollider& collider, const glm::vec3& scale) {
  const HeightField* field = collider.heights.get();
  if (!field || field->width < 2 || field->depth < 2) return false;
  // The shape reads heights through a raw pointer, so it gets the body's own copy, which later
  // edits to the shared field don't reach.
  body.heights = field->heights;
  const auto [low, high] = std::minmax_element(body.heights.begin(), body.heights.end());
  // Flat ground would give a height range of nothing; at height 0 the range becomes 0 to 0.0001.
  const float minHeight = *low, maxHeight = std::max(*high, *low + kTiny);
  auto shape = std::make_unique<btHeightfieldTerrainShape>(field->width, field->depth, body.heights.data(), 1.0f,
                                                           minHeight, maxHeight, 1, PHY_FLOAT, false);
  // Bullet's grid has samples one unit apart, so the cell size goes into the scaling along x and
  // z.
  shape->setLocalScaling(btVector3(field->cellSize * scale.x, scale.y, field->cellSize * scale.z));
  body.shape = std::move(shape);
  // Bullet centres a height field on its box; our samples start at `origin`.
  body.offset += field->origin + glm::vec3((field->width - 1) * field->cellSize * 0.5f, (minHeight + maxHeight) * 0.5f,
                                           (field->depth - 1) * field->cellSize * 0.5f);
  return true;
}

}  // namespace

bool BuildShape(Collider::Body& body, const glm::vec3& scale) {
  // The shape goes before `triangles`, because a triangle mesh shape points into it.
  body.shape.reset();
  body.triangles.reset();
  body.offset = body.collider->center;
  body.scale = scale;
  Collider* c = body.collider;
  // Tested ahead of the scale check, so a mover keeps its capsule even on an object scaled to
  // zero.
  if (auto* mover = dynamic_cast<CharacterMover*>(c)) {  // upright, never scaled
    body.shape = Capsule(mover->radius, mover->height, 1);
    return true;
  }
  // Compares magnitudes, so a mirrored scale such as -1 still passes.
  if (glm::any(glm::lessThan(glm::abs(scale), glm::vec3(kTiny)))) return false;
  if (auto* box = dynamic_cast<BoxCollider*>(c)) {
    const glm::vec3 half = glm::abs(box->size * scale) * 0.5f;
    if (glm::any(glm::lessThan(half, glm::vec3(kTiny)))) return false;
    body.shape = std::make_unique<btBoxShape>(ToBt(half));
  } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
    // A sphere can't be stretched, so the largest axis decides: radius 0.5 at scale (1, -3, 2)
    // becomes 1.5.
    const float radius = sphere->radius * std::max(MaxAbs(scale.x, scale.y), std::abs(scale.z));
    if (radius < kTiny) return false;
    body.shape = std::make_unique<btSphereShape>(radius);
  } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
    const int axis = std::clamp(capsule->direction, 0, 2);
    // The two axes other than the capsule's own, wrapping round: for axis 1 these are 2 and 0. The
    // larger widens the radius, while the capsule's own axis scales the height.
    const float across = MaxAbs(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = capsule->radius * across;
    if (radius < kTiny) return false;
    body.shape = Capsule(radius, capsule->height * std::abs(scale[axis]), axis);
  } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
    if (!BuildMesh(body, *mesh, scale)) return false;
  } else if (auto* terrain = dynamic_cast<TerrainCollider*>(c)) {
    if (!BuildTerrain(body, *terrain, scale)) return false;
  } else {
    return false;
  }
  return true;
}

}  // namespace ember
