#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/modes.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_renderer.h"
#include "game/gameplay/game_manager.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember {
namespace {

/// The gameplay scene with its HUD in a hidden window of the given size. Skips without GL.
struct HudWindow {
  explicit HudWindow(test::TestWorld& t, glm::ivec2 size) : t(t) {
    std::string why;
    window = test::OpenHiddenWindow(size, why);
    if (!window) throw WindowError(why);
    test::PlayForestIn(t, *window);
  }
  ~HudWindow() { t->Get<Renderer>().SetWindow(nullptr); }
  test::TestWorld& t;
  std::unique_ptr<Window> window;
};

// The item pictures are drawn from the models once, then kept.
TEST(HudPictures, RecipePicturesAreDrawnFromTheModels) {
  test::TestWorld t;
  std::unique_ptr<HudWindow> view;
  try {
    view = std::make_unique<HudWindow>(t, glm::ivec2{640, 360});
  } catch (const WindowError& error) {
    GTEST_SKIP() << error.what();
  }
  GameManager& hub = *GameManager::Instance;
  ASSERT_EQ(hub.ItemsRenders.size(), 12u);
  for (size_t i = 0; i < hub.ItemsRenders.size(); ++i) {
    ASSERT_TRUE(hub.ItemsRenders[i]) << "recipe " << i;
    EXPECT_EQ(hub.ItemsRenders[i]->Width(), 256);
  }
}

// Pictures of the HUD to look at; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter=*SavesHud*, into EMBER_PICTURES or here.
TEST(HudPictures, DISABLED_SavesHud) {
  const std::filesystem::path folder = test::PicturesFolder();
  struct Size {
    const char* name;
    glm::ivec2 size;
  };
  for (const Size& s : {Size{"16x9", {1280, 720}}, Size{"4x3", {1024, 768}}, Size{"21x9", {1680, 720}}}) {
    test::TestWorld t;
    HudWindow view(t, s.size);
    GameManager& hub = *GameManager::Instance;
    // Everything the item bar can show at once, and a text in the panel.
    for (auto* b : {&hub.AxeToggleBtn, &hub.GunEquipButton, &hub.EquipLightBtn, &hub.EquipFishingRoadBtn,
                    &hub.LogToggleBtn, &hub.BagEquipBtn, &hub.FleshToggleBtn, &hub.PutInFireBtn, &hub.DropItemButton,
                    &hub.LightOnOffBtn, &hub.AxeChangeBtn, &hub.AttackButton, &hub.GunBulletsCounter})
      if (*b) (*b)->SetActive(true);
    hub.ShowObjectiveePanalWithTxt("Collect 1 wood and 2 iron to craft the good axe");
    t.Advance(2.5f, 0.05f);
    auto save = [&](const char* what) {
      t.Frames(1);
      const std::string path = (folder / (std::string("hud_") + what + "_" + s.name + ".png")).string();
      ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot(path));
    };
    save("play");
    hub.OpenCrafting();
    hub.UiUpdate(4);
    t.Advance(0.3f, 0.05f);
    save("crafting");
    hub.UiUpdate(6);
    t.Frames(1);
    save("crafting_refill");
    hub.CloseCrafting();
    hub.ShowRewardedAdFor("CraftingAd");  // no ads yet: the facade says so
    t.Frames(2);
    save("no_ad");
    hub.PauseClick();
    t.Frames(2);
    save("pause");
  }
}

}  // namespace
}  // namespace ember
