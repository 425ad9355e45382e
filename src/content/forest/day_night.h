#pragma once
#include <memory>

#include "engine/core/world.h"
#include "game/world/lighting_manager.h"

namespace ember::forest {

/// The forest's colours of a day: cold blue nights, warm dusks and dawns, a
/// pale afternoon. The fire and torches stay warm against the night.
std::shared_ptr<Melvar::LightingPreset> ForestDayPreset();

/// The world clock of the forest ("WorldClock"): tuned as ClockTuning, driving
/// the sun, the moon and (through its follower) the sky and the fog's reach.
/// The caller binds the timed events.
Melvar::LightingManager& BuildWorldClock(World& world);

}  // namespace ember::forest
