/*
 * Builds an animal's body as a tree of joints from a list of pieces, with meshes and a material
 * kept in the world's resources for sharing. BuildAnimalBody then adds the animator and, for the
 * kinds that walk, a component that passes it the agent's speed. The joints' names have to agree
 * with the paths used in the clips.
 */
#include "content/forest/animal_looks.h"

#include <span>
#include <string>

#include "content/forest/animal_motion.h"
#include "content/models/animals.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace ember::forest {
namespace {

/// Tells the animator how fast the animal walks, so that it picks its gait.
class Gait : public Component {
 public:
  Ref<NavAgent> agent;
  Ref<Animator> animator;
  void Update() override {
    if (!agent || !animator) return;
    const glm::vec3 v = agent->Velocity();
    // Only the level part counts: a velocity of (3, 1, 4) gives 5.
    animator->SetFloat("Speed", glm::length(glm::vec2(v.x, v.z)));
  }
};

const std::vector<models::AnimalPiece>& Pieces(AIType kind) {
  static const auto rabbit = models::RabbitPieces();
  static const auto chicken = models::ChickenPieces();
  static const auto wolf = models::WolfPieces();
  switch (kind) {
    case AIType::Rabbit:
      return rabbit;
    case AIType::Chicken:
      return chicken;
    case AIType::Wolf:
      break;
  }
  return wolf;
}

const char* KindName(AIType kind) {
  switch (kind) {
    case AIType::Rabbit:
      return "Rabbit";
    case AIType::Chicken:
      return "Chicken";
    case AIType::Wolf:
      break;
  }
  return "Wolf";
}

/// One mesh resource a piece, shared by every animal of the kind.
std::shared_ptr<Mesh> PieceMesh(World& world, AIType kind, const models::AnimalPiece& piece) {
  // The key joins kind and path, as in "Rabbit/Body/Head", so joints of the same name in two kinds
  // stay apart.
  const std::string name = std::string(KindName(kind)) + "/" + piece.joint;
  if (!world.resources.Has<Mesh>(name)) world.resources.Put(name, std::make_shared<Mesh>(piece.mesh, name));
  return world.resources.Get<Mesh>(name);
}

std::shared_ptr<Material> Fur(World& world) {
  if (!world.resources.Has<Material>("AnimalFur")) {
    auto material = std::make_shared<Material>();
    material->name = "AnimalFur";
    material->kind = Material::Kind::Lit;
    world.resources.Put("AnimalFur", material);
  }
  return world.resources.Get<Material>("AnimalFur");
}

}  // namespace

Animator& BuildAnimalBody(Object& root, AIType kind) {
  World& world = root.GetWorld();
  const auto material = Fur(world);
  for (const models::AnimalPiece& piece : Pieces(kind)) {
    const std::string path = piece.joint;
    const size_t slash = path.rfind('/');
    // The parent is looked up among the joints made so far, so a piece has to come after its
    // parent in the list. "Body/Head/EarL" becomes EarL under "Body/Head"; "Body" goes under the
    // root.
    Object* parent = slash == std::string::npos ? &root : root.FindChild(path.substr(0, slash));
    Object& joint = world.CreateObject(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
    joint.transform.SetLocalPosition(piece.pivot);
    // A joint without a mesh still stands, for the clips and for the joints under it.
    if (piece.mesh.vertices.empty()) continue;
    auto& renderer = joint.AddComponent<MeshRenderer>();
    renderer.mesh = PieceMesh(world, kind, piece);
    renderer.material = material;
  }
  auto& animator = root.AddComponent<Animator>();
  animator.controller = AnimalController(kind);
  // The rabbit's controller has no walk or run to pick from. For the others the NavAgent must
  // already be on the root, as it is looked up once, here.
  if (kind != AIType::Rabbit) {
    auto& gait = root.AddComponent<Gait>();
    gait.animator = animator;
    gait.agent = root.GetComponent<NavAgent>();
  }
  return animator;
}

}  // namespace ember::forest
