#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace emberwood::autoplay {

class Driver;

/// One automated play-through. It reads any state it likes to decide, but acts
/// only by touches on the screen, through the driver's fingers.
struct Script {
  std::string name;
  std::string mode = "forest";
  std::string goal;       // one line: what reaching the end means
  float timeLimit = 600;  // game seconds before it counts as failed
  std::function<ember::Routine(Driver&)> play;
  std::string startScene;  // empty: the first scene of the build list, as a player starts
  /// The device's circumstances: a services.json put in the data folder before
  /// the game starts (no network, no fill, ...); empty: none.
  std::string servicesJson;
  /// Later launches of the game over the same data folder, each played once the
  /// one before reached its goal; `deleteSave` first removes the preference file,
  /// as a player who wiped the game's data would.
  struct Relaunch {
    bool deleteSave = false;
    std::function<ember::Routine(Driver&)> play;
    std::optional<std::string> servicesJson;  // the device changed meanwhile; "" takes the file away
    /// Whole-number keys written over the save before this launch, as play some days on would have.
    std::vector<std::pair<std::string, int>> save;
  };
  std::vector<Relaunch> relaunches;
  /// The save it starts from: whole-number keys in the store before the game starts.
  std::vector<std::pair<std::string, int>> save;
  bool anyMode = false;  // plays whichever mode --mode names
  /// Sets up the data folder before the first launch (a save or a services file chosen by the seed).
  std::function<void(const std::string& dataDir, const std::string& mode, uint64_t seed)> prepare;
};

/// Scripts register themselves at start-up.
std::vector<Script>& Scripts();
struct RegisterScript {
  explicit RegisterScript(Script script) { Scripts().push_back(std::move(script)); }
};
const Script* FindScript(const std::string& name);

}  // namespace emberwood::autoplay
