// The second case, from a save with it unlocked: the jeweller's, its prints
// scanned by flashlight, the evidence laid out on the table outside, the shop
// camera's film and the arrest; the third case unlocks.
#include "tools/autoplay/crime_moves.h"

namespace emberwood::autoplay {
namespace {

// 150 coins: what the cases before paid.
const RegisterScript kCrimeScene2(LaterCase(2, TimedTool::FlashLight, 150, 2));

}  // namespace
}  // namespace emberwood::autoplay
