#pragma once
#include <glm/glm.hpp>

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"

class playerData;

namespace ember {
class Camera;
struct Material;
class ParticleSystem;
}  // namespace ember

namespace ember::player {

/// Template of a shot's streak.
inline constexpr const char* kShotTrail = "ShotTrail";

/// Puts every hand-held item in front of `eye` (the camera's object), hidden,
/// with its model, hand, animator and weapon parts, and the rig component
/// `playerData` on `body` that lists them.
playerData& BuildHandItems(World& world, Object& body, Object& eye, Ref<Camera> camera);
/// A mesh held in view (a child of the hand or the item), drawn over the world
/// so that nothing in hand pokes through a wall, casting and taking no shadow.
Object& AddHeldMesh(World& world, Object& parent, const char* name, MeshData data, std::shared_ptr<Material> material,
                    const glm::vec3& position = glm::vec3(0), const glm::vec3& euler = glm::vec3(0));
/// A gun's muzzle flash at `at` under `parent`, drawn over the world: a
/// burst of flame-coloured sparks `size` times the pistol's, played per shot.
ParticleSystem& AddMuzzleFlash(World& world, Object& parent, const glm::vec3& at, float size);
/// The gun table of the five guns, as the scene sets it.
void RegisterShotTrail(World& world);

}  // namespace ember::player
