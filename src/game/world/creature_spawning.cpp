/*
 * Keeps a list of spawned objects and, beside it, a list of kind bits at the same indices. Update
 * culls what is gone or too far and recounts, while routines add at most one object of a kind per
 * spawnInterval. Spawn appends to both lists, and each removal erases the same index from both.
 * SyncKinds rebuilds the bits when the lengths differ, so it runs before the bits are read.
 */
#include "game/world/creature_spawning.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/navigation/navigation.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/store.h"
#include "game/world/random_points.h"

using namespace ember;

namespace {

constexpr int kPointTries = 30;
constexpr float kMeshReach = 2;           // metres from a candidate to the mesh
constexpr float kMonsterRingOffset = 10;  // metres further out than the animals' ring

bool InTutorial() { return GameManager::Instance && GameManager::Instance->IsTutorial; }

}  // namespace

void CreatureSpawning::Update() {
  if (!InTutorial()) {
    CleanupOutOfRange();
    UpdateCurrentCounts();
  }
  SpawnMetalScraps();
}

void CreatureSpawning::SpawnNormalCreatures() {
  // The cap is passed by value, so a later change of MaxRabbits reaches the cleanup's refill but
  // not this loop.
  if (!Rabbits.empty()) StartRoutine(SpawnLoopRabbits(MaxRabbits));
  if (!Wolves.empty()) StartRoutine(SpawnLoopWolves(MaxWolves));
}

void CreatureSpawning::SpawnMetalScraps() {
  if (MetalScraps.empty()) return;
  // Update calls this each frame, so a running loop is left alone and a stopped one is started
  // again.
  if (scrapLoop_ && GetWorld().RoutineRunning(scrapLoop_)) return;
  scrapLoop_ = StartRoutine(SpawnLoopMetalScraps());
}

void CreatureSpawning::CleanupOutOfRange() {
  SyncKinds();
  const glm::vec3 centre = GetTransform().Position();
  // Backwards, so that what the refill appends is not visited in this walk.
  for (size_t i = spawnedCreatures.size(); i-- > 0;) {
    Object* o = spawnedCreatures[i].Get();
    if (o) {
      // By default monsters are placed 15 to 30 m out, so the animals' limit of 20 m would cull
      // many of them at once.
      const float reach = IsMonster(*o) ? monsterCullDistance : maxDistance;
      if (glm::distance(o->transform.Position(), centre) <= reach) continue;
      GetWorld().Destroy(*o);
    }
    // Both lists lose the entry before the refill, because Count relies on matching indices. Each
    // dropped entry allows one new object of each kind below its cap, whatever kind it was.
    spawnedCreatures.erase(spawnedCreatures.begin() + static_cast<std::ptrdiff_t>(i));
    kinds_.erase(kinds_.begin() + static_cast<std::ptrdiff_t>(i));
    if (!InTutorial()) {
      TryMaintainRabbits(MaxRabbits);
      TryMaintainWolves(MaxWolves);
    }
    TryMaintainMetalScraps(MaxMatelscraps);
  }
}

// Position k here must match bit k in KindsOf and counts[k] in UpdateCurrentCounts. IsMetalScrap
// stands at index 2, so its bit is 4.
uint8_t CreatureSpawning::KindBit(Kind kind) {
  const Kind kinds[kKindCount] = {&CreatureSpawning::IsRabbit, &CreatureSpawning::IsWolf,
                                  &CreatureSpawning::IsMetalScrap, &CreatureSpawning::IsMonster1,
                                  &CreatureSpawning::IsMonster2};
  for (size_t k = 0; k < kKindCount; ++k)
    if (kinds[k] == kind) return static_cast<uint8_t>(1u << k);
  return 0;
}

uint8_t CreatureSpawning::KindsOf(const Object& o) const {
  return static_cast<uint8_t>(IsRabbit(o) | IsWolf(o) << 1 | IsMetalScrap(o) << 2 | IsMonster1(o) << 3 |
                              IsMonster2(o) << 4);
}

void CreatureSpawning::SyncKinds() {
  // Entries put on the list from outside have no kinds yet: name them all again.
  if (kinds_.size() == spawnedCreatures.size()) return;
  kinds_.clear();
  for (const Ref<Object>& entry : spawnedCreatures) {
    const Object* o = entry.Get();
    kinds_.push_back(o ? KindsOf(*o) : 0);
  }
}

int CreatureSpawning::Count(Kind kind) {
  SyncKinds();
  const uint8_t bit = KindBit(kind);
  int n = 0;
  // An object destroyed elsewhere stays listed until the cleanup, so the reference is tested as
  // well as the bit.
  for (size_t i = 0; i < spawnedCreatures.size(); ++i)
    if ((kinds_[i] & bit) && spawnedCreatures[i].Get()) ++n;
  return n;
}

void CreatureSpawning::UpdateCurrentCounts() {
  SyncKinds();
  // One pass fills all five totals, and a name that matches several kinds counts in each: bits 6,
  // binary 00110, add one wolf and one scrap.
  int counts[kKindCount] = {};
  for (size_t i = 0; i < spawnedCreatures.size(); ++i)
    if (kinds_[i] && spawnedCreatures[i].Get())
      for (size_t k = 0; k < kKindCount; ++k) counts[k] += kinds_[i] >> k & 1u;
  CurrentRabbits = Rabbits.empty() ? 0 : counts[0];
  CurrentWolves = Wolves.empty() ? 0 : counts[1];
  CurrentMetalScraps = MetalScraps.empty() ? 0 : counts[2];
  CurrentMonster1 = Monster1.empty() ? 0 : counts[3];
  CurrentMonster2 = Monster2.empty() ? 0 : counts[4];
}

Object& CreatureSpawning::Spawn(const std::string& templateName, const glm::vec3& at) {
  Object& o = GetWorld().Instantiate(templateName);
  o.transform.SetPosition(at);
  // The lengths must match before the append, otherwise the new bits would land at another index.
  SyncKinds();
  spawnedCreatures.emplace_back(o);
  kinds_.push_back(KindsOf(o));
  return o;
}

// Adds at most one object per call, so a shortfall of three takes at least three calls. An empty
// template name uses up the call.
void CreatureSpawning::TryMaintain(const std::vector<std::string>& templates, Kind kind, int cap) {
  if (templates.empty() || Count(kind) >= cap) return;
  const glm::vec3 at = GetRandomPointOnNavMesh();
  const std::string& pick =
      templates[static_cast<size_t>(GetWorld().random.Range(0, static_cast<int>(templates.size())))];
  if (!pick.empty()) Spawn(pick, at);
}

// Tries up to 30 candidates level with the spawner and returns the first mesh point found within 2
// m of one, so a result can lie slightly outside the ring. Without a Navigation system every try
// fails and the spawner's position is returned.
glm::vec3 CreatureSpawning::RandomPoint(float nearest, float farthest) {
  const glm::vec3 centre = GetTransform().Position();
  const Navigation* nav = GetWorld().FindSystem<Navigation>();
  Random& random = GetWorld().random;
  for (int attempt = 0; attempt < kPointTries; ++attempt) {
    const glm::vec2 circle = InsideUnitCircle(random);
    // A draw almost at the centre has no usable direction; zero makes the candidate the spawner's
    // own position.
    const glm::vec2 direction = glm::length(circle) > 0.00001f ? glm::normalize(circle) : glm::vec2(0);
    const float distance = random.Range(nearest, farthest);
    const glm::vec3 candidate = centre + glm::vec3(direction.x * distance, 0, direction.y * distance);
    if (nav)
      if (auto point = nav->SamplePosition(candidate, kMeshReach)) return *point;
  }
  Log::Warning("Failed to find valid NavMesh point, fallback to spawner pos");
  return centre;
}

glm::vec3 CreatureSpawning::GetRandomPointOnNavMesh() { return RandomPoint(minDistance, maxDistance); }

glm::vec3 CreatureSpawning::GetRandomPointOnNavMeshForMonster() {
  return RandomPoint(minDistance + kMonsterRingOffset, maxDistance + kMonsterRingOffset);
}

void CreatureSpawning::SpawnMonster(const std::string& monster, Kind kind, int cap, const char* unlockKey) {
  if (monster.empty() || Store(*this).GetInt(unlockKey) != 1) return;
  if (Count(kind) < cap) Spawn(monster, GetRandomPointOnNavMeshForMonster());
}

void CreatureSpawning::SpawnMonster1() {
  SpawnMonster(Monster1, &CreatureSpawning::IsMonster1, MaxMonster1, "Monster1");
}
void CreatureSpawning::SpawnMonster2() {
  SpawnMonster(Monster2, &CreatureSpawning::IsMonster2, MaxMonster2, "Monster2");
}

void CreatureSpawning::RemoveAll(const std::string& monster, Kind kind) {
  SyncKinds();
  // Walking backwards, an erase shifts only entries already visited. An empty name matches
  // nothing, so the walk is skipped, but the counts are still refreshed.
  if (!monster.empty())
    for (size_t i = spawnedCreatures.size(); i-- > 0;) {
      Object* o = spawnedCreatures[i].Get();
      if (!o || !(this->*kind)(*o)) continue;  // the gone are left for the cleanup
      GetWorld().Destroy(*o);
      spawnedCreatures.erase(spawnedCreatures.begin() + static_cast<std::ptrdiff_t>(i));
      kinds_.erase(kinds_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  UpdateCurrentCounts();
}

void CreatureSpawning::RemoveAllMonster1() { RemoveAll(Monster1, &CreatureSpawning::IsMonster1); }
void CreatureSpawning::RemoveAllMonster2() { RemoveAll(Monster2, &CreatureSpawning::IsMonster2); }

void CreatureSpawning::RemoveCreature(Object& creature) {
  SyncKinds();
  for (auto it = spawnedCreatures.begin(); it != spawnedCreatures.end(); ++it)
    if (it->Get() == &creature) {
      // The index comes from the iterator, which the next erase invalidates, so kinds_ goes first.
      kinds_.erase(kinds_.begin() + (it - spawnedCreatures.begin()));
      spawnedCreatures.erase(it);
      GetWorld().Destroy(creature);
      break;
    }
  UpdateCurrentCounts();
}

Routine CreatureSpawning::SpawnLoopRabbits(int cap) {
  for (;;) {
    co_await Seconds(spawnInterval);
    TryMaintainRabbits(cap);
  }
}

Routine CreatureSpawning::SpawnLoopWolves(int cap) {
  for (;;) {
    co_await Seconds(spawnInterval);
    TryMaintainWolves(cap);
  }
}

Routine CreatureSpawning::SpawnLoopMetalScraps() {
  for (;;) {
    co_await Seconds(spawnInterval);
    // The cap is read at every step, so this loop follows a changed MaxMatelscraps.
    TryMaintainMetalScraps(MaxMatelscraps);
  }
}
