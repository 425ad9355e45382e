#include "kits/vehicle/gearbox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ember::kits {

float Gearbox::Ratio() const {
  if (gear_ < 0) return reverseRatio * finalDrive;
  return ratios[static_cast<size_t>(std::clamp(gear_, 1, static_cast<int>(ratios.size())) - 1)] * finalDrive;
}

void Gearbox::Update(float dt, float wheelSpeed, float wheelRadius, int direction, float throttle) {
  shifting_ = std::max(0.0f, shifting_ - dt);
  // Into reverse only from a stop, and back the same way.
  if (direction < 0 && gear_ > 0 && wheelSpeed < 0.5f) gear_ = -1, shifting_ = shiftTime;
  if (direction > 0 && gear_ < 0 && wheelSpeed > -0.5f) gear_ = 1, shifting_ = shiftTime;
  const float perRadian = 60 / (2 * std::numbers::pi_v<float>);
  auto wheelRpm = [&] { return std::abs(wheelSpeed) / wheelRadius * Ratio() * perRadian; };
  if (gear_ > 0 && !Shifting()) {
    if (wheelRpm() > upshiftRpm && gear_ < static_cast<int>(ratios.size()))
      ++gear_, shifting_ = shiftTime;
    else if (wheelRpm() < downshiftRpm && gear_ > 1)
      --gear_, shifting_ = shiftTime;
  }
  // Pulling away the clutch slips, so the engine may run above what the wheels give it.
  const bool pullingAway = gear_ == 1 || gear_ == -1;
  const float slip = pullingAway ? idleRpm + throttle * 2200 : idleRpm;
  const float target = std::clamp(std::max(wheelRpm(), slip), idleRpm, redlineRpm);
  rpm_ += (target - rpm_) * std::min(1.0f, dt * 8);
}

float Gearbox::DriveForce(float torque, float throttle, float wheelRadius) const {
  if (Shifting() || throttle <= 0) return 0;
  // A broad curve: most pull in the middle of the range, nothing at the limiter.
  const float share = std::clamp((rpm_ - idleRpm) / (redlineRpm - idleRpm), 0.0f, 1.0f);
  const float curve = rpm_ >= redlineRpm ? 0 : 0.72f + 0.28f * std::sin(std::numbers::pi_v<float> * share);
  const float force = torque * curve * throttle * Ratio() * efficiency / wheelRadius;
  return gear_ < 0 ? -force : force;
}

}  // namespace ember::kits
