/*
 * Saves pictures of the crime-scene tools in the player's hands and of their buttons on the HUD.
 * The fixture builds the forest and a rig with the tools, and both tests work on that rig. The
 * first switches tool objects on and off directly, without the equip steps of the game, so a tool
 * has to be put away before the next one is shown. The second adds a hub and the HUD, then shows
 * the hidden parts with sample timer texts.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/crimescene/investigation_hud.h"
#include "content/crimescene/investigation_tools.h"
#include "content/forest/forest_world.h"
#include "content/forest/sky.h"
#include "content/player/player_rig.h"
#include "content/sound/catalogue.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember::crimescene {
namespace {

/// The player at the camp with the crime-scene tools, drawn into a hidden window. Skips without GL.
class ToolPictures : public test::PictureFixture {
 protected:
  void SetUp() override {
    PictureFixture::SetUp();
    // A skip in the base SetUp returns from that function alone, so without this check the scene
    // would be built with no window to draw into.
    if (IsSkipped()) return;
    t->Get<UiRenderer>();  // the screen effects are canvases
    RegisterSounds(t->resources);
    forest::BuildForestScene(t.world());
    const forest::Landmarks& l = forest::DefaultPlan().landmarks;
    rig = player::BuildPlayerRig(t.world(), l.campCenter + glm::vec3(2.5f, 0, -3.5f), 20);
    BuildInvestigationTools(t.world(), rig);
    t.Frames(3);
  }
  void Save(const char* name) {
    const std::filesystem::path path = test::PicturesFolder() / name;
    // A failed save ends this helper but not the test, which goes on to the next picture.
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot(path.string()));
    std::printf("%s\n", path.string().c_str());
  }

  player::PlayerRig rig;
};

// Run by hand with --gtest_also_run_disabled_tests --gtest_filter=*ToolPictures*.
TEST_F(ToolPictures, DISABLED_SavesEachTool) {
  playerData& hands = *rig.hands;
  forest::SetSkyTime(t.world(), forest::SkyTime::Afternoon);
  hands.Magnifier->SetActive(true);
  // The magnifier is built at scale zero and grows when equipped, so activating it is not enough
  // to make it visible.
  hands.Magnifier->transform.SetLocalScale(glm::vec3(1));
  t.Frames(2);
  Save("tool_magnifier.png");
  hands.MagnifineGlassEffect->SetActive(true);
  t.Frames(2);
  Save("tool_lens.png");
  hands.MagnifineGlassEffect->SetActive(false);
  hands.Magnifier->SetActive(false);
  hands.NightGoggle->SetActive(true);
  t.Frames(2);
  Save("tool_goggles.png");
  hands.NightGoggle->SetActive(false);
  forest::SetSkyTime(t.world(), forest::SkyTime::Night);
  t.Frames(2);
  Save("tool_night_plain.png");
  // Read after the sky is set to night, since this is the colour the effect must give back when it
  // is switched off.
  const Color before = t->Get<RenderSettings>().ambientColor;
  hands.NightVisionEffect->SetActive(true);
  t.Frames(2);
  Save("tool_night_vision.png");
  hands.NightVisionEffect->SetActive(false);
  EXPECT_EQ(t->Get<RenderSettings>().ambientColor, before);
  hands.Light->SetActive(true);
  t.Frames(2);
  Save("tool_flashlight_night.png");
}

TEST_F(ToolPictures, DISABLED_SavesTheToolButtons) {
  t->BeginBuild();
  GameManager& hub = t->CreateObject("GameManager").AddComponent<GameManager>();
  player::BuildPlayHud(t.world(), rig);
  player::BuildRigHud(t.world(), hub, rig);
  BuildInvestigationHud(t.world(), hub);
  t->EndBuild();
  t.Frames(3);
  hub.Changer->SetActive(true);
  hub.ScanBtn->SetActive(true);
  hub.FastScanTimer->SetActive(true);
  hub.ScanTimer->SetText("24");
  hub.NightVisionTimer->SetActive(true);
  hub.NVCounter->SetText("41");
  t.Frames(2);
  Save("tool_hud.png");
  // The pointer is static and would carry over into later tests, while this hub goes away with the
  // fixture's world.
  GameManager::Instance = nullptr;
}

}  // namespace
}  // namespace ember::crimescene
