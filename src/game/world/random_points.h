#pragma once
#include <glm/glm.hpp>

#include "engine/core/random.h"

/// A point drawn uniformly inside the unit circle (x, y).
inline glm::vec2 InsideUnitCircle(ember::Random& random) {
  for (;;) {
    const glm::vec2 p = random.Range(glm::vec2(-1), glm::vec2(1));
    if (glm::dot(p, p) <= 1) return p;
  }
}

/// A point drawn uniformly inside the unit sphere.
inline glm::vec3 InsideUnitSphere(ember::Random& random) {
  for (;;) {
    const glm::vec3 p = random.Range(glm::vec3(-1), glm::vec3(1));
    if (glm::dot(p, p) <= 1) return p;
  }
}
