#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class CreatureSpawning;

/// The forest level's controller: stands the player at the spawn point and
/// hands the hub its player references; starts the day's creatures.
class LevelManager : public ember::Component {
 public:
  std::vector<ember::Ref<ember::Object>> PlayerPos;  // element 0: spawn and revive point
  std::vector<ember::Ref<ember::Object>> arrows;     // the tutorial's pointer arrows
  ember::Ref<ember::Object> CraftingTable;
  ember::Ref<ember::Object> Grinder;

  void Start() override { InitializePlayerData(); }
  void InitializePlayerData();
  /// Waits 5 s of game time, then lets the spawner place the day's creatures.
  ember::Routine CreatureSpawning();
};

/// Turns the outline of a tutorial object on or off (the table, the grinder).
void SetOutline(ember::Object& object, bool on);
