/*
 * Checks small components one by one: a timer that hides its object, a cycle of materials, a cloud
 * field built from a height map, and a frame rate request. Time moves by the test world's Frames
 * and Advance, so a delay is checked by stepping to either side of it.
 */
#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/world/auto_turn_off.h"
#include "game/world/clouds_generator.h"
#include "game/world/fps60.h"
#include "game/world/material_switch.h"
#include "support/test_world.h"

namespace {

using ember::test::TestWorld;

TEST(AutoTurnOff, SwitchedOffEarlyForgetsItsTimerAndWaitsAgainInFull) {
  TestWorld world;
  ember::Object& notice = world->CreateObject("Notice");
  notice.AddComponent<AutoTurnOff>().TimerToTurnOff = 3;
  world.Advance(2);
  notice.SetActive(false);
  notice.SetActive(true);
  world.Advance(2);  // the first timer would have ended by now
  EXPECT_TRUE(notice.ActiveSelf());
  // That makes 2 + 1.2 = 3.2 s since the second showing, just past the full 3 s.
  world.Advance(1.2f);
  EXPECT_FALSE(notice.ActiveSelf());
}

TEST(AutoTurnOff, FadeScreenFadesInFromClearOnEveryShowing) {
  TestWorld world;
  ember::Object& screen = world->CreateObject("Fade");
  auto& image = screen.AddComponent<ember::Image>();
  auto& timer = screen.AddComponent<AutoTurnOff>();
  timer.IsFadeScreen = true;
  timer.TimerToTurnOff = 1;
  for (int showing = 0; showing < 2; ++showing) {
    // Alpha is set to opaque first, so a low value one frame later shows that the component
    // cleared it.
    image.color.a = 1;
    screen.SetActive(true);
    world.Frames(1);
    EXPECT_LT(image.color.a, 0.2f) << showing;
    world.Advance(0.4f);
    EXPECT_FLOAT_EQ(image.color.a, 1) << showing;
    // About 1.9 s after the showing the screen is still up although its timer is 1, so the timer
    // is not the whole time on screen. By about 2.5 s it is gone.
    world.Advance(1.5f);  // shown, then fading out
    EXPECT_TRUE(screen.ActiveSelf());
    EXPECT_LT(image.color.a, 1);
    world.Advance(0.6f);
    EXPECT_FALSE(screen.ActiveSelf()) << showing;
  }
}

TEST(MaterialSwitch, CyclesFromTheFirstFixedStepEveryDelay) {
  TestWorld world;
  ember::Object& sign = world->CreateObject("Sign");
  auto& renderer = sign.AddComponent<ember::MeshRenderer>();
  auto& cycle = sign.AddComponent<MaterialSwitch>();
  auto a = std::make_shared<ember::Material>(), b = std::make_shared<ember::Material>();
  cycle.Materials = {a, b};
  cycle.Renderer = &renderer;
  cycle.delay = 1;
  // The list holds two materials and four are expected, so the cycle has to wrap round to the
  // first.
  const std::shared_ptr<ember::Material> expected[] = {a, b, a, b};
  world.Frames(1);
  for (const auto& m : expected) {
    EXPECT_EQ(renderer.material, m);
    world.Advance(1);
  }
}

struct Clouds : ::testing::Test {
  TestWorld world;
  // Four rows over a depth of 50 give each row 12.5, so the top row starts at z = 37.5.
  std::shared_ptr<ember::Texture> map = std::make_shared<ember::Texture>(8, 4);
  CloudsGenerator* generator = nullptr;

  void SetUp() override {
    world->templates.Add("Cloud", [](ember::Object&) {});
  }
  void Generate(glm::vec3 start, glm::vec3 end) {
    ember::Object& o = world->CreateObject("Clouds");
    generator = &o.AddComponent<CloudsGenerator>();
    generator->Prefabs = {"Cloud"};
    generator->HeightMap = map;
    generator->StartPos = start;
    generator->EndPos = end;
    generator->Density = 4;
    world.Frames(1);
  }
};

TEST_F(Clouds, NoGreenNoClouds) {
  // Green of 0.7 still gives no cloud, even with the other channels full; the next test uses 1.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) map->SetPixel(x, y, {1, 0.7f, 1, 1});
  Generate({0, 0, 0}, {100, 0, 100});
  EXPECT_EQ(generator->Count(), 0);
  EXPECT_TRUE(world.Logged("CloudsGenerator: 0 clouds"));
}

// A wide area (x 200, z 50): columns follow x and rows z. Only the map's top
// row is cloudy, so every cloud lies in the far quarter of z, sized by blue,
// and points past the far edge read the edge pixel rather than outside.
TEST_F(Clouds, RowsFollowZColumnsFollowXAndReadsStayInside) {
  for (int x = 0; x < 8; ++x) map->SetPixel(x, 3, {0, 1, 0.5f, 1});
  Generate({0, 0, 0}, {200, 0, 50});
  ASSERT_GT(generator->Count(), 0);
  for (ember::Object* cloud : generator->Owner().Children()) {
    const glm::vec3 p = cloud->transform.LocalPosition();  // the field has drifted since
    EXPECT_GE(p.z, 37.5f);
    // Both corners have y = 0, yet the clouds lie at 150. A blue of 0.5 makes them about 100 in
    // size.
    EXPECT_FLOAT_EQ(p.y, 150);
    EXPECT_NEAR(cloud->transform.LossyScale().x, 100, 1.0f);
  }
  // The field drifts by moving its owner about 100 units a second towards -z, which is why the
  // clouds above are checked by local position.
  const float before = generator->Owner().transform.Position().z;
  world.Advance(1, 0.1f);
  EXPECT_NEAR(generator->Owner().transform.Position().z - before, -100, 1);
}

TEST(FPS60, OnlyPhonesAreAskedForThreeHundred) {
  EXPECT_TRUE(FPS60::IsMobile("Android"));
  EXPECT_TRUE(FPS60::IsMobile("iOS"));
  EXPECT_FALSE(FPS60::IsMobile("Linux"));
  TestWorld world;
  world->CreateObject("Rate").AddComponent<FPS60>();
  world.Frames(1);
  EXPECT_EQ(world->Get<ember::Device>().targetFrameRate, -1);
}

}  // namespace
