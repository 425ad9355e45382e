#pragma once
#include <string>

#include "engine/core/routine.h"

namespace emberwood::autoplay {

class Driver;

/// Brings a missing child home, as a player would: in a running forest game
/// where child `child`'s set is out (1, 2 or 3, the order the posters hang in),
/// reads the poster's "last seen" line and listens for the child's calls to
/// pick a way, walks there along the paths (seeing off wolves on the way), goes
/// up to the child and taps the use button, then follows it back to the camp.
/// When it ends, `why` is empty exactly when the child is home; otherwise it
/// says what went wrong. A rescue already made counts as home.
ember::Routine RescueChild(Driver& d, int child, std::string* why);

}  // namespace emberwood::autoplay
