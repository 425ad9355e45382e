/*
 * Holds each case's wording and reward in one table, built on the first call to Level; the menu
 * reads the mission text and reward of every row, the scene builder the row in play.
 */
#include "content/crimescene/crime_levels.h"

#include <algorithm>

namespace ember::crimescene {
namespace {

// Fields are filled by position, so two swapped strings would still compile. A row left unfilled
// would hold null texts and a reward of 0.
std::vector<LevelRow> MakeLevels() {
  std::vector<LevelRow> rows(kLevelCount);
  // The row order must match the builders in BuildCrimeSceneGamePlay, picked by the same index:
  // row 0 goes with BuildAlderHouse.
  rows[0] = {"Alder Street",
             "A break-in at a quiet house on Alder Street. Search the rooms, scan the prints and find who did it.",
             150,
             {"Search the house: scan the hand and foot prints", "Put every piece of evidence in your bag",
              "Lay the evidence out on the kitchen table", "You know who did it. Call the police"},
             "Detective, the owners found the back room turned over. Have a look around.",
             "Get in the car and drive down the street to the house with the arrow",
             "Go in by the front door"};
  rows[1] = {"The Corner Jeweller",
             "A smash and grab at the jeweller's in broad daylight. Find what the thief left behind.",
             200,
             {"Search the shop: scan the hand and foot prints", "Put every piece of evidence in your bag",
              "Lay the evidence out on the table outside", "The shop's camera saw the thief. Call the police"},
             "Detective, the jeweller's display was smashed an hour ago. The shop is all yours.",
             "Get in the car and drive to the jeweller's, where the arrow is",
             "Go into the shop"};
  rows[2] = {"Pinewood Motel",
             "Room three of the motel was turned over in the night. Follow the prints to the one who did it.",
             250,
             {"Search the room: scan the hand and foot prints", "Put every piece of evidence in your bag",
              "Lay the evidence out on the table in the car park", "The car park camera has the face. Call the police"},
             "Detective, the night manager heard a fight in room three. Mind the dark in there.",
             "Get in the car and drive to the motel at the end of the street",
             "Go into room three"};
  return rows;
}

}  // namespace

const LevelRow& Level(int index) {
  // Built once and kept until the program ends, so returned references stay valid.
  static const std::vector<LevelRow> rows = MakeLevels();
  // An index out of range gives the nearest row: -1 reads row 0, 7 reads row 2.
  return rows[static_cast<size_t>(std::clamp(index, 0, kLevelCount - 1))];
}

}  // namespace ember::crimescene
