#include "game/gameplay/save_check.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/prefs/prefs.h"
#include "support/test_world.h"

namespace ember::test {
namespace {

TEST(SaveCheck, MendsOnlyWhatPlayCannotHaveWritten) {
  TestWorld w;
  Prefs& store = w->Get<Prefs>();
  // Good values, known and unknown: left exactly as they are.
  store.SetInt("Woods", 12);
  store.SetInt("Coins", -40);  // a debt is part of the level modes
  store.SetFloat("Music", 0.5f);
  store.SetString("BagStacks", "1:2");
  store.SetString("SomeoneElses", "kept");
  store.SetInt("AxeAdCount1", 3);
  // Out of reach, or of the wrong type.
  store.SetInt("Iron", -5);
  store.SetInt("Day", INT_MAX);
  store.SetInt("GunAdCount0", INT_MAX);  // adding one would overflow
  store.SetInt("Gun", -7);
  store.SetFloat("Sound", 7.5f);
  store.SetFloat("Music2", std::nanf(""));  // unknown float: not the save's business
  store.SetString("Flesh", "three");
  store.SetInt("BagOrder", 4);

  CheckSave(store);

  EXPECT_EQ(store.GetInt("Woods"), 12);
  EXPECT_EQ(store.GetInt("Coins"), -40);
  EXPECT_EQ(store.GetFloat("Music"), 0.5f);
  EXPECT_EQ(store.GetString("BagStacks"), "1:2");
  EXPECT_EQ(store.GetString("SomeoneElses"), "kept");
  EXPECT_EQ(store.GetInt("AxeAdCount1"), 3);

  EXPECT_EQ(store.GetInt("Iron"), 0);
  EXPECT_EQ(store.GetInt("Day"), 100000);
  EXPECT_EQ(store.GetInt("GunAdCount0"), 1000000000);
  EXPECT_EQ(store.GetInt("Gun"), 0);
  EXPECT_EQ(store.GetFloat("Sound"), 1.0f);
  EXPECT_TRUE(std::isnan(store.GetFloat("Music2")));
  EXPECT_FALSE(store.HasKey("Flesh"));
  EXPECT_FALSE(store.HasKey("BagOrder"));
  EXPECT_EQ(w.Warnings().size(), 7u) << "one warning for each value mended";
}

}  // namespace
}  // namespace ember::test
