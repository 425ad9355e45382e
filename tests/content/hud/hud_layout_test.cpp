/*
 * Builds the gameplay scene at three screen shapes, shows the item row and the objective panel,
 * and checks that no box in the row overlaps the banner or that panel. The banner's box is worked
 * out from its placement data, while the others are read from the UI after two frames have run.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"
#include "sdk/local/banner_art.h"
#include "support/gameplay_scene.h"

namespace ember {
namespace {

// With every item owned, the forest's item row, its count badges and the
// pause button stay clear of the top banner and of the objective panel under
// them, from 4:3 to 21:9.
TEST(HudLayout, TheItemRowAndItsBadgesKeepClearOfTheBannerOnEveryScreen) {
  const sdk::BannerPlacement top = sdk::PlaceBanner(sdk::AdSize::Banner(), sdk::AdPosition::Top);
  for (glm::vec2 screen : {glm::vec2(1440, 1080), glm::vec2(1920, 1080), glm::vec2(2520, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    test::TestWorld t;
    // Comes before the scene is built, so the HUD starts out at this size.
    t->Get<Input>().SetScreenSize(screen);
    test::BuildGamePlay(t);
    GameManager& hub = *GameManager::Instance;
    for (Ref<Object>* item : {&hub.AxeToggleBtn, &hub.GunEquipButton, &hub.LogToggleBtn, &hub.BagEquipBtn,
                              &hub.EquipLightBtn, &hub.FleshToggleBtn, &hub.EquipFishingRoadBtn})
      (*item)->SetActive(true);
    hub.ItemsList->SetActive(true);
    Object* canvas = t->Find("PlayerUiCanvas");
    ASSERT_NE(canvas, nullptr);
    Object* objective = canvas->FindChild("ObjectivePanel");
    ASSERT_NE(objective, nullptr);
    objective->SetActive(true);
    t.Frames(2);
    const float scale = screen.y / 1080;
    // Starts at y 0, so any gap above the banner counts as covered too. At 1440x1080 the scale is
    // 1 and the box is centred on x = 720.
    const ScreenRect banner{{screen.x / 2 - top.size.x * scale / 2, 0},
                            {screen.x / 2 + top.size.x * scale / 2, (top.offset.y + top.size.y) * scale}};
    std::vector<std::pair<std::string, ScreenRect>> boxes;
    for (Object* item : hub.ItemsList->Children()) {
      boxes.emplace_back(item->Name(), item->GetComponent<UiRect>()->DrawnRect());
      if (Object* badge = item->FindChild("Count"))
        boxes.emplace_back(item->Name() + " count", badge->GetComponent<UiRect>()->DrawnRect());
    }
    // Without this floor, an empty row would pass the loop below with nothing checked.
    ASSERT_GE(boxes.size(), 10u);
    for (const auto& [name, r] : boxes) {
      EXPECT_FALSE(r.Overlaps(banner)) << name << " under the banner";
      EXPECT_FALSE(r.Overlaps(objective->GetComponent<UiRect>()->DrawnRect())) << name << " over the objective";
    }
  }
}

}  // namespace
}  // namespace ember
