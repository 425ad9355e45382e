/*
 * Feeds raw touches, keys, text and mouse motion into Input and checks what a game reads after
 * each frame. Injected events become visible when a frame runs, so the tests alternate between
 * injecting, running one frame and reading. The last test covers pointer capture, which depends on
 * a request, open panels and focus instead of events.
 */
#include "engine/input/input.h"

#include "engine/ui/pointer_release.h"
#include "support/test_world.h"

namespace ember {
namespace {

TEST(Input, TapBetweenFramesIsSeenBeganThenEndedThenGone) {
  test::TestWorld t;
  Input& input = t->Get<Input>();
  input.InjectTouchDown(3, {100, 200});
  // Down and up both arrive before a frame runs. The up is held back for the second frame, so code
  // that polls once a frame still sees the finger begin.
  input.InjectTouchUp(3, {104, 200});
  t.Frames(1);
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(input.Touches()[0].position, glm::vec2(100, 200));
  t.Frames(1);
  ASSERT_NE(input.FindTouch(3), nullptr);
  EXPECT_EQ(input.FindTouch(3)->phase, TouchPhase::Ended);
  // Measured from the down point to the up point: (104, 200) - (100, 200) = (4, 0).
  EXPECT_EQ(input.FindTouch(3)->delta, glm::vec2(4, 0));
  t.Frames(1);
  EXPECT_TRUE(input.Touches().empty());
}

TEST(Input, FingersMoveIndependentlyWithDeltasAndStationaryFrames) {
  test::TestWorld t;
  Input& input = t->Get<Input>();
  input.InjectTouchDown(1, {10, 10});
  input.InjectTouchDown(2, {500, 500});
  t.Frames(1);
  input.InjectTouchMove(1, {15, 10});
  input.InjectTouchMove(1, {20, 13});  // two moves in one frame add up
  t.Frames(1);
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Moved);
  // From (10, 10) by way of (15, 10) to (20, 13), while startPosition keeps the first contact.
  EXPECT_EQ(input.FindTouch(1)->delta, glm::vec2(10, 3));
  EXPECT_EQ(input.FindTouch(1)->startPosition, glm::vec2(10, 10));
  EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Stationary);
  input.InjectTouchCancel(2);
  t.Frames(1);
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Stationary);
  // Finger 1 got no event this frame, so its delta must drop to zero and not repeat (10, 3).
  EXPECT_EQ(input.FindTouch(1)->delta, glm::vec2(0));
  EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Canceled);
}

TEST(Input, KeysArePressedHeldAndReleasedOncePerChange) {
  test::TestWorld t;
  Input& input = t->Get<Input>();
  input.InjectKeyDown(Key::W);
  input.InjectKeyDown(Key::W);  // auto-repeat is not a new press
  input.InjectKeyDown(Key::E);
  input.InjectKeyUp(Key::E);  // a quick tap still spans two frames
  t.Frames(1);
  EXPECT_TRUE(input.KeyPressed(Key::W) && input.KeyHeld(Key::W));
  EXPECT_TRUE(input.KeyPressed(Key::E) && input.KeyHeld(Key::E));
  EXPECT_FALSE(input.KeyReleased(Key::E));
  t.Frames(1);
  EXPECT_FALSE(input.KeyPressed(Key::W));
  EXPECT_TRUE(input.KeyHeld(Key::W));
  EXPECT_TRUE(input.KeyReleased(Key::E));
  EXPECT_FALSE(input.KeyHeld(Key::E));
  input.InjectText("h\xC3\xA9");
  input.InjectMouseDelta({3, -2});
  input.InjectMouseDelta({1, 1});
  t.Frames(1);
  EXPECT_EQ(input.TextTyped(), "h\xC3\xA9");
  EXPECT_EQ(input.MouseDelta(), glm::vec2(4, -1));
  t.Frames(1);
  EXPECT_EQ(input.TextTyped(), "");
  EXPECT_EQ(input.MouseDelta(), glm::vec2(0));
}

TEST(Input, LosingFocusCancelsFingersAndReleasesKeys) {
  test::TestWorld t;
  Input& input = t->Get<Input>();
  input.InjectTouchDown(1, {10, 10});
  input.InjectKeyDown(Key::Shift);
  t.Frames(1);
  // No up event follows, so the loss of focus alone has to end the finger and the key; otherwise
  // Shift would stay held.
  t->SetFocus(false);
  t.Frames(1);
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Canceled);
  EXPECT_TRUE(input.KeyReleased(Key::Shift));
  EXPECT_FALSE(input.KeyHeld(Key::Shift));
}

TEST(Input, PointerIsCapturedForLookUnlessAPanelWantsIt) {
  test::TestWorld t;
  Input& input = t->Get<Input>();
  EXPECT_FALSE(input.PointerCaptured());
  input.SetLookCapture(true);
  EXPECT_TRUE(input.PointerCaptured());

  Object& panel = t->CreateObject("Pause");
  panel.AddComponent<PointerRelease>();
  Object& other = t->CreateObject("Dialog");
  other.AddComponent<PointerRelease>();
  t.Frames(1);
  EXPECT_FALSE(input.PointerCaptured());
  // No frame runs after the panels are switched off, so PointerCaptured has to notice at once.
  panel.SetActive(false);
  EXPECT_FALSE(input.PointerCaptured()) << "one open panel is enough to free the pointer";
  other.SetActive(false);
  EXPECT_TRUE(input.PointerCaptured());
  t->SetFocus(false);
  EXPECT_FALSE(input.PointerCaptured());
}

}  // namespace
}  // namespace ember
