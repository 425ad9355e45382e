#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/modes.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/world/lighting_manager.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember {
namespace {

// Pictures of the day and night pieces in the whole camp: the day banner, the
// lanterns at night, the monster warning, the sleep's fade and the by-day
// message. Run by hand with --gtest_also_run_disabled_tests
// --gtest_filter=*DayEventPictures*, into EMBER_PICTURES or here.
TEST(DayEventPictures, DISABLED_SavesBannerNightAndSleep) {
  const std::filesystem::path folder = test::PicturesFolder();
  test::TestWorld t;
  std::string why;
  std::unique_ptr<Window> window = test::OpenHiddenWindow({1280, 720}, why);
  if (!window) GTEST_SKIP() << why;
  test::PlayForestIn(t, *window, [](Prefs& prefs) { prefs.SetInt("Bed", 1); });
  GameManager& hub = *GameManager::Instance;
  Melvar::LightingManager& clock = *hub.DaySystem;
  auto save = [&](const char* what) {
    t.Frames(1);
    const std::string path = (folder / (std::string("day_events_") + what + ".png")).string();
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot(path));
  };
  auto hour = [&](float h) {
    clock.PauseDayCycle();
    clock.TimeOfDay = h;
  };
  hour(8);
  hub.DayCame();
  t.Advance(0.6f, 0.05f);
  save("banner");
  hour(22);
  hub.NightEnters();
  t.Advance(1, 0.05f);
  save("night_camp");
  hub.MonsterError->SetActive(true);
  t.Advance(0.5f, 0.05f);
  save("monster_warning");
  hub.MonsterError->SetActive(false);
  hub.Sleep();
  t.Advance(1.5f, 0.05f);
  save("sleeping");
  hub.FadeScreen->SetActive(false);  // what the sleeping camera sees under the fade
  t.Frames(2);
  save("sleeping_view");
  hub.FadeScreen->SetActive(true);
  t.Advance(20, 0.1f);
  save("after_sleep");
  hub.Sleep();
  t.Advance(0.5f, 0.05f);
  save("sleep_by_day");
  t->Get<Renderer>().SetWindow(nullptr);
}

}  // namespace
}  // namespace ember
