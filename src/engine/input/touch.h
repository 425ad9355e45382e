#pragma once
#include <glm/glm.hpp>

#include <cstdint>

namespace ember {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The id the desktop mouse uses when it acts as a finger.
inline constexpr int64_t kMouseTouchId = -1;

/// One finger on the screen, in pixels from the top-left, y down. A touch lives
/// from the frame it began to the frame after it ended or was cancelled.
struct Touch {
  int64_t id = 0;
  glm::vec2 position{0};
  glm::vec2 delta{0};  // pixels moved this frame
  glm::vec2 startPosition{0};
  TouchPhase phase = TouchPhase::Began;
  double startTime = 0;  // real seconds since the world began

  bool Active() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace ember
