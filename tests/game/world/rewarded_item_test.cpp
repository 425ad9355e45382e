#include "game/world/rewarded_item.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "game/services/my_ads_functions.h"
#include "support/quiet_hub.h"
#include "support/test_world.h"

namespace {

using ember::Object;

/// A stand with its bar, counter and prompt, a trigger box round it, and a
/// player who can step in and out. Guns have their table; axes ask the facade.
struct StandFixture : ::testing::Test {
  ember::test::TestWorld world;
  ember::test::QuietHub q{world.world()};
  Object* player = nullptr;

  void SetUp() override {
    GunStats row;
    row.RewardToWatch = 3;
    q.hub->Gunstats = {GunStats{}, row};
    player = &world->CreateObject("Player");
    player->tag = "Player";
    player->transform.SetPosition({20, 0, 0});
    player->AddComponent<ember::SphereCollider>().radius = 0.4f;
  }
  RewardedItem& Stand(RewItemType type, int idx, glm::vec3 at = {0, 0, 0}) {
    Object& o = world->CreateObject("Stand");
    o.transform.SetPosition(at);
    auto& box = o.AddComponent<ember::BoxCollider>();
    box.size = glm::vec3(2);
    box.isTrigger = true;
    auto& stand = o.AddComponent<RewardedItem>();
    stand.ItemType = type;
    stand.Idx = idx;
    stand.FillInSec = 2;
    stand.Filer = world->CreateObject("Bar", &o).AddComponent<ember::Image>();
    stand.CurrentRewardNumber = world->CreateObject("Count", &o).AddComponent<ember::Text>();
    stand.RewardUi = &world->CreateObject("Prompt", &o);
    return stand;
  }
  ember::Prefs& prefs() { return world->Get<ember::Prefs>(); }
};

TEST_F(StandFixture, StandingInFillsTheBarAndAsksOnceEachStay) {
  RewardedItem& stand = Stand(RewItemType::Gun, 1);
  world.Frames(2, 0.1f);
  EXPECT_FALSE(stand.RewardUi->ActiveSelf());
  EXPECT_EQ(stand.CurrentRewardNumber->text, "0/3");
  // The hub notes the item of each request (with no ads facade it is refused at once).
  for (int stay = 0; stay < 2; ++stay) {
    q.hub->CurrentRewardIdx = -1;
    player->transform.SetPosition({0, 0, 0});
    world.Frames(10, 0.1f);
    EXPECT_TRUE(stand.RewardUi->ActiveSelf());
    EXPECT_NEAR(stand.Filer->fillAmount, 0.45f, 0.06f) << stay;
    EXPECT_EQ(q.hub->CurrentRewardIdx, -1);  // half full: not yet
    world.Frames(12, 0.1f);
    EXPECT_EQ(q.hub->CurrentRewardIdx, 1) << stay;
    q.hub->CurrentRewardIdx = -1;
    world.Frames(30, 0.1f);  // a full bar asks no more during this stay
    EXPECT_EQ(q.hub->CurrentRewardIdx, -1);
    EXPECT_FLOAT_EQ(stand.Filer->fillAmount, 1);
    player->transform.SetPosition({20, 0, 0});
    world.Frames(3, 0.1f);
    EXPECT_FALSE(stand.RewardUi->ActiveSelf());
    EXPECT_EQ(stand.Filer->fillAmount, 0);
  }
}

// Axe stands share the facade's target but count apart; a stand whose count
// is met switches itself off, at once when enabled, or on the next frame.
TEST_F(StandFixture, StandsSwitchOffOnceTheirItemIsEarned) {
  auto& ads = world->CreateObject("Ads").AddComponent<MyAdsFunctions>();
  ads.AxeCount = 2;
  prefs().SetInt("AxeAdCount1", 2);
  prefs().SetInt("AxeAdCount2", 1);
  RewardedItem& earned = Stand(RewItemType::Axe, 1, {0, 0, 10});
  RewardedItem& waiting = Stand(RewItemType::Axe, 2, {0, 0, 20});
  world.Frames(1, 0.1f);
  EXPECT_FALSE(earned.Owner().ActiveSelf());
  ASSERT_TRUE(waiting.Owner().ActiveSelf());
  EXPECT_EQ(waiting.CurrentRewardNumber->text, "1/2");
  prefs().SetInt("AxeAdCount2", 2);  // the hub granted the view
  world.Frames(1, 0.1f);
  EXPECT_FALSE(waiting.Owner().ActiveSelf());
}

}  // namespace
