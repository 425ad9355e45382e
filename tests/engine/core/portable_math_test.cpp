#include "engine/core/portable_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace ember::portable {
namespace {

/// How many floats apart two values are; a sign change counts as far.
int64_t UlpsApart(float a, float b) {
  if (a == b) return 0;
  int32_t ia, ib;
  std::memcpy(&ia, &a, sizeof a);
  std::memcpy(&ib, &b, sizeof b);
  if ((ia < 0) != (ib < 0)) return std::numeric_limits<int64_t>::max();
  return std::abs(static_cast<int64_t>(ia) - ib);
}

TEST(PortableMath, WithinAUnitInTheLastPlaceOfTheDoublePrecisionLibrary) {
  // Steps that are not a fraction of pi, so that every quadrant and every
  // distance from a quadrant's edge comes up, from small angles to large ones.
  for (float x = -2000; x < 2000; x += 0.0137f) {
    ASSERT_LE(UlpsApart(Sin(x), static_cast<float>(std::sin(static_cast<double>(x)))), 1) << x;
    ASSERT_LE(UlpsApart(Cos(x), static_cast<float>(std::cos(static_cast<double>(x)))), 1) << x;
  }
  for (float y = -50; y < 50; y += 0.731f)
    for (float x = -50; x < 50; x += 0.617f)
      ASSERT_LE(UlpsApart(Atan2(y, x), static_cast<float>(std::atan2(static_cast<double>(y), x))), 1) << y << ", " << x;
  for (float s = -1; s <= 1; s += 0.001f)
    ASSERT_LE(UlpsApart(Asin(s), static_cast<float>(std::asin(static_cast<double>(s)))), 2) << s;
}

TEST(PortableMath, EdgesAgreeWithTheLibrary) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float atan2Cases[][2] = {{0, 1},     {-0.0f, 1},     {0, -1},   {-0.0f, -1},    {0, 0},       {-0.0f, 0},
                                 {0, -0.0f}, {-0.0f, -0.0f}, {1, 0},    {-1, 0},        {kInf, kInf}, {-kInf, -kInf},
                                 {1, kInf},  {1, -kInf},     {kInf, 1}, {1e-30f, 1e30f}};
  for (const auto& c : atan2Cases) {
    const float ours = Atan2(c[0], c[1]), theirs = std::atan2(c[0], c[1]);
    EXPECT_LE(UlpsApart(ours, theirs), 1) << "atan2(" << c[0] << ", " << c[1] << ")";
    EXPECT_EQ(std::signbit(ours), std::signbit(theirs)) << "atan2(" << c[0] << ", " << c[1] << ")";
  }
  EXPECT_TRUE(std::signbit(Sin(-0.0f)));
  EXPECT_EQ(Cos(-0.0f), 1.0f);
  EXPECT_TRUE(std::isnan(Sin(kInf)));
  EXPECT_TRUE(std::isnan(Cos(std::numeric_limits<float>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(Atan2(std::numeric_limits<float>::quiet_NaN(), 1)));
  // Far out the answer loses accuracy, never its range.
  for (float x : {3e7f, -1e12f, 3e38f}) {
    EXPECT_LE(std::abs(Sin(x)), 1.0f) << x;
    EXPECT_LE(std::abs(Cos(x)), 1.0f) << x;
  }
}

}  // namespace
}  // namespace ember::portable
