// Fifty rounds of menu, game and menu again, as a player who keeps coming back:
// at the menu after each round the objects, the bodies in the simulation, the
// sound sources and the memory the process holds must stay level.
#include <fmt/format.h>
#include <malloc.h>

#include <unistd.h>
#include <fstream>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics_world.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

constexpr int kRounds = 50;
constexpr int kSettled = 5;               // caches and pools are full by then
constexpr double kHeapSlackMiB = 2;       // what is made once, on first need (a sound, a look)
constexpr double kResidentSlackMiB = 12;  // the allocator and the drivers keep what they like
constexpr float kPlaySeconds = 3;
// Under the address sanitizer freed blocks wait in its quarantine and the heap
// is its own, so neither figure says what the game keeps; its leak check at
// exit covers what is never freed, and the counts below still hold.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif

/// What the process holds, in MiB.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What the game's own allocations hold, in MiB.
double HeapMiB() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

struct Tally {
  size_t objects = 0;
  int bodies = 0;
  size_t sources = 0;
  double heap = 0, memory = 0;

  static Tally Of(World& world) {
    return {world.ObjectCount(), world.Get<PhysicsWorld>().BodyCount(),
            world.FindObjectsOfType<AudioSource>(true).size(), HeapMiB(), ResidentMiB()};
  }
  std::string Describe() const {
    return fmt::format("{} objects, {} bodies, {} sound sources, {:.1f} MiB allocated, {:.1f} MiB resident", objects,
                       bodies, sources, heap, memory);
  }
};

Routine Rounds(Driver& d) {
  World& world = d.GetWorld();
  d.StartRoutine(DismissAds(d));
  bool ok = false;
  Tally settled;
  for (int round = 1; round <= kRounds; ++round) {
    co_await d.StartRoutine(IntoTheGame(d, &ok, round == 1 ? "menu" : nullptr, false));
    if (!ok) {
      d.Fail(fmt::format("round {}: could not get into the game", round));
      co_return;
    }
    co_await Seconds(kPlaySeconds);
    if (round == 1) d.Shot("in-the-forest");
    co_await d.StartRoutine(ReachMenu(d, 60, &ok));
    if (!ok) co_return;
    co_await RealSeconds(1);
    const Tally now = Tally::Of(world);
    if (round == kSettled) {
      settled = now;
      d.Say(fmt::format("after round {}: {}", round, now.Describe()));
    }
    if (round <= kSettled) continue;
    if (now.objects != settled.objects || now.bodies != settled.bodies || now.sources != settled.sources) {
      d.Fail(fmt::format("round {} left {}; round {} left {}", round, now.Describe(), kSettled, settled.Describe()));
      co_return;
    }
    if (round == kRounds) {
      d.Say(fmt::format("after round {}: {}", round, now.Describe()));
      if (kMemoryMeasured &&
          (now.heap - settled.heap > kHeapSlackMiB || now.memory - settled.memory > kResidentSlackMiB))
        d.Fail(fmt::format("memory grew over {} rounds: {:.1f} MiB allocated, {:.1f} MiB resident", kRounds - kSettled,
                           now.heap - settled.heap, now.memory - settled.memory));
      else
        d.Succeed();
    }
  }
}

const RegisterScript kRoundsScript([] {
  Script s{"rounds", "forest", "went from the menu into the forest and back fifty times with nothing piling up", 3000,
           Rounds};
  s.save = {{"FirstPlay", 1}, {"CraftingTableTutorial", 1}};
  return s;
}());

}  // namespace
}  // namespace emberwood::autoplay
