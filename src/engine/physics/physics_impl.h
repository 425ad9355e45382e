#pragma once
// The Bullet side of PhysicsWorld; included only by the physics folder.
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace ember {

enum class BodyKind { Static, Kinematic, Dynamic };

/// One registered collider's state; lives from OnEnable to OnDisable. It
/// watches its transform, so that a sync visits only the bodies that moved.
struct Collider::Body final : Transform::Watcher {
  Collider* collider = nullptr;
  Transform* transform = nullptr;                 // the collider's, watched while registered
  std::vector<Collider::Body*>* moved = nullptr;  // where a move queues it
  bool queued = false;                            // already in `moved`
  Ref<Collider> ref;
  uint64_t id = 0;  // registration order, for stable pair keys
  BodyKind kind = BodyKind::Static;
  glm::vec3 offset{0};                                   // shape origin in the object's space (unscaled)
  glm::vec3 scale{1};                                    // the object scale the shape was built for
  uint64_t version = 0;                                  // transform version the Bullet object was placed at
  uint64_t moves = 0;                                    // counts every change of the Bullet object's pose or shape
  btTransform countedPose = btTransform::getIdentity();  // the pose `moves` last counted
  bool collapsed = false;                                // scaled to nothing: out of the world, touches nothing
  bool inWorld = false;
  // The shape and what it points into; each body owns its own, never shared.
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::vector<float> heights;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody unless static

  btRigidBody* Rigid() const { return btRigidBody::upcast(object.get()); }
  bool IsTrigger() const { return collider->isTrigger; }
  uint32_t LayerBit() const;
  void Moved() override;
};

inline Collider::Body* BodyOf(const btCollisionObject* object) {
  return object ? static_cast<Collider::Body*>(object->getUserPointer()) : nullptr;
}

/// Builds the shape for the collider at `scale`; false when it has no volume.
bool BuildShape(Collider::Body& body, const glm::vec3& scale);

struct PhysicsWorld::Impl {
  explicit Impl(World& world);
  ~Impl();
  /// Room made up front for contacts and pair tests: a scene has a few
  /// hundred pairs at most, and past the pools Bullet takes from the heap.
  static btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
  }

  World& world;
  btDefaultCollisionConfiguration configuration{Pools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<Collider::Body>> bodies;  // in registration (id) order
  // Subsets of `bodies`, each in id order, so that every pass over them goes
  // in the same order as a walk over all bodies would: Bullet's broadphase and
  // solver then see the same sequence of changes, and a seed its same run.
  std::vector<Collider::Body*> triggers;  // registered with isTrigger set
  std::vector<Collider::Body*> dynamic;   // moved by the simulation
  std::vector<Collider::Body*> moved;     // transform changed since the last sync
  std::vector<Collider::Body*> syncing;   // the batch a sync works through
  uint64_t nextId = 1;
  // The objects of the switched-on rigidbodies, one entry per body: a collider
  // with none of these above it has no body above it.
  std::vector<const Object*> rigidOwners;

  using PairKey = std::pair<uint64_t, uint64_t>;  // lower id first
  struct Pair {
    Collider::Body* a;
    Collider::Body* b;
    Collision toA, toB;            // solid contacts only
    uint64_t since = 0, seen = 0;  // trigger pairs: the steps they met and last touched
  };
  std::map<PairKey, Pair> triggerPairs, contactPairs;
  /// A trigger's last true-shape test against one other body, good for as
  /// long as neither has moved: a still zone on the ground is not tested
  /// against the terrain's triangles again every step.
  struct ShapeTest {
    uint64_t triggerMoves, otherMoves;
    uint64_t step;  // the last step the pair's boxes overlapped
    bool touching;
  };
  struct PairHash {
    size_t operator()(const PairKey& key) const {
      return std::hash<uint64_t>{}(key.first * 0x9E3779B97F4A7C15ull ^ key.second);
    }
  };
  // Looked up for every box a trigger overlaps, every step; never walked in order.
  std::unordered_map<PairKey, ShapeTest, PairHash> triggerTests;  // trigger's id first
  uint64_t triggerStep = 0;
  // Lists the trigger pass fills anew each step, kept so as not to allocate them every time.
  std::vector<Ref<Component>> listeners;     // who hears of a pair
  std::vector<Collider::Body*> boxOverlaps;  // what one trigger's box overlaps

  void Rebuild(Collider::Body& body);  // kind, shape and Bullet object anew
  void Place(Collider::Body& body);    // follows the transform
  /// Counts a move of the Bullet object; one put back exactly where it was has not moved.
  static void CountMove(Collider::Body& body);
  void AddToWorld(Collider::Body& body);
  void RemoveFromWorld(Collider::Body& body);
  void Forget(Collider::Body& body);  // drops its pairs without telling anyone
  void WriteBack();
  void UpdateContacts();
  void UpdateTriggers();
  btTransform ObjectPose(const Collider::Body& body) const;
};

}  // namespace ember
