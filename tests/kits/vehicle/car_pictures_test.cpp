#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/forest/sky.h"
#include "content/sound/catalogue.h"
#include "content/vehicle/drive_yard.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "kits/vehicle/car_camera.h"
#include "kits/vehicle/vehicle_controller.h"
#include "support/picture_window.h"
#include "support/test_world.h"

namespace ember::kits {
namespace {

// Pictures of the car in its yard to look at; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter=*CarPictures*, into EMBER_PICTURES or here.
TEST(CarPictures, DISABLED_SavesViews) {
  std::string why;
  std::unique_ptr<Window> window = test::OpenHiddenWindow({1280, 720}, why);
  if (!window) GTEST_SKIP() << why;
  test::TestWorld t;
  t->Get<Renderer>().SetWindow(window.get());
  RegisterSounds(t->resources);
  t->BeginBuild();
  vehicle::BuildDriveYard(t.world());
  t->EndBuild();
  t.Advance(1.5f, 0.05f);

  const std::filesystem::path folder = test::PicturesFolder();
  auto save = [&](const char* file) {
    t.Frames(2, 0.05f);
    ASSERT_TRUE(t->Get<Renderer>().SaveScreenshot((folder / file).string()));
    std::printf("%s\n", file);
  };
  auto* follow = t->FindObjectOfType<CarCamera>();
  auto cars = t->FindObjectsOfType<VehicleController>();
  ASSERT_TRUE(follow && cars.size() == 2);
  VehicleController& red = *follow->target;
  VehicleController& blue = *(cars[0] == &red ? cars[1] : cars[0]);

  save("car_follow.png");
  // Drive off a little with the wheel turned, so the wheels show their lock; the
  // on-screen controls would hold the pedals at rest, so they go first.
  t->Find("RCCUi")->SetActive(false);
  red.throttleInput = 0.7f;
  red.steerInput = -1;
  t.Advance(1.6f, 0.02f);
  red.throttleInput = 0;
  save("car_turning.png");
  follow->ToggleView();
  save("car_top.png");

  // Close views by hand: the follow camera steps aside.
  follow->SetEnabled(false);
  Transform& eye = follow->GetTransform();
  auto look = [&](VehicleController& car, glm::vec3 from, const char* file) {
    const Transform& c = car.GetTransform();
    eye.SetPosition(c.TransformPoint(from));
    eye.LookAt(c.TransformPoint({0, 0.7f, 0}));
    save(file);
  };
  for (Animator* door : blue.Owner().GetComponentsInChildren<Animator>()) door->SetBool("Open", true);
  t.Advance(1, 0.05f);
  look(blue, {-4.5f, 1.8f, 4.2f}, "car_blue_doors_open.png");
  look(blue, {-6, 1.2f, 0}, "car_blue_side.png");
  look(red, {3.5f, 1.6f, -4.5f}, "car_red_rear.png");
  look(red, {-3, 1.4f, 5}, "car_red_front.png");
  forest::SetSkyTime(t.world(), forest::SkyTime::Night);
  look(red, {2.5f, 2.2f, -6}, "car_red_night.png");
  t->Get<Renderer>().SetWindow(nullptr);
}

}  // namespace
}  // namespace ember::kits
