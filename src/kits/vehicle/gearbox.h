#pragma once
#include <vector>

namespace ember::kits {

/// A simple automatic: it picks the gear from the revs that the wheels give
/// the engine, and turns the engine's torque into a push at the tyres.
class Gearbox {
 public:
  std::vector<float> ratios{3.2f, 2.0f, 1.4f, 1.05f, 0.85f};
  float reverseRatio = 3.2f;
  float finalDrive = 3.4f;
  float idleRpm = 900, redlineRpm = 6500;
  // Early shifts: an easy drone at a cruise, not a scream at the limiter.
  float upshiftRpm = 4600, downshiftRpm = 2200;
  float shiftTime = 0.25f;  // seconds without drive while a gear changes
  float efficiency = 0.85f;

  /// `wheelSpeed`: m/s at the driven tyres, signed; `direction`: 1 forward
  /// wanted, -1 reverse, 0 coasting; `throttle` 0..1 lets the revs rise while the clutch slips.
  void Update(float dt, float wheelSpeed, float wheelRadius, int direction, float throttle);
  /// Newtons at the tyres, all driven wheels together; signed like the gear.
  float DriveForce(float torque, float throttle, float wheelRadius) const;

  /// 1 and up forward, -1 reverse.
  int Gear() const { return gear_; }
  float Rpm() const { return rpm_; }
  bool Shifting() const { return shifting_ > 0; }

 private:
  float Ratio() const;

  int gear_ = 1;
  float rpm_ = 900;
  float shifting_ = 0;
};

}  // namespace ember::kits
