#include "engine/physics/character_mover.h"

#include <algorithm>
#include <optional>

#include "engine/core/world.h"
#include "engine/physics/physics_impl.h"

namespace ember {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};

struct SweepHit {
  bool hit = false;
  float distance = 0;
  glm::vec3 normal{0, 1, 0};
  glm::vec3 point{0};
};

bool Blocks(const Collider::Body* body, const Collider::Body* self, uint32_t mask) {
  return body && body != self && body->inWorld && !body->IsTrigger() && (body->LayerBit() & mask);
}

/// The nearest solid the capsule runs into; surfaces it only grazes or leaves
/// are ignored so that touching a wall never holds the capsule back.
struct MoverSweep : btCollisionWorld::ClosestConvexResultCallback {
  MoverSweep(const btVector3& from, const btVector3& to, const Collider::Body* self, uint32_t mask)
      : ClosestConvexResultCallback(from, to), self(self), mask(mask), direction((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Blocks(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self, mask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    btVector3 normal = normalInWorldSpace
                           ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (normal.dot(direction) > -1e-3f) return 1;
    result.m_hitNormalLocal = normal;
    return ClosestConvexResultCallback::addSingleResult(result, true);
  }
  const Collider::Body* self;
  uint32_t mask;
  btVector3 direction;
};

struct SurfaceRay : btCollisionWorld::ClosestRayResultCallback {
  SurfaceRay(const btVector3& from, const btVector3& to, const Collider::Body* self, uint32_t mask)
      : ClosestRayResultCallback(from, to), self(self), mask(mask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Blocks(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self, mask);
  }
  const Collider::Body* self;
  uint32_t mask;
};

/// How the capsule is pushed out of what it already overlaps.
struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject* probe, const Collider::Body* self, uint32_t mask)
      : probe(probe), self(self), mask(mask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Blocks(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self, mask);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (point.getDistance() >= depth) return 0;
    depth = point.getDistance();
    // The normal points from B to A; turn it to point away from what we hit.
    push = a->getCollisionObject() == probe ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    return 0;
  }
  const btCollisionObject* probe;
  const Collider::Body* self;
  uint32_t mask;
  btScalar depth = -1e-4f;
  btVector3 push{0, 0, 0};
};

struct Mover {
  btCollisionWorld& world;
  const Collider::Body* self;
  btCapsuleShape capsule;
  uint32_t mask;
  float skin;
  float walkableCos;
  float halfHeight;  // capsule middle to its lowest point

  bool Walkable(const glm::vec3& n) const { return n.y >= walkableCos - 1e-4f; }

  SweepHit Sweep(const glm::vec3& from, const glm::vec3& dir, float distance) const {
    const btVector3 a = ToBt(from), b = ToBt(from + dir * distance);
    MoverSweep sweep(a, b, self, mask);
    world.convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), a),
                          btTransform(btQuaternion::getIdentity(), b), sweep, 0);
    if (!sweep.hasHit()) return {};
    SweepHit hit{true, sweep.m_closestHitFraction * distance, glm::normalize(ToGlm(sweep.m_hitNormalWorld))};
    // Bullet's hit point is loose; the touching point of a capsule follows from the normal.
    const glm::vec3 end = from + dir * hit.distance;
    const float reach = halfHeight - capsule.getRadius();
    const glm::vec3 cap = end + kUp * (hit.normal.y > 0 ? -reach : hit.normal.y < 0 ? reach : 0);
    hit.point = cap - hit.normal * capsule.getRadius();
    return hit;
  }

  /// The face under a point the capsule touched. Landing on the rim of a step
  /// gives a slanted contact normal; the face itself is flat.
  std::optional<glm::vec3> SurfaceBelow(const glm::vec3& point, const glm::vec3& middle) const {
    glm::vec3 inward = glm::vec3(middle.x - point.x, 0, middle.z - point.z);
    if (glm::length(inward) < 1e-4f) return std::nullopt;
    inward = glm::normalize(inward) * 0.02f;
    for (const glm::vec3& side : {inward, -inward}) {  // the face may lie either side of the rim
      const btVector3 from = ToBt(point + side + kUp * 0.05f), to = ToBt(point + side - kUp * 0.05f);
      SurfaceRay ray(from, to, self, mask);
      world.rayTest(from, to, ray);
      if (ray.hasHit() && Walkable(ToGlm(ray.m_hitNormalWorld.normalized())))
        return glm::normalize(ToGlm(ray.m_hitNormalWorld));
    }
    return std::nullopt;
  }

  glm::vec3 Depenetrate(glm::vec3 pos) const {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCapsuleShape*>(&capsule));
    for (int i = 0; i < 4; ++i) {
      probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(pos)));
      Overlaps overlaps(&probe, self, mask);
      world.contactTest(&probe, overlaps);
      if (overlaps.depth >= -1e-4f) break;  // no overlap past the tolerance: clear
      pos += ToGlm(overlaps.push) * (skin * 0.5f - overlaps.depth);
    }
    return pos;
  }

  /// Moves along `motion`, sliding over each surface hit. Surfaces too steep
  /// to walk count as upright walls when `walls` is set.
  glm::vec3 Slide(glm::vec3 pos, glm::vec3 motion, bool walls, CharacterMover::Result& result) const {
    glm::vec3 first{0};
    for (int i = 0; i < 5; ++i) {
      const float length = glm::length(motion);
      if (length < 1e-5f) break;
      const glm::vec3 dir = motion / length;
      const SweepHit hit = Sweep(pos, dir, length + skin);
      if (!hit.hit) return pos + motion;
      const float travel = std::max(0.0f, hit.distance - skin);
      pos += dir * travel;
      glm::vec3 n = hit.normal;
      if (walls && !Walkable(n)) {
        n.y = 0;
        n = glm::length(n) > 1e-3f ? glm::normalize(n) : -glm::normalize(glm::vec3(dir.x, 0, dir.z) + 1e-6f);
        result.hitSides = true;
      }
      motion = dir * (length - travel);
      motion -= n * glm::dot(motion, n);
      if (i > 0 && glm::dot(motion, first) < 0) {  // in a crease: run along it
        glm::vec3 crease = glm::cross(first, n);
        if (glm::length(crease) < 1e-4f) break;
        crease = glm::normalize(crease);
        motion = crease * glm::dot(crease, motion);
      }
      if (i == 0) first = n;
    }
    return pos;
  }
};

struct Attempt {
  glm::vec3 pos{0};
  bool grounded = false;
  bool landedSteep = false;
  glm::vec3 normal{0, 1, 0};
  CharacterMover::Result result;
};

/// Up by the step (and any rise), across with sliding, then down to the ground.
Attempt Try(const Mover& m, glm::vec3 pos, const glm::vec3& motion, float step, float snap) {
  Attempt a;
  const float feet = pos.y - m.halfHeight;
  const glm::vec3 across(motion.x, 0, motion.z);
  const float rise = step + std::max(motion.y, 0.0f);
  float lifted = 0;
  if (rise > 0) {
    const SweepHit hit = m.Sweep(pos, kUp, rise + m.skin);
    lifted = hit.hit ? std::max(0.0f, hit.distance - m.skin) : rise;
    if (hit.hit && motion.y > 0 && lifted < rise - 1e-4f) a.result.hitAbove = true;
    pos.y += lifted;
  }
  pos = m.Slide(pos, across, true, a.result);
  const float fall = std::min(lifted, step) + std::max(-motion.y, 0.0f);
  const float reach = fall + snap;
  if (reach > 0) {
    SweepHit hit = m.Sweep(pos, -kUp, reach + m.skin);
    // On the rim of a step no higher than the step allows, stand on its face.
    if (hit.hit && !m.Walkable(hit.normal) && hit.point.y <= feet + step + m.skin)
      if (auto face = m.SurfaceBelow(hit.point, pos)) hit.normal = *face;
    if (hit.hit && m.Walkable(hit.normal)) {
      pos.y -= std::max(0.0f, hit.distance - m.skin);
      a.grounded = true;
      a.normal = hit.normal;
    } else if (hit.hit) {  // too steep to stand on: slide down it
      const float travel = std::min(std::max(0.0f, hit.distance - m.skin), fall);
      pos.y -= travel;
      a.landedSteep = true;
      a.normal = hit.normal;
      pos = m.Slide(pos, -kUp * (fall - travel), false, a.result);
    } else {
      pos.y -= fall;
    }
  }
  a.pos = pos;
  return a;
}

}  // namespace

CharacterMover::Result CharacterMover::Move(const glm::vec3& motion) {
  Transform& t = GetTransform();
  if (!body || !body->object) {  // switched off: no collisions to obey
    t.Translate(motion);
    return {false, false, false, motion};
  }
  PhysicsWorld& physics = GetWorld().Get<PhysicsWorld>();
  physics.SyncTransforms();
  PhysicsWorld::Impl& impl = physics.GetImpl();
  const float middle = std::max(0.0f, height - 2 * radius);
  Mover m{impl.dynamics,      body,      btCapsuleShape(radius, middle),
          collisionMask,      skinWidth, glm::cos(glm::radians(slopeLimit)),
          middle / 2 + radius};
  const glm::vec3 offset = t.Rotation() * center;
  const glm::vec3 start = t.Position() + offset;
  const glm::vec3 pos = m.Depenetrate(start);

  const bool across = glm::length(glm::vec2(motion.x, motion.z)) > 1e-6f;
  const bool standing = grounded_ && motion.y <= 1e-6f;
  const float snap = standing ? stepOffset : 0;  // keeps to the ground down slopes and steps
  Attempt attempt = Try(m, pos, motion, standing && across ? stepOffset : 0, snap);
  if (standing && across && attempt.landedSteep) attempt = Try(m, pos, motion, 0, snap);  // that was no step

  Result result = attempt.result;
  result.grounded = attempt.grounded;
  result.moved = attempt.pos - start;
  grounded_ = attempt.grounded;
  groundNormal_ = attempt.grounded ? attempt.normal : kUp;
  t.SetPosition(attempt.pos - offset);
  impl.Place(*body);
  return result;
}

}  // namespace ember
