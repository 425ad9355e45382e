#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/render/material.h"

/// What the player takes in hand at the checkpoint: the two examination tools
/// on the desk, the guns on the rack, and the guns as they are held.
namespace ember::checkpoint {

struct DeskTools {
  Ref<Object> thermometer;  // "Temperature": its screen is "Screen", its measuring image "ScannImg"
  Ref<Object> scanner;      // "Scanner": its beam "Render" shows while in use
};
/// Lays the tools on `desk`, each with a collider and a kinematic body to be picked up.
DeskTools BuildDeskTools(World& world, Object& desk, const std::shared_ptr<Material>& material);

struct GunRack {
  Ref<Object> gun, aqm, pistol;  // the pick-ups "Gun", "AQM" and "Pistol"
};
GunRack BuildGunRack(World& world, Object& parent, glm::vec2 at, const std::shared_ptr<Material>& material);

struct LevelGuns {
  Ref<Object> gun, aqm, pistol;  // in hand, hidden: each has "Muzzle" (its flash) and "MuzzlePos"
  Ref<Object> aqmBarrel;         // the machine gun's barrels, which spin while it fires
};
/// The three guns in front of `eye`, drawn over the world.
LevelGuns BuildLevelGuns(World& world, Object& head, Object& eye);

}  // namespace ember::checkpoint
