#pragma once
#include <functional>

#include "content/forest/forest_scene.h"
#include "content/forest/forest_world.h"
#include "content/sound/catalogue.h"
#include "engine/prefs/prefs.h"
#include "support/test_world.h"

namespace ember::test {

/// The whole gameplay scene of the forest, built headless as the game builds
/// it, three frames on, so every start-up is done. Keys set in the store
/// before the call hold.
inline void BuildCampScene(TestWorld& t) {
  RegisterSounds(t->resources);
  forest::RegisterForestTemplates(t.world());
  t->BeginBuild();
  forest::BuildGamePlayScene(t.world());
  t->EndBuild();
  t.Frames(3);
}

/// The same for a returning player; `before` sets the save it starts from.
inline void BuildGamePlay(TestWorld& t, const std::function<void(Prefs&)>& before = {}) {
  Prefs& prefs = t->Get<Prefs>();
  prefs.SetInt("FirstPlay", 1);
  if (before) before(prefs);
  BuildCampScene(t);
}

}  // namespace ember::test
