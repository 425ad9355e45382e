#pragma once
#include "content/forest/forest_scene.h"
#include "content/forest/forest_world.h"
#include "content/sound/catalogue.h"
#include "support/test_world.h"

namespace ember::test {

/// The whole gameplay scene of the forest, built headless as the game builds
/// it, a few frames on. Keys set in the store before the call hold.
inline void BuildCampScene(TestWorld& t) {
  RegisterSounds(t->resources);
  forest::RegisterForestTemplates(t.world());
  t->BeginBuild();
  forest::BuildGamePlayScene(t.world());
  t->EndBuild();
  t.Frames(3);
}

}  // namespace ember::test
