/*
 * Holds the menu texts, rewards and objectives for the garage jobs in one table, which is built on
 * the first lookup and then shared by its callers by constant reference.
 */
#include "content/garage/garage_levels.h"

#include <algorithm>

namespace ember::garage {
namespace {

// Each row is assigned by its index, so a larger kLevelCount without a matching assignment leaves
// a row with null title and objective pointers and no reward. Only the first row fills the last
// list; the others leave it empty.
std::vector<LevelRow> MakeLevels() {
  std::vector<LevelRow> rows(kLevelCount);
  rows[0] = {
      "The Deal",
      "Buy a car from the dealer, have it towed, then drive it to your workshop.",
      150,
      {"Talk to the dealer about a car", "Get into your new car and drive it to the workshop",
       "Drive the car into the workshop"},
      {"Welcome to the lot! Looking for a project? I have just the thing.",
       "The red one in the back corner. Old, but the body is sound.", "Go on, open the door and have a look inside."}};
  rows[1] = {"Fresh Coat",
             "Grind the rust off the car, then give it a new coat of paint.",
             200,
             {"Walk into the workshop to the rusty car", "Take the grinder from the bench and grind off the rust",
              "Take the paint gun from the bench and paint the car"},
             {}};
  rows[2] = {"Clean Shop",
             "Paint the car, then clear the loose parts onto the shelves.",
             200,
             {"Take the paint gun from the bench and paint the car", "Put the loose parts back on the shelves",
              "Clear the workshop"},
             {}};
  rows[3] = {
      "Shine",
      "Foam and wash the car, then take two photos and put it up for sale.",
      250,
      {"Walk to the car", "Take the water gun from the cart and rinse off the foam", "Take two photos of the car"},
      {}};
  rows[4] = {"The Buyer",
             "Meet the buyers and sell the car for a good price.",
             300,
             {"Walk to the car", "Talk to the buyer and hear his offer", "Sell the car"},
             {}};
  return rows;
}

}  // namespace

// An index out of range is clamped rather than rejected: -1 gives row 0 and 9 gives row 4. The
// table is static, so the returned reference stays valid after the call.
const LevelRow& Level(int index) {
  static const std::vector<LevelRow> rows = MakeLevels();
  return rows[static_cast<size_t>(std::clamp(index, 0, kLevelCount - 1))];
}

}  // namespace ember::garage
