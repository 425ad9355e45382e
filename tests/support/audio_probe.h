/*
 * Makes a test tone and measures the loudness of sample buffers.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace ember::test {

/// A sine of `seconds` at full scale (peak 1): the loudest honest clip.
inline std::shared_ptr<AudioClip> SineClip(float seconds = 1, float hz = 440, int rate = 44100) {
  // The cast drops any fraction of a sample; the defaults give 1 * 44100 = 44100 samples on one
  // channel.
  std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(rate)));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = std::sin(2 * std::numbers::pi_v<float> * hz * static_cast<float>(i) / static_cast<float>(rate));
  return std::make_shared<AudioClip>("sine", std::move(samples), rate, 1);
}

inline float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

// Sums in double to limit rounding over long buffers. An empty buffer gives 0 instead of dividing
// by zero, and a full-scale sine over whole periods gives about 0.707.
inline float Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace ember::test
