#pragma once
#include <memory>

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/physics/height_field.h"
#include "engine/render/mesh.h"

namespace ember {

class Rigidbody;

/// A shape on its object. Triggers report enter, stay and exit to the
/// components of both sides, by true shape; solid ones block and collide.
/// The collider follows its object's transform every fixed step.
class Collider : public Component {
 public:
  bool isTrigger = false;  // taken when the collider is switched on: set it before
  glm::vec3 center{0};     // offset in the object's space
  float friction = 0.6f;
  float bounciness = 0;

  Rigidbody* AttachedRigidbody() const;
  Bounds WorldBounds() const;

  struct Body;  // the physics world's state, opaque outside it
  Body* body = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1};
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
};

/// Upright by default; `direction` 0, 1, 2 is the x, y or z axis.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;  // end to end, caps included
  int direction = 1;
};

/// Static triangles, or their convex hull.
class MeshCollider : public Collider {
 public:
  std::shared_ptr<Mesh> mesh;
  bool convex = false;
};

/// The ground: a height field in the object's space.
class TerrainCollider : public Collider {
 public:
  std::shared_ptr<HeightField> heights;
};

}  // namespace ember
