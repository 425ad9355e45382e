#include <gtest/gtest.h>

#include "content/modes.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/car_player.h"
#include "kits/vehicle/vehicle_controller.h"
#include "support/test_world.h"

namespace ember {
namespace {

// The car the player drives knocks when it hits something, in every mode
// that has one, with the hub's three collision clips.
TEST(LevelCars, TheDrivenCarOfEveryModeKnocks) {
  struct Case {
    const char* mode;
    int level;
  };
  for (const Case& c : {Case{"checkpoint", 3}, Case{"crime-scene", 0}, Case{"garage", 0}}) {
    SCOPED_TRACE(c.mode);
    test::TestWorld t;
    t->Get<Prefs>().SetInt("CurrentLevel", c.level);
    ASSERT_TRUE(content::InstallMode(t.world(), c.mode));
    t->LoadSceneNow(t->scenes.IndexOf("GamePlay"));
    t.Frames(3, 0.05f);
    GameManager& hub = *GameManager::Instance;
    ASSERT_TRUE(hub.PlayerCar);
    const auto* sound = hub.PlayerCar->GetComponent<CarCollisionSound>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->car.Get(), hub.PlayerCar.Get());
    EXPECT_EQ(hub.CarCollisionSOund.size(), 3u);
  }
}

}  // namespace
}  // namespace ember
