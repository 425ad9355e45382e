#pragma once
#include <string>

#include "engine/core/routine.h"
#include "tools/autoplay/driver.h"

namespace emberwood::autoplay {

// TEMPORARY: a plain walk to the child and a tap, until the full rescue
// (with its pictures and checks) comes in; same signature as that one.
/// Walks out to the missing child of set `child` (0, 1, 2) along its way home
/// read backwards, asks it home with the use button and follows it back to the
/// camp; `why` is left empty on success, else says what went wrong.
ember::Routine RescueChild(Driver& d, int child, std::string* why);

}  // namespace emberwood::autoplay
