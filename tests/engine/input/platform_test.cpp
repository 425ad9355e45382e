/*
 * Posts device events to the platform layer and checks what they become in Input and in the world.
 * Every step posts first and then calls Pump, which hands the events to the world and runs a frame
 * so that Input shows them. The tests are skipped where SDL events cannot be started.
 */
#include "engine/input/platform.h"

#include "engine/input/input.h"
#include "support/test_world.h"

namespace ember {
namespace {

using Kind = Platform::DeviceEvent::Kind;

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty string means success; anything else is the reason, which goes into the skip
    // message.
    const std::string error = Platform::Init();
    if (!error.empty()) GTEST_SKIP() << "no SDL events: " << error;
  }
  void Pump() {
    // Events have to go in before the frame runs, or the checks after Pump would read the state
    // from before them.
    Platform::PumpEvents(t.world());
    t.Frames(1);
  }
  test::TestWorld t;
};

TEST_F(PlatformTest, DeviceKeysFingersAndTextBecomeInput) {
  Input& input = t->Get<Input>();
  input.SetScreenSize({2000, 1000});
  Platform::Post({Kind::KeyDown, Key::W});
  Platform::Post({Kind::KeyDown, Key::Escape});
  // Finger positions are fractions of the screen: (0.25, 0.5) of 2000 x 1000 is (500, 500), which
  // is why the screen size is set first.
  Platform::Post({Kind::FingerDown, Key::None, 7, {0.25f, 0.5f}});
  Platform::Post({Kind::Text, Key::None, 0, {}, "ok"});
  Pump();
  EXPECT_TRUE(input.KeyPressed(Key::W));
  EXPECT_TRUE(input.KeyPressed(Key::Escape));
  ASSERT_NE(input.FindTouch(7), nullptr);
  EXPECT_EQ(input.FindTouch(7)->position, glm::vec2(500, 500));
  EXPECT_EQ(input.TextTyped(), "ok");
  Platform::Post({Kind::FingerUp, Key::None, 7, {0.3f, 0.5f}});
  Platform::Post({Kind::KeyUp, Key::W});
  Pump();
  EXPECT_EQ(input.FindTouch(7)->phase, TouchPhase::Ended);
  EXPECT_TRUE(input.KeyReleased(Key::W));
  EXPECT_TRUE(input.KeyHeld(Key::Escape));
}

TEST_F(PlatformTest, WindowAndAppEventsReachTheWorld) {
  struct Case {
    Kind kind;
    bool focused, paused, quit;
  };
  // The rows run in order on one world, so each starts from the state the row before left: focus
  // gained in the second row still holds when Background pauses the world.
  const Case cases[] = {
      {Kind::FocusLost, false, false, false}, {Kind::FocusGained, true, false, false},
      {Kind::Background, true, true, false},  {Kind::Foreground, true, false, false},
      {Kind::Quit, true, false, true},
  };
  for (const Case& c : cases) {
    Platform::Post({c.kind});
    Pump();
    EXPECT_EQ(t->Focused(), c.focused) << static_cast<int>(c.kind);
    EXPECT_EQ(t->Paused(), c.paused) << static_cast<int>(c.kind);
    EXPECT_EQ(t->QuitRequested(), c.quit) << static_cast<int>(c.kind);
  }
}

TEST_F(PlatformTest, TheFreeMouseIsAFingerAndTheCapturedMouseLooks) {
  Input& input = t->Get<Input>();
  Platform::Post({Kind::MouseDown, Key::None, 0, {300, 200}});
  Platform::Post({Kind::MouseMove, Key::None, 0, {310, 205}, {}, {10, 5}});
  Pump();
  ASSERT_NE(input.FindTouch(kMouseTouchId), nullptr);
  EXPECT_EQ(input.FindTouch(kMouseTouchId)->phase, TouchPhase::Began);
  EXPECT_EQ(input.MouseDelta(), glm::vec2(0)) << "a free mouse does not look";
  // Mouse positions are taken as they are, not scaled like a finger's.
  Platform::Post({Kind::MouseUp, Key::None, 0, {310, 205}});
  Pump();
  EXPECT_EQ(input.FindTouch(kMouseTouchId)->position, glm::vec2(310, 205));
  EXPECT_EQ(input.FindTouch(kMouseTouchId)->phase, TouchPhase::Ended);

  input.SetLookCapture(true);
  Pump();  // the pump applies the capture
  Platform::Post({Kind::MouseMove, Key::None, 0, {310, 205}, {}, {-4, 7}});
  Platform::Post({Kind::MouseDown, Key::None, 0, {310, 205}});
  Pump();
  // The position stayed at (310, 205), so the look comes from the relative motion alone.
  EXPECT_EQ(input.MouseDelta(), glm::vec2(-4, 7));
  EXPECT_TRUE(input.KeyPressed(Key::MouseLeft));
  EXPECT_EQ(input.FindTouch(kMouseTouchId), nullptr) << "a captured click is no finger";
  Platform::Post({Kind::MouseUp, Key::None, 0, {310, 205}});
  Pump();
  EXPECT_TRUE(input.KeyReleased(Key::MouseLeft));
  // Capture is given back and pumped through, so the platform does not keep it after this test.
  input.SetLookCapture(false);
  Pump();
}

}  // namespace
}  // namespace ember
