#pragma once
#include <vector>

/// The crime scenes as data: the menu's words, the objective panel's lines and
/// the task list. The scene builder reads the row of the level in play.
namespace ember::crimescene {

inline constexpr int kLevelCount = 3;

struct LevelRow {
  const char* title;
  const char* objective;  // the menu's mission text
  int reward;
  /// [0] the search, [1] the evidence into the bag, [2] laying it out, [3] after the video.
  std::vector<const char*> objectives;
  const char* arrival;  // the dispatcher's words as the player gets out
  const char* drive;    // on the panel at the start
  const char* door;     // on the panel once at the scene
};

/// Rows 0 to kLevelCount - 1 are levels 1 on.
const LevelRow& Level(int index);

}  // namespace ember::crimescene
