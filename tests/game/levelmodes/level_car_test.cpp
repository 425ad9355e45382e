/*
 * Drives the player's car through the hub: getting in, being stopped and let out, and the limit on
 * crash sounds. CarScene builds a hub scene with a real car on a floor, so speeds and braking come
 * from the simulated physics. The stop test depends on order: it gets in, notes the torque, gains
 * speed and only then calls StopCar, which zeroes the torque until the player is out.
 */
#include "content/sound/catalogue.h"
#include "content/vehicle/car.h"
#include "engine/physics/rigidbody.h"
#include "game/levelmodes/car_player.h"
#include "kits/vehicle/car_camera.h"
#include "kits/vehicle/vehicle_controller.h"
#include "support/hub_scene.h"
#include "support/physics_scene.h"

namespace ember {
namespace {

/// A level scene with the player's car on a wide floor, its camera and controls.
struct CarScene {
  test::TestWorld t;
  // Declared after the world it is built on, so it is destroyed before it.
  std::unique_ptr<test::HubScene> scene;
  kits::VehicleController* car = nullptr;
  CarScene() {
    // The sounds are registered before the hub scene and the car are built.
    RegisterSounds(t->resources);
    scene = std::make_unique<test::HubScene>(
        t, test::HubScene::Options{.prefs = [](Prefs& p) { p.SetInt("FirstPlay", 1); },
                                   .setup =
                                       [this](GameManager& hub) {
                                         // One unit thick and centred at -0.5, so its top is at y
                                         // = 0 and the car starts 0.2 above it.
                                         test::AddBox(t.world(), "Floor", {0, -0.5f, 0}, {400, 1, 400}, Layers::Ground);
                                         car = &*vehicle::BuildCar(t.world(), 0, {0, 0.2f, 0}, 0).controller;
                                         hub.PlayerCar = *car;
                                         Object& eye = t->CreateObject("CarCamera");
                                         hub.Carcam = eye.AddComponent<kits::CarCamera>();
                                         // The camera and the driving controls start hidden while
                                         // the button and player canvas start shown, so the checks
                                         // after getting in see real changes.
                                         eye.SetActive(false);
                                         hub.RCCUi = t->CreateObject("RCCUi");
                                         hub.RCCUi->SetActive(false);
                                         hub.DriveBtn = t->CreateObject("DriveBtn");
                                         hub.PlayerUiCanvas = t->CreateObject("PlayerUiCanvas");
                                         hub.Player = t->CreateObject("Rig");
                                       }});
    t.Advance(1.5f);  // the car settles on its springs
  }
  GameManager& hub() { return scene->hub(); }
};

TEST(PlayerCar, GettingInHandsTheControlsToTheCarAndKeepsItsTorque) {
  CarScene s;
  GameManager& hub = s.hub();
  hub.GetInCar();
  EXPECT_FALSE(hub.DriveBtn->ActiveSelf());
  EXPECT_FALSE(hub.PlayerUiCanvas->ActiveSelf());
  EXPECT_FALSE(hub.Player->ActiveSelf());
  EXPECT_TRUE(hub.RCCUi->ActiveSelf());
  EXPECT_TRUE(hub.Carcam->Owner().ActiveSelf());
  EXPECT_EQ(hub.Carcam->target.Get(), s.car);
  EXPECT_TRUE(s.car->EngineRunning());
  EXPECT_EQ(hub.originalEngineTorque, s.car->maxEngineTorque);
}

TEST(PlayerCar, AStopRampsTheBrakesInThenLetsThePlayerOutAfterASecondAndAHalf) {
  CarScene s;
  GameManager& hub = s.hub();
  hub.GetInCar();
  // Read before the stop, which sets the car's own value to 0; the last checks compare against
  // this copy.
  const float torque = s.car->maxEngineTorque;
  s.car->throttleInput = 1;
  s.t.Advance(3, 1.0f / 60);
  // An assert, since stopping a car that barely moves would prove nothing.
  ASSERT_GT(s.car->SpeedKmh(), 20);
  hub.StopCar(0.2f);
  int rampFrames = 0;
  // The cap of 100 frames ends the loop if the brake never reaches 1, and the count check then
  // fails instead of the test hanging.
  while (s.car->brakeInput < 1 && rampFrames < 100) {
    s.t.Frames(1, 1.0f / 60);
    ++rampFrames;
  }
  EXPECT_NEAR(rampFrames, 13, 1);  // twelve ramp frames, the first with no brake, then the full stop
  EXPECT_EQ(s.car->maxEngineTorque, 0);
  // From over 20 km/h, about 5.6 m/s, to at most 0.5 within those few frames.
  EXPECT_NEAR(glm::length(s.car->Body().Velocity()), 0, 0.5f);
  // Counted from the full stop: 1.4 s is just short of the second and a half, and the further 0.2
  // s passes it.
  s.t.Advance(1.4f, 1.0f / 60);
  EXPECT_TRUE(hub.RCCUi->ActiveSelf());  // still in, braked
  s.t.Advance(0.2f, 1.0f / 60);
  EXPECT_FALSE(hub.RCCUi->ActiveSelf());
  EXPECT_FALSE(hub.Carcam->Owner().ActiveSelf());
  EXPECT_FALSE(s.car->EngineRunning());
  // Out of the car, it has its brake off and its torque back for the next drive.
  EXPECT_EQ(s.car->brakeInput, 0);
  EXPECT_EQ(s.car->maxEngineTorque, torque);
  EXPECT_EQ(s.car->Body().drag, 0);
}

TEST(PlayerCar, CrashesPlayACollisionClipAtMostEveryTwoSeconds) {
  CarScene s;
  s.t->BeginBuild();
  auto& crashes = s.car->Owner().AddComponent<CarCollisionSound>();
  crashes.car = *s.car;
  s.t->EndBuild();
  const Collision hit{};
  s.car->onCrash.Invoke(hit);
  EXPECT_TRUE(s.car->onePlay);
  s.t.Advance(1.5f);
  s.car->onCrash.Invoke(hit);  // within the first's two seconds: nothing new starts
  EXPECT_TRUE(s.car->onePlay);
  s.t.Advance(0.6f);
  // At 2.1 s after the first crash the flag is clear. Had the second crash at 1.5 s restarted the
  // wait, it would have stayed set until 3.5 s.
  EXPECT_FALSE(s.car->onePlay);
}

}  // namespace
}  // namespace ember
