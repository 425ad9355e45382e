#include "kits/vehicle/car_camera.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "kits/vehicle/vehicle_controller.h"

namespace ember::kits {
namespace {

float Heading(const Transform& t) {
  const glm::vec3 f = t.Forward();
  return std::atan2(f.x, f.z);
}

}  // namespace

void CarCamera::SetView(View v) {
  view = v;
  Snap();
}

void CarCamera::Snap() {
  following_ = target.Get();
  if (!target) return;
  yaw_ = Heading(target->GetTransform());
  Place(1);
}

void CarCamera::LateUpdate() {
  if (target.Get() != following_) Snap();
  if (!target) return;
  const float dt = GetWorld().time.deltaTime;
  // Swing round after the car's heading; reversing keeps the camera behind.
  const float error = std::remainder(Heading(target->GetTransform()) - yaw_, 2 * glm::pi<float>());
  yaw_ += error * std::min(1.0f, dt * followSharpness);
  Place(std::min(1.0f, dt * followSharpness * 2));
}

void CarCamera::Place(float follow) {
  const glm::vec3 car = target->GetTransform().Position();
  const glm::quat heading = glm::angleAxis(yaw_, glm::vec3(0, 1, 0));
  Transform& t = GetTransform();
  if (view == View::Top) {
    // Straight down, the car's nose at the top of the screen.
    t.SetPositionAndRotation(car + glm::vec3(0, topHeight, 0),
                             heading * glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    return;
  }
  const glm::vec3 focus = car + glm::vec3(0, lookHeight, 0);
  glm::vec3 wanted = car + heading * glm::vec3(0, height, -distance);
  // Pull in rather than look from inside a bank.
  const glm::vec3 toCamera = wanted - focus;
  if (auto hit = Physics::Raycast(GetWorld(), focus, glm::normalize(toCamera), glm::length(toCamera), obstacleMask))
    wanted = focus + glm::normalize(toCamera) * std::max(hit->distance - 0.3f, 1.0f);
  // Height follows at once (bumps would bob the view otherwise); the rest catches up.
  glm::vec3 at = glm::mix(t.Position(), wanted, follow);
  at.y = std::max(at.y, wanted.y - 0.5f);
  t.SetPosition(follow >= 1 ? wanted : at);
  t.LookAt(focus);
}

}  // namespace ember::kits
