#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "content/sound/catalogue.h"
#include "content/vehicle/car.h"
#include "content/vehicle/car_hud.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "kits/vehicle/car_camera.h"
#include "kits/vehicle/car_controls.h"
#include "kits/vehicle/vehicle_controller.h"
#include "sdk/banner_strip.h"
#include "support/physics_scene.h"
#include "support/test_world.h"

namespace ember::kits {
namespace {

/// The game's car on a wide flat floor, facing +z, engine running.
struct Yard {
  test::TestWorld& t;
  VehicleController* car = nullptr;

  explicit Yard(test::TestWorld& world, glm::vec3 at = {0, 0.2f, 0}) : t(world) {
    RegisterSounds(t->resources);
    t->BeginBuild();
    test::AddBox(t.world(), "Floor", {0, -0.5f, 0}, {400, 1, 400}, Layers::Ground);
    car = &*vehicle::BuildCar(t.world(), 0, at, 0).controller;
    t->EndBuild();
    t.Advance(1.5f);  // settles on its springs
    car->StartEngine();
  }
  Object& Root() { return car->Owner(); }
  /// A component on an object of its own, next to the car.
  template <class T>
  T& Add(const char* name) {
    t->BeginBuild();
    T& component = t->CreateObject(name).AddComponent<T>();
    t->EndBuild();
    return component;
  }
  glm::vec3 At() { return Root().transform.Position(); }
  float Yaw() {
    const glm::vec3 f = Root().transform.Forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
  /// Drives with fixed inputs; returns the highest speed seen, km/h.
  float Hold(float throttle, float steer, float seconds) {
    car->throttleInput = throttle;
    car->steerInput = steer;
    float top = 0;
    for (float s = 0; s < seconds; s += 0.02f) {
      t.Frames(1);
      top = std::max(top, std::abs(car->SpeedKmh()));
    }
    return top;
  }
};

TEST(Vehicle, StandsOnFourWheelsAndDrivesStraightUnderThrottle) {
  test::TestWorld t;
  Yard yard(t);
  EXPECT_EQ(yard.car->WheelsOnGround(), 4);
  EXPECT_NEAR(yard.At().y, -0.09f, 0.04f);  // sagged a few centimetres on its springs
  EXPECT_NEAR(yard.At().z, 0, 0.05f);       // and still, with nobody on the pedals

  const glm::quat wheelBefore = yard.car->wheels[2].visual->transform.LocalRotation();
  t.Frames(1);
  const float idlePitch = yard.car->engineAudio->pitch;
  EXPECT_NEAR(idlePitch, yard.car->idlePitch, 0.05f);
  yard.Hold(1, 0, 4);
  EXPECT_GT(yard.car->SpeedKmh(), 30);
  EXPECT_GT(yard.At().z, 15);
  EXPECT_NEAR(yard.At().x, 0, 0.3f);
  EXPECT_GT(yard.car->Gear(), 1);  // the automatic has shifted up
  EXPECT_GT(yard.car->Rpm(), yard.car->gearbox.idleRpm + 1000);
  EXPECT_GT(yard.car->engineAudio->pitch, idlePitch + 0.3f);  // the engine is heard to rev
  // The rear wheels' models roll.
  EXPECT_LT(std::abs(glm::dot(wheelBefore, yard.car->wheels[2].visual->transform.LocalRotation())), 0.999f);
}

TEST(Vehicle, WheelsSeeTheGroundThroughTriggers) {
  test::TestWorld t;
  Yard yard(t);
  const float rest = yard.At().y;
  t->BeginBuild();
  test::AddBox(t.world(), "Zone", {0, 0, 0}, {20, 1, 20}, Layers::Default, true);  // half a metre above the floor
  t->EndBuild();
  yard.Hold(0.5f, 0, 1);
  EXPECT_NEAR(yard.At().y, rest, 0.05f);
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(yard.car->WheelStateOf(i).contactPoint.y, 0, 0.05f);
}

TEST(Vehicle, BrakesToAStopAndAnOutsideBrakeBeatsTheGas) {
  test::TestWorld t;
  Yard yard(t);
  yard.Hold(1, 0, 4);
  const float fast = yard.car->SpeedKmh();
  ASSERT_GT(fast, 30);
  // The pedal brakes; held on once stopped it becomes reverse, so let go there.
  float z0 = yard.At().z, seconds = 0;
  yard.car->throttleInput = -1;
  while (yard.car->SpeedKmh() > 0.5f && seconds < 6) t.Frames(1), seconds += 0.02f;
  EXPECT_LT(seconds, 3.5f);
  EXPECT_LT(yard.At().z - z0, 40);
  yard.Hold(0, 0, 2);
  EXPECT_NEAR(yard.car->SpeedKmh(), 0, 0.5f);

  // The handbrake alone brings it down too, on the rear wheels.
  yard.Hold(1, 0, 3);
  yard.car->handbrakeInput = 1;
  yard.Hold(0, 0, 5);
  EXPECT_NEAR(yard.car->SpeedKmh(), 0, 0.5f);
  yard.car->handbrakeInput = 0;

  yard.Hold(1, 0, 2);
  yard.car->brakeInput = 1;  // a scripted stop, with the driver still on the gas
  yard.Hold(1, 0, 4);
  EXPECT_NEAR(yard.car->SpeedKmh(), 0, 0.5f);
}

TEST(Vehicle, NoEngineOrNoTorqueLeavesItStanding) {
  for (bool engineOff : {true, false}) {
    SCOPED_TRACE(engineOff ? "engine off" : "no torque");
    test::TestWorld t;
    Yard yard(t);
    if (engineOff)
      yard.car->KillEngine();
    else
      yard.car->maxEngineTorque = 0;
    yard.Hold(1, 0, 3);
    EXPECT_NEAR(yard.At().z, 0, 0.1f);
  }
}

TEST(Vehicle, ItsLampsBurnWhileTheEngineRunsOrForTraffic) {
  test::TestWorld t;
  RegisterSounds(t->resources);
  t->BeginBuild();
  test::AddBox(t.world(), "Floor", {0, -0.5f, 0}, {40, 1, 40}, Layers::Ground);
  vehicle::Car parked = vehicle::BuildCar(t.world(), 0, {0, 0.2f, 0}, 0);
  vehicle::Car traffic = vehicle::BuildCar(t.world(), 1, {6, 0.2f, 0}, 0);
  traffic.lampSwitch->alwaysOn = true;
  t->EndBuild();
  auto lights = [&] {
    int on = 0;
    for (Light* light : t->FindObjectsOfType<Light>()) on += light->Owner().ActiveInHierarchy() ? 1 : 0;
    return on;
  };
  t.Frames(2);
  EXPECT_FALSE(parked.lamps->ActiveSelf());
  EXPECT_TRUE(traffic.lamps->ActiveSelf());
  EXPECT_EQ(lights(), 2);  // the traffic's two headlamps
  parked.controller->StartEngine();
  t.Frames(1);
  EXPECT_TRUE(parked.lamps->ActiveSelf());
  EXPECT_EQ(lights(), 4);
  parked.controller->KillEngine();
  t.Frames(1);
  EXPECT_FALSE(parked.lamps->ActiveSelf());
}

TEST(Vehicle, SteersTheWayTheWheelIsTurned) {
  for (float steer : {1.0f, -1.0f}) {
    test::TestWorld t;
    Yard yard(t);
    yard.Hold(1, 0, 1.5f);
    yard.Hold(0.6f, steer, 1.5f);
    // Right is +x and a yaw to the right; the front wheels' models point that way.
    EXPECT_GT(yard.Yaw() * steer, 20);
    EXPECT_GT(yard.At().x * steer, 1);
    EXPECT_GT(yard.car->WheelStateOf(0).steering * steer, 0);
    // The axle turns with the steering (the roll spins about it and leaves it be).
    const glm::vec3 axle = yard.car->wheels[0].visual->transform.LocalRotation() * glm::vec3(1, 0, 0);
    EXPECT_GT(-axle.z * steer, 0.05f);
    EXPECT_EQ(yard.car->WheelsOnGround(), 4);  // a full turn does not tip it
  }
}

TEST(Vehicle, KeepsToItsTopSpeedBothWays) {
  test::TestWorld t;
  Yard yard(t);
  yard.car->maxSpeed = 40;
  EXPECT_LT(yard.Hold(1, 0, 12), 42);
  EXPECT_GT(yard.car->SpeedKmh(), 36);
  yard.Hold(-1, 0, 5);  // brakes, stops, then backs up
  EXPECT_LT(yard.car->SpeedKmh(), -10);
  EXPECT_EQ(yard.car->Gear(), -1);
  EXPECT_LT(yard.Hold(-1, 0, 6), yard.car->maxReverseSpeed + 2);
}

TEST(Vehicle, RightsItselfWhenLeftOnItsRoofOrSide) {
  for (float roll : {180.0f, 90.0f}) {
    SCOPED_TRACE(roll);
    test::TestWorld t;
    Yard yard(t);
    yard.car->KillEngine();
    Object& car = yard.Root();
    car.transform.SetPositionAndRotation({3, 2, 5}, glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1)) *
                                                        glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    const float heading = yard.Yaw();
    t.Advance(1.5f);
    EXPECT_LT(car.transform.Up().y, 0.3f);  // fell, and lies there
    EXPECT_GT(yard.car->StuckTime(), 0);
    t.Advance(yard.car->rightingDelay + 2);
    EXPECT_GT(car.transform.Up().y, 0.95f);
    EXPECT_EQ(yard.car->WheelsOnGround(), 4);
    EXPECT_NEAR(car.transform.Position().x, 3, 1.5f);  // where it lay, facing the way it faced
    EXPECT_NEAR(car.transform.Position().z, 5, 1.5f);
    EXPECT_NEAR(std::remainder(yard.Yaw() - heading, 360.0f), 0, 10);
  }
}

TEST(Vehicle, FollowsItsBodyWhenSwitchedOffMovedAndBack) {
  test::TestWorld t;
  Yard yard(t);
  yard.Root().SetActive(false);
  t.Frames(2);
  yard.Root().transform.SetPosition({20, 0.3f, 0});
  yard.Root().SetActive(true);
  t.Advance(1);
  yard.car->StartEngine();
  yard.Hold(1, 0, 2);
  EXPECT_GT(yard.At().z, 4);
  EXPECT_NEAR(yard.At().x, 20, 0.5f);
}

/// Counts the crashes the car reports to the game.
TEST(Vehicle, CrashSoundNeedsSpeedADamageLayerAndCollisionAudio) {
  struct Case {
    const char* name;
    float speed;  // m/s into the wall
    int wallLayer;
    bool audio;
    int crashes;
  };
  const Case cases[] = {
      {"hard hit", 8, Layers::Default, true, 1},
      {"a nudge", 3, Layers::Default, true, 0},
      {"not a damage layer", 8, Layers::Creature, true, 0},
      {"collision audio off", 8, Layers::Default, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld t;
    Yard yard(t);
    yard.car->KillEngine();
    yard.car->damageLayers = ~(1u << Layers::Ground) & ~(1u << Layers::Creature);
    yard.car->collisionAudio = c.audio;
    int crashes = 0;
    yard.car->onCrash.AddListener([&](const Collision&) { ++crashes; });
    t->BeginBuild();
    test::AddBox(t.world(), "Wall", {0, 1, 5}, {6, 2, 0.5f}, c.wallLayer);
    t->EndBuild();
    yard.car->Body().SetVelocity({0, 0, c.speed});
    t.Advance(1.5f);
    EXPECT_LT(yard.At().z, 3);  // it did reach the wall and stop there
    EXPECT_EQ(crashes, c.crashes);
  }
}

TEST(Vehicle, TheCameraFollowsBehindOrLooksDownFromAbove) {
  test::TestWorld t;
  Yard yard(t);
  auto& camera = yard.Add<CarCamera>("CarCamera");
  camera.target = *yard.car;
  Object& eye = camera.Owner();
  t.Frames(1);  // a new target is cut to at once, not swept to from wherever the camera was
  EXPECT_NEAR(glm::distance(eye.transform.Position(), yard.At() + glm::vec3(0, camera.height, -camera.distance)), 0,
              0.1f);
  yard.Hold(1, 0.5f, 3);
  yard.Hold(0, 0, 3);
  const glm::vec3 car = yard.At();
  // Behind the car along its heading, at about its distance (a moving car pulls it a little further).
  glm::vec3 toCar = car - eye.transform.Position();
  toCar.y = 0;
  EXPECT_GT(glm::dot(glm::normalize(toCar), yard.Root().transform.Forward()), 0.97f);
  EXPECT_GT(glm::length(toCar), camera.distance - 0.5f);
  EXPECT_LT(glm::length(toCar), camera.distance + 2.5f);
  EXPECT_GT(glm::dot(eye.transform.Forward(), glm::normalize(car - eye.transform.Position())), 0.98f);

  camera.ToggleView();
  t.Frames(1);
  EXPECT_NEAR(eye.transform.Position().y - car.y, camera.topHeight, 0.5f);
  EXPECT_LT(eye.transform.Forward().y, -0.99f);
  EXPECT_GT(glm::dot(eye.transform.Up(), yard.Root().transform.Forward()), 0.95f);  // the nose points up the screen
}

TEST(Vehicle, KeysDriveUntilTheControlsAreHidden) {
  test::TestWorld t;
  Yard yard(t);
  auto& controls = yard.Add<CarControls>("CarControls");
  controls.car = *yard.car;
  Object& hud = controls.Owner();
  Input& input = t->Get<Input>();
  input.InjectKeyDown(Key::W);
  input.InjectKeyDown(Key::Right);
  input.InjectKeyDown(Key::Space);
  t.Frames(2);
  EXPECT_EQ(yard.car->throttleInput, 1);
  EXPECT_EQ(yard.car->steerInput, 1);
  EXPECT_EQ(yard.car->handbrakeInput, 1);
  hud.SetActive(false);  // getting out hides them; the car must not drive on by itself
  t.Frames(1);
  EXPECT_EQ(yard.car->throttleInput, 0);
  EXPECT_EQ(yard.car->steerInput, 0);
  EXPECT_EQ(yard.car->handbrakeInput, 0);
}

// From 4:3 to 21:9 every car control is large, on screen, clear of the banner
// strips and of the others, and two thumbs work two of them at once.
TEST(Vehicle, TouchControlsFitEveryScreenAndTakeTwoThumbs) {
  for (glm::vec2 screen : {glm::vec2(1440, 1080), glm::vec2(1920, 1080), glm::vec2(2520, 1080), glm::vec2(800, 600)}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    test::TestWorld t;
    t->Get<Input>().SetScreenSize(screen);
    Yard yard(t);
    t->BeginBuild();
    Object& hud = vehicle::BuildCarHud(t.world(), *yard.car, {});
    t->EndBuild();
    t.Frames(1);
    auto& controls = *hud.GetComponent<CarControls>();
    const float strip = sdk::kBannerStripHeight * screen.y / 1080;
    std::vector<ScreenRect> rects;
    for (Object* child : hud.Children()) {
      if (!child->GetComponent<Button>()) continue;
      SCOPED_TRACE(child->Name());
      const ScreenRect r = child->GetComponent<UiRect>()->DrawnRect();
      EXPECT_GE(r.max.y - r.min.y, screen.y / 10);
      EXPECT_GE(r.min.x, 0);
      EXPECT_LE(r.max.x, screen.x);
      EXPECT_GE(r.min.y, strip);
      EXPECT_LE(r.max.y, screen.y - strip);
      for (const ScreenRect& other : rects)
        EXPECT_FALSE(r.min.x < other.max.x && other.min.x < r.max.x && r.min.y < other.max.y && other.min.y < r.max.y);
      rects.push_back(r);
    }
    EXPECT_EQ(rects.size(), 6u);  // left, right, gas, brake, handbrake, camera

    Input& input = t->Get<Input>();
    auto centre = [](const Ref<Selectable>& b) { return b->Owner().GetComponent<UiRect>()->DrawnRect().Center(); };
    input.InjectTouchDown(1, centre(controls.steerLeft));
    input.InjectTouchDown(2, centre(controls.gas));
    t.Frames(2);
    EXPECT_EQ(yard.car->steerInput, -1);
    EXPECT_EQ(yard.car->throttleInput, 1);
    input.InjectTouchUp(1, centre(controls.steerLeft));
    t.Frames(2);
    EXPECT_EQ(yard.car->steerInput, 0);
    EXPECT_EQ(yard.car->throttleInput, 1);  // the other thumb still holds the gas
  }
}

}  // namespace
}  // namespace ember::kits
