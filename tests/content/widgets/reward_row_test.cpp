#include <gtest/gtest.h>

#include "content/widgets/widgets.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "support/ui_scene.h"

namespace ember {
namespace {

// The won panel opens over a game that stands still: the reward is paid once,
// as it opens, and the balance counts up to it in real time.
TEST(RewardRow, PaysOnceAsTheWonPanelOpensAndCountsUpWhileTheGameStandsStill) {
  test::TestWorld t;
  test::UiScene ui(t);
  Prefs& store = t->Get<Prefs>();
  store.SetInt("Coins", 700);
  Dialog won = AddDialog(ui.canvas(), "Level complete");
  AddRewardRow(won, 250);
  won.root->SetActive(false);
  t.Frames(3);
  EXPECT_EQ(store.GetInt("Coins"), 700) << "a closed panel pays nothing";

  t->time.timeScale = 0;
  won.root->SetActive(true);
  t.Frames(1);
  EXPECT_EQ(store.GetInt("Coins"), 950);
  Object* balanceLabel = won.body->FindChild("Reward/Balance/Label");
  Object* gainLabel = won.body->FindChild("Reward/Gain/Label");
  ASSERT_TRUE(balanceLabel && gainLabel);
  const Text* balance = balanceLabel->GetComponent<Text>();
  const Text* gain = gainLabel->GetComponent<Text>();
  EXPECT_EQ(balance->GetText(), "700");
  EXPECT_EQ(gain->GetText(), "+250");
  t.Advance(0.9f);
  const int midway = std::stoi(balance->GetText());
  EXPECT_GT(midway, 700);
  EXPECT_LT(midway, 950);
  t.Advance(2);
  EXPECT_EQ(balance->GetText(), "950");
  EXPECT_EQ(store.GetInt("Coins"), 950) << "paid once, not once a frame";
}

}  // namespace
}  // namespace ember
