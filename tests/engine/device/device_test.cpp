/*
 * Runs the device service in a world without a window and checks what it answers and what it
 * passes on.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace ember::test {
namespace {

TEST(DeviceTest, HeadlessAnswersWithoutAWindow) {
  TestWorld w;
  Device& device = w->Get<Device>();
  EXPECT_FALSE(device.OpenURL("https://example.org/privacy")) << "no window: the link is only logged";
  EXPECT_TRUE(w.Logged("https://example.org/privacy"));
  ASSERT_EQ(device.OpenedURLs().size(), 1u);

  EXPECT_TRUE(device.InternetReachable());
  // The answer follows this field at once, with no frame run in between.
  device.reachability = Reachability::NotReachable;
  EXPECT_FALSE(device.InternetReachable());

  EXPECT_GT(device.SystemMemoryMB(), 64);
  EXPECT_FALSE(device.Platform().empty());
  device.SetSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(device.GetSleepTimeout(), SleepTimeout::NeverSleep);

  // Focus travels from the world to the device, a quit request the other way.
  w->SetFocus(false);
  EXPECT_FALSE(device.Focused());
  EXPECT_FALSE(w->QuitRequested());
  device.Quit();
  EXPECT_TRUE(w->QuitRequested());
}

}  // namespace
}  // namespace ember::test
