#pragma once

namespace ember {

/// The shape of a tween's progress from 0 to 1.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Maps linear progress t in [0, 1] to eased progress; back and elastic
/// overshoot, and every ease gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace ember
