#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/forest/forest_world.h"
#include "content/forest/sky.h"
#include "content/player/player_rig.h"
#include "content/sound/catalogue.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "game/gameplay/player_data.h"
#include "support/test_world.h"

namespace ember::player {
namespace {

/// The player at the camp with one item in hand, drawn into a hidden window. Skips without GL.
class HandPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      WindowOptions options;
      options.hidden = true;
      options.vsync = false;
      window = std::make_unique<Window>(options);
    } catch (const WindowError& error) {
      GTEST_SKIP() << error.what();
    }
    t->Get<Renderer>().SetWindow(window.get());
    RegisterSounds(t->resources);
    forest::BuildForestScene(t.world());
    const forest::Landmarks& l = forest::DefaultPlan().landmarks;
    rig = BuildPlayerRig(t.world(), l.campCenter + glm::vec3(2.5f, 0, -3.5f), 20);
    t.Frames(3);
  }
  void TearDown() override {
    if (window) t->Get<Renderer>().SetWindow(nullptr);
  }
  /// Shows one item and lets its raise play out.
  void Hold(Object& item) {
    for (const Ref<Object>& o : rig.hands->AllItemsInHands) o->SetActive(false);
    item.SetActive(true);
    t.Advance(1.2f, 0.05f);
  }

  std::unique_ptr<Window> window;
  test::TestWorld t;
  PlayerRig rig;
};

// Pictures of everything the player holds; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter=*HandPictures*, into EMBER_PICTURES or here.
TEST_F(HandPictures, DISABLED_SavesEachItemInHand) {
  const char* dir = std::getenv("EMBER_PICTURES");
  const std::filesystem::path folder = dir ? dir : ".";
  forest::SetSkyTime(t.world(), forest::SkyTime::Afternoon);
  for (const Ref<Object>& item : rig.hands->AllItemsInHands) {
    Hold(*item);
    const std::string path = (folder / ("hand_" + item->Name() + ".png")).string();
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot(path));
    std::printf("%s\n", path.c_str());
  }
}

}  // namespace
}  // namespace ember::player
