#pragma once
#include <functional>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/typing_effect.h"
#include "game/services/my_ads_functions.h"
#include "game/world/creature_spawning.h"
#include "support/test_world.h"

namespace ember::test {

/// A small "GamePlay" scene around the hub: the level controller, a spawner,
/// the typewriter, a few HUD objects, and (unless asked not to) the ads
/// facade. The store is in memory; `before` sets keys and fields before the
/// scene starts. "Loading" is an empty scene, so the exits have somewhere to go.
class HubScene {
 public:
  struct Options {
    bool facade = true;
    std::function<void(Prefs&)> prefs;
    std::function<void(GameManager&)> setup;  // runs before the first frame
  };
  explicit HubScene(TestWorld& t) : HubScene(t, Options{}) {}
  HubScene(TestWorld& t, Options options);

  GameManager& hub() { return *hub_; }
  Prefs& prefs() { return t_->Get<Prefs>(); }
  MyAdsFunctions* facade() { return MyAdsFunctions::instance.Get(); }
  Object& spawner() { return hub_->Spawner->Owner(); }
  /// What the objective label shows now.
  std::string Objective() const;
  /// The bag as "idx:stack" parts, last entry last.
  std::string Bag() const;

 private:
  TestWorld& t_;
  Ref<GameManager> hub_;
};

}  // namespace ember::test
