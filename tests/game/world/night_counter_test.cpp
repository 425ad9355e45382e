/*
 * Runs a countdown text from 5 to 1 in one second steps, twice over, and checks that its object
 * hides itself after each run.
 */
#include "game/world/night_counter.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

TEST(NightCounter, CountsDownEachSecondThenHidesAndRestartsWhenShownAgain) {
  ember::test::TestWorld world;
  ember::Object& warning = world->CreateObject("NightWarning");
  ember::Object& label = world->CreateObject("Label", &warning);
  auto& text = label.AddComponent<ember::Text>();
  warning.AddComponent<NightCounter>().Counter = &text;
  for (int round = 0; round < 2; ++round) {
    world.Frames(1, 0.1f);
    for (int n = 5; n >= 1; --n) {
      EXPECT_EQ(text.text, fmt::format("NIGHT IS COMMING IN {}...", n)) << round;
      world.Advance(1.0f, 0.1f);
    }
    world.Frames(1, 0.1f);
    EXPECT_FALSE(warning.ActiveSelf()) << round;
    if (round == 0) {
      // With the text cleared, the second round passes only if showing the object writes the line
      // anew.
      text.SetText("");
      warning.SetActive(true);
    }
  }
}

}  // namespace
