#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

/// The forest's one spawner. Around its own position it keeps rabbits, wolves
/// and metal scraps topped up, removes what died, was picked up or fell too far
/// behind, and places and removes the night monsters on request. Its loops live
/// as long as its object is active.
class CreatureSpawning : public ember::Component {
 public:
  // Templates by name; an entry of the list is of a kind when its name contains one.
  std::string Monster1, Monster2;  // empty until the night monsters are registered
  std::vector<std::string> Rabbits, Wolves, MetalScraps;

  int MaxRabbits = 5;
  int MaxWolves = 3;
  int MaxMonster1 = 2;
  int MaxMonster2 = 2;
  int MaxMatelscraps = 0;
  float minDistance = 5;    // metres: the inner radius of the spawn ring
  float maxDistance = 20;   // metres: the outer radius and the cull distance
  float spawnInterval = 2;  // seconds between the steps of each loop
  /// Night monsters are placed 10 m further out than the ring and come to the
  /// player themselves, so they are culled only beyond this, in metres.
  float monsterCullDistance = 40;

  // The counts of the last recount, for inspection.
  int CurrentRabbits = 0, CurrentWolves = 0, CurrentMonster1 = 0, CurrentMonster2 = 0, CurrentMetalScraps = 0;
  /// Everything this spawner made, in creation order.
  std::vector<ember::Ref<ember::Object>> spawnedCreatures;

  void Update() override;

  /// Starts the rabbit and wolf loops, each capped at the cap of this moment.
  void SpawnNormalCreatures();
  /// Places one night monster of that kind when it is unlocked and below its cap.
  void SpawnMonster1();
  void SpawnMonster2();
  /// Destroy every living night monster of the first and of the second kind.
  void RemoveAllMonster1();
  void RemoveAllMonster2();
  /// Destroys an object of the list; for scene bindings.
  void RemoveCreature(ember::Object& creature);

  bool IsRabbit(const ember::Object& o) const { return NameHasAny(o, Rabbits); }
  bool IsWolf(const ember::Object& o) const { return NameHasAny(o, Wolves); }
  bool IsMetalScrap(const ember::Object& o) const { return NameHasAny(o, MetalScraps); }
  bool IsMonster1(const ember::Object& o) const { return NameHas(o, Monster1); }
  bool IsMonster2(const ember::Object& o) const { return NameHas(o, Monster2); }

  /// A mesh point 5 to 20 m from the spawner (by default), or the spawner's own position.
  glm::vec3 GetRandomPointOnNavMesh();
  /// The same, 10 m further out.
  glm::vec3 GetRandomPointOnNavMeshForMonster();

 private:
  using Kind = bool (CreatureSpawning::*)(const ember::Object&) const;

  void CleanupOutOfRange();
  void UpdateCurrentCounts();
  void SpawnMetalScraps();
  void TryMaintainRabbits(int cap) { TryMaintain(Rabbits, &CreatureSpawning::IsRabbit, cap); }
  void TryMaintainWolves(int cap) { TryMaintain(Wolves, &CreatureSpawning::IsWolf, cap); }
  void TryMaintainMetalScraps(int cap) { TryMaintain(MetalScraps, &CreatureSpawning::IsMetalScrap, cap); }
  void TryMaintain(const std::vector<std::string>& templates, Kind kind, int cap);
  void SpawnMonster(const std::string& monster, Kind kind, int cap, const char* unlockKey);
  void RemoveAll(const std::string& monster, Kind kind);
  static constexpr size_t kKindCount = 5;  // rabbits, wolves, scraps and the two monsters, in this order
  /// The bit of a kind in what KindsOf gives.
  static uint8_t KindBit(Kind kind);
  int Count(Kind kind);
  void SyncKinds();
  /// The kinds an object's name makes it, one bit per kind.
  uint8_t KindsOf(const ember::Object& o) const;
  ember::Object& Spawn(const std::string& templateName, const glm::vec3& at);
  glm::vec3 RandomPoint(float nearest, float farthest);
  bool IsMonster(const ember::Object& o) const { return IsMonster1(o) || IsMonster2(o); }
  static bool NameHas(const ember::Object& o, const std::string& part) {
    return !part.empty() && o.Name().find(part) != std::string::npos;
  }
  static bool NameHasAny(const ember::Object& o, const std::vector<std::string>& parts) {
    for (const std::string& part : parts)
      if (NameHas(o, part)) return true;
    return false;
  }

  ember::Routine SpawnLoopRabbits(int cap);
  ember::Routine SpawnLoopWolves(int cap);
  ember::Routine SpawnLoopMetalScraps();

  ember::RoutineId scrapLoop_;
  /// The kinds of each entry of `spawnedCreatures`, worked out from its name
  /// once when it spawns rather than at every count.
  std::vector<uint8_t> kinds_;
};
