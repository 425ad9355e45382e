#pragma once
#include <functional>

#include "content/forest/forest_scene.h"
#include "content/forest/forest_world.h"
#include "content/sound/catalogue.h"
#include "engine/prefs/prefs.h"
#include "support/test_world.h"

namespace ember::test {

/// The whole shipped gameplay scene for a returning player; `before` sets the
/// save it starts from. Three frames run, so every start-up is done.
inline void BuildGamePlay(TestWorld& t, const std::function<void(Prefs&)>& before = {}) {
  Prefs& prefs = t->Get<Prefs>();
  prefs.SetInt("FirstPlay", 1);
  if (before) before(prefs);
  RegisterSounds(t->resources);
  forest::RegisterForestTemplates(t.world());
  t->BeginBuild();
  forest::BuildGamePlayScene(t.world());
  t->EndBuild();
  t.Frames(3);
}

}  // namespace ember::test
