/*
 * Builds a player rig with the investigation tools in a small test world, checks that the tool
 * objects exist but start inactive, then switches the night vision effect on and off to see the
 * world's render settings change and return.
 */
#include <gtest/gtest.h>

#include "content/crimescene/investigation_tools.h"
#include "content/player/player_rig.h"
#include "content/sound/catalogue.h"
#include "engine/render/render_settings.h"
#include "game/gameplay/player_data.h"
#include "support/test_world.h"

namespace ember::crimescene {
namespace {

TEST(InvestigationTools, TheToolsStartPutAwayAndTheNightSightGivesTheLookBack) {
  test::TestWorld t;
  RegisterSounds(t->resources);
  t->BeginBuild();
  const player::PlayerRig rig = player::BuildPlayerRig(t.world(), {0, 0, 0}, 0);
  BuildInvestigationTools(t.world(), rig);
  t->EndBuild();
  t.Frames(2);
  playerData& hands = *rig.hands;
  for (const Ref<Object>* tool :
       {&hands.Magnifier, &hands.NightGoggle, &hands.Light, &hands.NightVisionEffect, &hands.MagnifineGlassEffect}) {
    ASSERT_TRUE(*tool);
    EXPECT_FALSE((*tool)->ActiveSelf()) << (*tool)->Name();
  }
  EXPECT_EQ(hands.Magnifier->Parent(), &*hands.MagnifierPos);
  EXPECT_EQ(hands.Magnifier->transform.LocalScale(), glm::vec3(0));  // it grows as it is equipped

  RenderSettings& look = t->Get<RenderSettings>();
  // These are copies, taken before the effect starts; `look` refers to the live settings and
  // changes with them.
  const Color ambient = look.ambientColor, fog = look.fogColor;
  hands.NightVisionEffect->SetActive(true);
  EXPECT_GT(look.ambientColor.g, ambient.g);
  hands.NightVisionEffect->SetActive(false);
  // The comparison is exact, so the effect has to put back the stored colours, not undo its change
  // by arithmetic that may round.
  EXPECT_EQ(look.ambientColor, ambient);
  EXPECT_EQ(look.fogColor, fog);
}

}  // namespace
}  // namespace ember::crimescene
