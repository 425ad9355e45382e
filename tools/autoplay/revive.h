#pragma once
#include "engine/core/routine.h"

namespace emberwood::autoplay {

class Driver;

/// In a running forest game: out on the lake path with no fight left, dead to
/// whatever comes, then back by the revive panel's video, watched to the end.
/// Succeeds the script when the player stands at the spawn, whole and able to
/// walk, and the video's impression and revenue are on record; fails it if not.
ember::Routine DieAndReviveByVideo(Driver& d);

}  // namespace emberwood::autoplay
