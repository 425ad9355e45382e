#pragma once
#include <memory>

#include "engine/animation/animator_controller.h"

/// The animations of what the player holds. Each item's animator moves its
/// child "Pivot": it raises into view when shown, sways while held, and
/// lowers out of view on the trigger "End".
namespace ember::player {

inline constexpr const char* kPivot = "Pivot";

/// Logs, bag, torch, meat and rod: raise, idle, lower.
std::shared_ptr<const AnimatorController> HeldItemController();
/// The axe: and the swing on "AXE", whose events "EnableCollider" and
/// "DisableCollider" bound the moment its blade can hit.
std::shared_ptr<const AnimatorController> AxeController();
/// The fishing rod: the cast on "InFish", held out until "OutFish" reels in.
std::shared_ptr<const AnimatorController> RodController();
/// The guns: and the kick on "Shoot", and a rattle while "Shooting" holds.
std::shared_ptr<const AnimatorController> GunController();

}  // namespace ember::player
