#pragma once
#include <glm/glm.hpp>

#include <cmath>

/// Sine, cosine and arc tangent that give the same bits on every machine.
///
/// The C library's versions differ in their last bit between processors (and
/// between builds of the library for one processor), which is enough to move a
/// tree from one side of a keep-out line to the other. Whatever decides where
/// things stand in a world uses these: they are computed in double precision
/// with nothing but adds, multiplies, divides and square roots, which every
/// IEEE machine rounds alike. Within a million radians they are within a unit
/// in the last place of float.
namespace ember::portable {

float Sin(float radians);
float Cos(float radians);
/// The angle of (x, y) from the x axis, in (-pi, pi], as std::atan2(y, x).
float Atan2(float y, float x);

inline float Asin(float s) { return Atan2(s, std::sqrt((1 - s) * (1 + s))); }
inline float Tan(float radians) { return Sin(radians) / Cos(radians); }

/// (sin, cos) of a bearing: the unit step along it in the ground's (x, z).
inline glm::vec2 Bearing(float radians) { return {Sin(radians), Cos(radians)}; }

}  // namespace ember::portable
