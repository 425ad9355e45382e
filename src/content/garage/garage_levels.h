#pragma once
#include <vector>

/// The garage's five levels as data: the menu's words and the objectives the
/// level controller shows. The scene builder reads the row of the level in play.
namespace ember::garage {

inline constexpr int kLevelCount = 5;

struct LevelRow {
  const char* title;
  const char* objective;  // the menu's mission text
  int reward;
  std::vector<const char*> objectives;  // shown by the steps: [0] at the start
  std::vector<const char*> talk;        // the dealer's lines, level 1 only
};

/// Rows 0 to 4 are levels 1 to 5.
const LevelRow& Level(int index);

}  // namespace ember::garage
