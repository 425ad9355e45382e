#include "content/crimescene/crime_levels.h"

#include <algorithm>

namespace ember::crimescene {
namespace {

std::vector<LevelRow> MakeLevels() {
  std::vector<LevelRow> rows(kLevelCount);
  rows[0] = {"Alder Street",
             "A break-in at a quiet house on Alder Street. Search the rooms, scan the prints and find who did it.",
             150,
             {"Search the house: scan the hand and foot prints", "Put every piece of evidence in your bag",
              "Lay the evidence out on the kitchen table", "You know who did it. Call the police"},
             "Detective, the owners found the back room turned over. Have a look around."};
  return rows;
}

}  // namespace

const LevelRow& Level(int index) {
  static const std::vector<LevelRow> rows = MakeLevels();
  return rows[static_cast<size_t>(std::clamp(index, 0, kLevelCount - 1))];
}

}  // namespace ember::crimescene
