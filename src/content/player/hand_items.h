#pragma once
#include "engine/core/ref.h"
#include "engine/core/world.h"

class playerData;

namespace ember {
class Camera;
}

namespace ember::player {

/// Template of a shot's streak.
inline constexpr const char* kShotTrail = "ShotTrail";

/// Puts every hand-held item in front of `eye` (the camera's object), hidden,
/// with its model, hand, animator and weapon parts, and the rig component
/// `playerData` on `body` that lists them.
playerData& BuildHandItems(World& world, Object& body, Object& eye, Ref<Camera> camera);
/// The gun table of the five guns, as the scene sets it.
void RegisterShotTrail(World& world);

}  // namespace ember::player
