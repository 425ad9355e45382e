// The third case, from a save with it unlocked: room three of the motel at night,
// its prints scanned with the fast scanner, the evidence laid out in the car
// park, the film and the arrest; the last case won, the menu starts over.
#include "tools/autoplay/crime_moves.h"

namespace emberwood::autoplay {
namespace {

// 350 coins: what the cases before paid.
const RegisterScript kCrimeScene3(LaterCase(3, TimedTool::FastScan, 350, 2));

}  // namespace
}  // namespace emberwood::autoplay
