/*
 * Answers rays, sphere sweeps and sphere overlaps against the Bullet simulation of one world. A
 * query first turns away input it cannot use, then gets the simulation through Prepared. Bullet
 * proposes candidates and the callback structs choose among them: needsCollision filters by layer
 * and trigger state and, for rays and sweeps, drops convex shapes that already hold the start.
 * What is struck is then collected by addSingleResult, here or in Bullet's base class. Both ray
 * queries share CastRay, which returns one hit per collider, nearest first, while a sweep keeps
 * the closest hit alone.
 */
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_impl.h"

namespace ember {
namespace {

constexpr float kLongest = 10000;  // metres; longer rays lose precision for nothing

// The sync has to come before the test: Bullet looks at the poses stored in its own objects, so a
// collider moved since the last step would otherwise be found at its old place.
PhysicsWorld::Impl& Prepared(World& world) {
  PhysicsWorld& physics = world.Get<PhysicsWorld>();
  physics.SyncTransforms();
  return physics.GetImpl();
}

/// True when `point` lies within `margin` of a convex shape's inside. Concave
/// shapes (meshes, terrain) have no inside to start in.
bool StartsInside(const btCollisionObject& object, const btVector3& point, float margin) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (!shape->isConvex()) return false;
  btVector3 min, max;  // the cheap test first: most rays start far from most shapes
  shape->getAabb(object.getWorldTransform(), min, max);
  // A ray passes a margin of 0 and a sweep its radius, so one test serves both a point and the
  // centre of a ball.
  const btVector3 grow(margin, margin, margin);
  if (!TestPointAgainstAabb2(min - grow, max + grow, point)) return false;
  // Exact answers for the primitives; the general one (GJK and EPA) costs tens of microseconds.
  const btVector3 local = object.getWorldTransform().invXform(point);
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      // Half extents of 1 and a margin of 0.5 give 1.5, so a local x of 1.3 passes and 1.6 does
      // not. The comparison is strict: with no margin, a point exactly on a face counts as
      // outside.
      const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin() + grow;
      return btFabs(local.x()) < half.x() && btFabs(local.y()) < half.y() && btFabs(local.z()) < half.z();
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return local.length() < static_cast<const btSphereShape*>(shape)->getRadius() + margin;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* capsule = static_cast<const btCapsuleShape*>(shape);
      const int axis = capsule->getUpAxis();
      btVector3 nearest = local;
      nearest[axis] = btClamped(local[axis], -capsule->getHalfHeight(), capsule->getHalfHeight());
      return (local - nearest).length() < capsule->getRadius() + margin;
    }
    default:
      break;
  }
  btGjkEpaSolver2::sResults results;
  // The signed distance is negative inside the shape. With margin 0 only points within it pass;
  // with a radius, so do points less than that far outside.
  return btGjkEpaSolver2::SignedDistance(point, 0, static_cast<const btConvexShape*>(shape), object.getWorldTransform(),
                                         results) < margin;
}

// The null test comes first because the others dereference the body. The layer is one bit, so a
// mask of 0 matches nothing.
bool Wanted(const Collider::Body* body, uint32_t mask, QueryTriggers triggers) {
  return body && body->inWorld && (body->LayerBit() & mask) &&
         (!body->IsTrigger() || triggers == QueryTriggers::Collide);
}

/// Keeps the nearest hit of each collider along a ray.
struct RayHits : btCollisionWorld::RayResultCallback {
  RayHits(const btVector3& from, float length, uint32_t mask, QueryTriggers triggers,
          std::vector<std::pair<uint64_t, RaycastHit>>& hits)
      : from(from), length(length), mask(mask), triggers(triggers), hits(hits) {
    // The storage is borrowed and still holds the previous ray's hits, which would be reported
    // again if they stayed.
    hits.clear();
  }
  // Replaces Bullet's own group and mask test. Leaving out a convex shape that holds the start
  // lets a ray cast from within a collider pass on to what lies beyond it.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return Wanted(BodyOf(object), mask, triggers) && !StartsInside(*object, from, 0);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    Collider::Body* body = BodyOf(result.m_collisionObject);
    // Some shapes report the normal in their own space. Only the rotation is applied, because a
    // direction must not pick up the object's position.
    btVector3 normal = normalInWorldSpace
                           ? result.m_hitNormalLocal
                           : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // A ray crosses few colliders: a short list beats a tree.
    auto it = std::find_if(hits.begin(), hits.end(), [&](const auto& entry) { return entry.first == body->id; });
    const bool fresh = it == hits.end();
    if (fresh) it = hits.insert(it, {body->id, RaycastHit{}});
    RaycastHit& hit = it->second;
    // Bullet reports how far along the ray the hit lies, from 0 to 1: a fraction of 0.25 on a 40
    // metre ray is 10 metres.
    const float distance = result.m_hitFraction * length;
    // A mesh can report several triangles, in no order of distance, so a later hit replaces the
    // entry only when it is nearer. A fresh entry has no real distance yet and is filled without
    // comparing.
    if (fresh || distance < hit.distance) {
      hit.collider = body->collider;
      hit.distance = distance;
      hit.normal = ToGlm(normal.safeNormalize());
    }
    m_closestHitFraction = 1;  // keep looking: we want every collider
    return 1;
  }
  btVector3 from;
  float length;
  uint32_t mask;
  QueryTriggers triggers;
  std::vector<std::pair<uint64_t, RaycastHit>>& hits;  // by collider, unordered
};

std::vector<RaycastHit> CastRay(World& world, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                uint32_t layerMask, QueryTriggers triggers) {
  // The end point and the conversion from fraction to metres must use this same clamped length;
  // using maxDistance in one of them would skew each reported distance.
  const float length = std::min(maxDistance, kLongest);
  // A near-zero direction cannot be normalized without dividing by almost nothing. Other lengths
  // do not matter: (0, 0, 5) with a maxDistance of 10 reaches 10 metres, not 50.
  if (glm::length(direction) < 1e-6f || length <= 0) return {};
  const glm::vec3 dir = glm::normalize(direction);
  PhysicsWorld::Impl& impl = Prepared(world);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  // Storage kept from ray to ray; the callbacks never cast a ray of their own.
  thread_local std::vector<std::pair<uint64_t, RaycastHit>> found;
  RayHits hits(from, length, layerMask, triggers, found);
  impl.dynamics.rayTest(from, to, hits);
  // In collider order first, so that hits at the same distance keep a fixed order.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<RaycastHit> out;
  out.reserve(found.size());
  for (auto& [id, hit] : found) {
    // The callback stores no point, so it is worked out here, once per collider, from the nearest
    // distance.
    hit.point = origin + dir * hit.distance;
    if (glm::dot(hit.normal, dir) > 0) hit.normal = -hit.normal;  // a mesh seen from behind
    out.push_back(hit);
  }
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}

// Bullet's base class keeps the closest hit, so only the filter is added. Triggers are ignored,
// and a convex shape that the ball overlaps at its start is skipped instead of being reported at
// distance 0.
struct SweepHits : btCollisionWorld::ClosestConvexResultCallback {
  SweepHits(const btVector3& from, const btVector3& to, float radius, uint32_t mask)
      : ClosestConvexResultCallback(from, to), radius(radius), mask(mask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return Wanted(BodyOf(object), mask, QueryTriggers::Ignore) && !StartsInside(*object, m_convexFromWorld, radius);
  }
  float radius;
  uint32_t mask;
};

struct OverlapHits : btCollisionWorld::ContactResultCallback {
  OverlapHits(const btCollisionObject* probe, uint32_t mask, QueryTriggers triggers)
      : probe(probe), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Wanted(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), mask, triggers);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // A positive distance is a gap between the two shapes; zero or less means that they touch or
    // overlap.
    if (point.getDistance() > 0) return 0;
    const btCollisionObject* other =
        a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
    // Bullet can report several contact points for one pair, so a collider already in the list is
    // not added again.
    if (Collider::Body* body = BodyOf(other);
        body && std::find(found.begin(), found.end(), body->collider) == found.end())
      found.push_back(body->collider);
    return 0;
  }
  const btCollisionObject* probe;
  uint32_t mask;
  QueryTriggers triggers;
  std::vector<Collider*> found;
};

}  // namespace

std::optional<RaycastHit> Physics::Raycast(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits = CastRay(world, origin, direction, maxDistance, layerMask, triggers);
  if (hits.empty()) return std::nullopt;
  // CastRay sorts by distance, so the front is the nearest hit. The ray still gathers every
  // collider on its way, which makes this no cheaper than RaycastAll.
  return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
  return CastRay(world, origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(World& world, const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance, uint32_t layerMask) {
  const float length = std::min(maxDistance, kLongest);
  if (glm::length(direction) < 1e-6f || length <= 0 || radius <= 0) return std::nullopt;
  const glm::vec3 dir = glm::normalize(direction);
  PhysicsWorld::Impl& impl = Prepared(world);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  btSphereShape sphere(radius);
  SweepHits hits(from, to, radius, layerMask);
  impl.dynamics.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                btTransform(btQuaternion::getIdentity(), to), hits, 0);
  // Must come before the hit object is read, because that pointer stays null when nothing was
  // struck. After it BodyOf gives a body, since Wanted lets no object through without one.
  if (!hits.hasHit()) return std::nullopt;
  RaycastHit hit;
  hit.collider = BodyOf(hits.m_hitCollisionObject)->collider;
  hit.point = ToGlm(hits.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(hits.m_hitNormalWorld));
  // This is how far the ball's centre travels, not the distance to the contact point: a ball of
  // radius 0.5 sent straight at a wall 10 metres away gives about 9.5.
  hit.distance = hits.m_closestHitFraction * length;
  return hit;
}

std::vector<Collider*> Physics::OverlapSphere(World& world, const glm::vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
  if (radius <= 0) return {};
  PhysicsWorld::Impl& impl = Prepared(world);
  btSphereShape sphere(radius);
  // The probe is not added to the world; it and its shape live on the stack for this one test.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapHits hits(&probe, layerMask, triggers);
  impl.dynamics.contactTest(&probe, hits);
  return hits.found;
}

glm::vec3 Physics::Gravity(World& world) { return world.Get<PhysicsWorld>().Gravity(); }

}  // namespace ember
