// Drives the car through the cones of the yard, one thumb on the steering
// buttons and one on the pedals, then parks it in the bay and pulls the
// handbrake.
#include <cmath>

#include "content/vehicle/drive_yard.h"
#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "kits/vehicle/car_camera.h"
#include "kits/vehicle/car_controls.h"
#include "kits/vehicle/vehicle_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;
namespace yard = vehicle::yard;

constexpr int kSteerThumb = 1, kPedalThumb = 2;

/// Keeps one thumb on one button, moving it only when the wanted button changes.
struct Thumb {
  Driver& d;
  int finger;
  const Selectable* on = nullptr;
  void Hold(const Ref<Selectable>& button) {
    const Selectable* wanted = button ? &*button : nullptr;
    if (wanted == on) return;
    if (on) d.Up(finger);
    on = wanted;
    if (on) d.Down(finger, ShareOf(d.GetWorld(), button->Owner()));
  }
};

float Heading(const Transform& t) {
  const glm::vec3 f = t.Forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

Routine Drive(Driver& d) {
  World& world = d.GetWorld();
  auto* controls = world.FindObjectOfType<kits::CarControls>();
  if (!controls || !controls->car) {
    d.Fail("no car controls in the scene");
    co_return;
  }
  kits::VehicleController& car = *controls->car;
  kits::CarCamera* camera = controls->camera.Get();
  Object* viewObject = world.Find("RCCUi/CameraView");
  if (!camera || !viewObject) {
    d.Fail("no car camera or no camera switch");
    co_return;
  }
  const glm::vec2 viewButton =
      viewObject->GetComponent<UiRect>()->DrawnRect().Center() / world.Get<Input>().ScreenSize();
  const Transform& body = car.GetTransform();
  co_await Seconds(1);
  d.Shot("start");

  // Weave: left of the first cone, right of the next, and so on, then to the bay's mouth and in.
  std::vector<glm::vec2> route;
  for (size_t i = 0; i < yard::kCones.size(); ++i)
    route.push_back(yard::kCones[i] + glm::vec2(i % 2 ? 3.2f : -3.2f, 0));
  route.push_back(yard::kBay + glm::vec2(0, -12));
  route.push_back(yard::kBay + glm::vec2(0, -6));
  route.push_back(yard::kBay);
  std::vector<float> passedAt(yard::kCones.size(), 0);

  Thumb steer{d, kSteerThumb}, pedal{d, kPedalThumb};
  size_t next = 0;
  bool shotWeaving = false, viewFromAbove = false;
  while (next < route.size()) {
    const glm::vec3 at = body.Position();
    const glm::vec2 xz(at.x, at.z);
    for (size_t i = 0; i < yard::kCones.size(); ++i)
      if (passedAt[i] == 0 && at.z > yard::kCones[i].y) passedAt[i] = at.x - yard::kCones[i].x;
    const bool last = next + 1 == route.size();
    const float toPoint = glm::distance(xz, route[next]);
    if ((!last && (toPoint < 2.5f || at.z > route[next].y)) || (last && (toPoint < 0.8f || at.z > route[next].y))) {
      ++next;
      continue;
    }
    if (next == 2 && !shotWeaving) {
      d.Shot("weaving");
      shotWeaving = true;
    }
    // Into the bay the view from above helps: a third finger taps the camera switch.
    if (next + 2 == route.size() && !viewFromAbove) {
      d.StartRoutine(d.Tap(viewButton));  // alongside the driving: the thumbs stay where they are
      viewFromAbove = true;
    }
    // Into the bay, aim a few metres ahead on its middle line, so the car comes in square.
    const bool inBay = next + 2 >= route.size();
    const glm::vec2 aim = inBay ? glm::vec2(yard::kBay.x, at.z + 5) : route[next];
    const glm::vec2 to = aim - xz;
    const float error = std::remainder(glm::degrees(std::atan2(to.x, to.y)) - Heading(body), 360.0f);
    steer.Hold(error > 4 ? controls->steerRight : error < -4 ? controls->steerLeft : Ref<Selectable>());
    // Gentle through the cones, slower into the bay.
    const float wanted = last ? std::clamp(toPoint * 2.2f, 4.0f, 12.0f) : 22;
    const float speed = car.SpeedKmh();
    pedal.Hold(speed < wanted - 2 ? controls->gas : speed > wanted + 5 ? controls->brake : Ref<Selectable>());
    co_await NextFrame();
  }
  // Stop in the bay; let go of the brake before it turns into reverse.
  steer.Hold({});
  while (car.SpeedKmh() > 0.3f) {
    pedal.Hold(controls->brake);
    co_await NextFrame();
  }
  pedal.Hold(controls->handbrake);
  co_await Seconds(1);
  pedal.Hold({});
  co_await Seconds(1);
  if (camera->view != kits::CarCamera::View::Top) {
    d.Fail("the camera switch did not give the view from above");
    co_return;
  }
  d.Shot("parked-from-above");
  co_await d.StartRoutine(d.Tap(viewButton));
  co_await Seconds(0.5);
  d.Shot("parked");
  if (camera->view != kits::CarCamera::View::ThirdPerson) {
    d.Fail("the camera switch did not bring the follow view back");
    co_return;
  }

  for (size_t i = 0; i < yard::kCones.size(); ++i) {
    const bool rightSide = (i % 2 ? 1.0f : -1.0f) * passedAt[i] > 1.0f;
    if (!rightSide) {
      d.Fail("went the wrong side of cone " + std::to_string(i + 1));
      co_return;
    }
  }
  const glm::vec3 end = body.Position();
  const float sideways = std::abs(end.x - yard::kBay.x), along = std::abs(end.z - yard::kBay.y);
  const float squareness = std::abs(Heading(body));
  d.Say("parked " + std::to_string(sideways) + " m off the bay's middle line, " + std::to_string(along) +
        " m along it, " + std::to_string(squareness) + " degrees askew");
  if (sideways < yard::kBayHalfWidth - 0.6f && along < 1.8f && squareness < 10 && std::abs(car.SpeedKmh()) < 0.5f)
    d.Succeed();
  else
    d.Fail("the car is not parked in the bay");
}

const RegisterScript kDrive({"drive", "forest", "wove through the cones and parked in the bay", 180, Drive,
                             "DriveYard"});

}  // namespace
}  // namespace emberwood::autoplay
