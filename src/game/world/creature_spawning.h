#pragma once
#include "engine/core/component.h"

/// Keeps the forest's creatures in number. Its object is switched off while
/// the first-play tutorial runs.
class CreatureSpawning : public ember::Component {
 public:
  /// Places the day's animals; the creatures arrive with the nights.
  void SpawnNormalCreatures();
  /// Destroy every living night monster of the first and of the second kind.
  void RemoveAllMonster1();
  void RemoveAllMonster2();
  /// Send one night monster of the first or of the second kind after the player.
  void SpawnMonster1() {}
  void SpawnMonster2() {}
};
