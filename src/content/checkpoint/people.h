#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

/// Who stands at the checkpoint: civilians, soldiers and the dead that walk,
/// all the figure of the forest's children grown up and dressed.
namespace ember::checkpoint {

enum class Health { Healthy, Infected, HalfInfected };

/// The materials a civilian's look switches between (the body's tint).
struct PeopleMaterials {
  std::shared_ptr<Material> safe;                  // untinted
  std::shared_ptr<Material> infected;              // a grey-green pallor over the skin
  std::vector<std::shared_ptr<Material>> clothes;  // tints of the clothing
};
PeopleMaterials MakePeopleMaterials(const std::shared_ptr<Material>& base);

/// A civilian standing at `at` facing `yaw`: the figure "Figure" with a solid
/// capsule for the level gun's rays and a kinematic body, so the zones see it.
/// The body renderer is "Figure/Body/Torso/Head/Face", the clothing "Figure/Body/Torso/Chest".
/// Infected people are grey-green and stained; half-infected ones pale and bandaged.
/// `rest` is the state the figure keeps when nothing else is set ("Run" for a crowd in flight).
Object& BuildCivilian(World& world, Object* parent, const std::string& name, Health health, int seed,
                      const glm::vec3& at, float yaw, const PeopleMaterials& materials,
                      const std::string& rest = "Idle");

/// A soldier in helmet and vest holding his rifle, at rest in "Guard".
Object& BuildSoldier(World& world, Object* parent, const std::string& name, int seed, const glm::vec3& at, float yaw,
                     const std::shared_ptr<Material>& material);

/// One of the dead: shambling, tagged "Enemy", a solid capsule for rays and a
/// trigger "Reach" round it for contact, and a health bar over its head.
struct Zombie {
  Ref<Object> root;
  Ref<Object> reach;
  Ref<Image> healthFill;
  Ref<Object> healthBar;
};
Zombie BuildZombie(World& world, Object* parent, const std::string& name, int seed, const glm::vec3& at, float yaw,
                   const std::shared_ptr<Material>& material, const std::string& rest = "Idle");

}  // namespace ember::checkpoint
