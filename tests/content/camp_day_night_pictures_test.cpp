#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/forest/camp_crafts.h"
#include "content/forest/day_night.h"
#include "content/forest/forest_world.h"
#include "content/forest/rewarded_stands.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/screen_capture.h"
#include "engine/ui/ui_renderer.h"
#include "game/services/my_ads_functions.h"
#include "support/picture_window.h"
#include "support/quiet_hub.h"
#include "support/test_world.h"

namespace ember::forest {
namespace {

/// The camp under the world clock, drawn into a hidden 1280x720 window, with
/// the fire set by hand to each level. Skips without GL.
class CampDayNight : public test::PictureFixture {
 protected:
  void SetUp() override {
    PictureFixture::SetUp();
    if (IsSkipped()) return;
    BuildForestScene(t.world());
    clock = &BuildWorldClock(t.world());
    t.Frames(2);
    camp = t->Find("ENV (Clone)/Camp");
  }
  /// The weapon stands, as the hub shows them, with two of three views watched.
  void ShowStands() {
    t->Get<UiRenderer>();  // the stands' signs are world canvases
    hub = std::make_unique<test::QuietHub>(t.world());
    GunStats row;
    row.RewardToWatch = 3;
    hub->hub->Gunstats = {GunStats{}, row};
    t->CreateObject("Ads").AddComponent<MyAdsFunctions>().AxeCount = 3;
    t->Get<Prefs>().SetInt("AxeAdCount2", 2);
    t.Frames(1);  // the facade is awake before the stands read it
    BuildRewardedStands(*camp, *hub->hub);
    camp->FindChild("RewardedWeapons")->SetActive(true);
  }
  /// Level 0 is a fire that is out; from 1 on the fire burns, the safe area
  /// has that level's size and the level's torches are lit.
  void SetFire(int level) {
    camp->FindChild("FirePit/Flames")->SetActive(level > 0);
    const float radius = level > 0 ? kSafeRadii[std::min(level, 4) - 1] : 0;
    camp->FindChild("SafeArea")->transform.SetLocalScale(glm::vec3(radius));
    for (int i = 2; i <= 4; ++i) camp->FindChild(fmt::format("Reveals/Level {}", i))->SetActive(level >= i);
  }
  void Hour(float hour) {
    clock->PauseDayCycle();
    clock->TimeOfDay = hour;
  }
  void View(const glm::vec3& eye, const glm::vec3& target) {
    Object* camera = t->FindWithTag("MainCamera");
    camera->transform.SetPosition(eye);
    camera->transform.LookAt(target);
    t.Advance(1.2f, 0.1f);
  }

  Melvar::LightingManager* clock = nullptr;
  Object* camp = nullptr;
  std::unique_ptr<test::QuietHub> hub;
};

// The clock's light is what the player sees: bright by day, dark at night,
// and at night the lit fire makes the camp brighter than the woods.
TEST_F(CampDayNight, NightIsDarkButTheFireLightsTheCamp) {
  const glm::vec3 eye(6, 3.2f, -9), target(0, 0.5f, 0);
  auto brightness = [&] {
    const auto pixels = ReadScreen(t->Get<Renderer>().ScreenSize());
    double sum = 0;
    for (const auto& p : pixels) sum += (p.r + p.g + p.b) / 3.0;
    return sum / pixels.size();
  };
  Hour(14);
  SetFire(1);
  View(eye, target);
  const double day = brightness();
  Hour(1);
  SetFire(0);
  View(eye, target);
  const double darkNight = brightness();
  SetFire(2);
  View(eye, target);
  const double litNight = brightness();
  std::printf("day %.1f, night %.1f, night by the fire %.1f\n", day, darkNight, litNight);
  EXPECT_GT(day, 2.5 * darkNight);
  EXPECT_GT(litNight, darkNight * 1.15);
  EXPECT_GT(darkNight, 8) << "night must stay readable";
}

// Pictures to look at; run by hand with --gtest_also_run_disabled_tests
// --gtest_filter=*CampDayNight.DISABLED*, into EMBER_PICTURES or here.
TEST_F(CampDayNight, DISABLED_SavesDayDuskAndNightAtEachFireLevel) {
  const std::filesystem::path folder = test::PicturesFolder();
  struct Shot {
    const char* name;
    float hour;
    int fire;
    glm::vec3 eye, target;
    bool crafted = false;  // bed, traps, spike fence and the night lamp
  };
  const glm::vec3 over(6, 3.2f, -9), low(3, 1.8f, -4.5f), wide(14, 7, -17), pit(0, 0.5f, 0);
  const Shot shots[] = {
      {"day_fire1", 14, 1, over, pit},
      {"day_fire3", 14, 3, wide, pit},
      {"dusk_fire1", 17.6f, 1, over, pit},
      {"dusk_fire2", 18.2f, 2, wide, pit},
      {"night_out", 1, 0, over, pit},
      {"night_fire1", 1, 1, over, pit},
      {"night_fire2", 1, 2, low, {-2, 0.6f, 2}},
      {"night_fire3", 1, 3, wide, pit},
      {"night_fire4", 1, 4, wide, pit},
      {"night_woods", 1, 2, {2, 1.7f, -3}, {0, 2, -40}},
      {"dawn_fire2", 6.4f, 2, over, pit},
      {"day_locked", 14, 1, {3.5f, 2.2f, -6.5f}, {5.2f, 0.8f, -3.6f}},
      {"day_crafted", 14, 2, wide, pit, true},
      {"night_crafted", 1, 2, {-1, 2.4f, -5}, {-5, 0.5f, 3}, true},
      {"day_stands", 14, 1, {1.5f, 2.0f, -1.0f}, {-4.4f, 1.4f, -5.2f}},
      {"night_stands", 1, 2, {1.5f, 2.0f, -1.0f}, {-4.4f, 1.4f, -5.2f}},
  };
  ShowStands();
  camp->FindChild("CraftingTable/CraftingLock")->SetActive(true);
  for (const Shot& s : shots) {
    Hour(s.hour);
    SetFire(s.fire);
    for (const char* piece : {"CraftedBed", "Traps", "SpikeFence", "NightLight"})
      camp->FindChild(piece)->SetActive(s.crafted);
    View(s.eye, s.target);
    const std::string path = (folder / (std::string("camp_") + s.name + ".png")).string();
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot(path));
  }
}

}  // namespace
}  // namespace ember::forest
