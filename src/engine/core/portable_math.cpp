#include "engine/core/portable_math.h"

#include <cmath>
#include <limits>

namespace ember::portable {
namespace {

constexpr double kPi = 3.14159265358979311600e+00;
constexpr double kHalfPi = 1.57079632679489655800e+00;
constexpr double kQuarterPi = 7.85398163397448278999e-01;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
// pi/2 split in two: the first part has 33 significant bits, so that a
// quadrant count below 2^20 times it is exact.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kTanEighthPi = 4.14213562373095034e-01;

/// sin and cos on [-pi/4, pi/4] by their series, which there converge past double precision.
double SinNear(double r) {
  const double r2 = r * r;
  const double p =
      -1.0 / 6 +
      r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 + r2 * (-1.0 / 39916800 + r2 * (1.0 / 6227020800)))));
  return r + r * r2 * p;
}

double CosNear(double r) {
  const double r2 = r * r;
  const double p =
      1.0 / 24 + r2 * (-1.0 / 720 +
                       r2 * (1.0 / 40320 + r2 * (-1.0 / 3628800 + r2 * (1.0 / 479001600 + r2 * (-1.0 / 87178291200)))));
  return 1 - 0.5 * r2 + r2 * r2 * p;
}

/// sin (quarter 0) or cos (quarter 1) of x: reduced by quadrants of pi/2.
float Trig(float x, int quarter) {
  if (!std::isfinite(x)) return std::numeric_limits<float>::quiet_NaN();
  if (x == 0 && quarter == 0) return x;  // keeps the sign of zero
  // Far out, first take whole turns off exactly; accuracy falls off there,
  // but the answer is still the same everywhere.
  const double d = std::fabs(x) < 1e6f ? x : std::fmod(static_cast<double>(x), 2 * kPi);
  const double k = std::floor(d * kTwoOverPi + 0.5);
  const double r = (d - k * kHalfPiHigh) - k * kHalfPiLow;
  // Which quadrant, 0..3, without converting a huge count to an integer.
  const int q = (static_cast<int>(k - 4 * std::floor(k / 4)) + quarter) & 3;
  switch (q) {
    case 0:
      return static_cast<float>(SinNear(r));
    case 1:
      return static_cast<float>(CosNear(r));
    case 2:
      return static_cast<float>(-SinNear(r));
    default:
      return static_cast<float>(-CosNear(r));
  }
}

/// atan on [0, 1].
double AtanUnit(double t) {
  double base = 0;
  if (t > kTanEighthPi) {
    base = kQuarterPi;
    t = (t - 1) / (t + 1);  // now within +-tan(pi/8)
  }
  // Halve the angle once more; its series then needs a dozen terms.
  const double u = t / (1 + std::sqrt(1 + t * t));
  const double u2 = u * u;
  double p = 0;
  for (int n = 12; n >= 0; --n) p = (n % 2 ? -1.0 : 1.0) / (2 * n + 1) + u2 * p;
  return base + 2 * u * p;
}

}  // namespace

float Sin(float radians) { return Trig(radians, 0); }
float Cos(float radians) { return Trig(radians, 1); }

float Atan2(float y, float x) {
  if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<float>::quiet_NaN();
  const double ax = std::fabs(x), ay = std::fabs(y);
  double a;
  if (std::isinf(ax) && std::isinf(ay))
    a = kQuarterPi;
  else if (ay <= ax)
    a = ax == 0 ? 0 : AtanUnit(ay / ax);
  else
    a = kHalfPi - AtanUnit(ax / ay);
  if (std::signbit(x)) a = kPi - a;
  return std::copysign(static_cast<float>(a), y);
}

}  // namespace ember::portable
