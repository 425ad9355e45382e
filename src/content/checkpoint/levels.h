#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "content/checkpoint/people.h"

/// The seven levels as data: where the player starts, who waits where, and
/// what is said. The scene builder reads the row of the level in play.
namespace ember::checkpoint {

inline constexpr int kLevelCount = 7;

struct Talk {
  const char* speaker;
  const char* line;
};

struct LevelRow {
  const char* title;      // the menu's name of the level
  const char* objective;  // the menu's mission text
  int reward;             // coins the menu shows and the win pays
  glm::vec2 start;        // the player's place (x, z) and
  float startYaw;         // heading, degrees
  glm::vec2 after;        // where the player stands after a drive
  float afterYaw;
  std::vector<Talk> talks;
  std::vector<Health> queue;       // the checkpoint's people, in order
  std::vector<glm::vec3> zombies;  // (x, z, yaw)
  std::vector<Health> wounded;     // the hospital's patients, one a cot
  bool car = false;                // a car to drive to the depot
  bool guns = false;               // the gun rack: free rifle, the others for an ad
  int minutes = 0;                 // the countdown, 0 for none
  std::vector<glm::vec2> arrows;   // guide arrows, by index
};

/// Rows 0 to 6 are levels 1 to 7.
const LevelRow& Level(int index);

}  // namespace ember::checkpoint
