#include "engine/audio/speech.h"

extern "C" {
#include <flite.h>
cst_voice* register_cmu_us_kal(const char* voxdir);
}

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace ember {

namespace {

cst_voice* Voice() {
  // Lifetime: the voice is built once and kept until the process ends.
  static cst_voice* voice = [] {
    flite_init();
    return register_cmu_us_kal(nullptr);
  }();
  return voice;
}

}  // namespace

std::shared_ptr<AudioClip> Speech::Say(const std::string& name, const std::string& text, float gain) {
  // The synthesiser keeps state of its own: one line at a time, whichever thread asks.
  static std::mutex mutex;
  std::unique_lock lock(mutex);
  cst_voice* voice = Voice();
  if (!voice || text.empty()) return nullptr;
  cst_wave* wave = flite_text_to_wave(text.c_str(), voice);
  lock.unlock();
  if (!wave) return nullptr;
  std::vector<float> samples(static_cast<size_t>(wave->num_samples) * static_cast<size_t>(wave->num_channels));
  float peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(wave->samples[i]) / 32768.0f;
    peak = std::max(peak, std::fabs(samples[i]));
  }
  // Levelled to a fixed peak so lines sit with the rest of the mix.
  const float scale = peak > 0 ? std::min(0.8f / peak, 4.0f) * gain : 0;
  for (float& s : samples) s = std::clamp(s * scale, -1.0f, 1.0f);
  const int rate = wave->sample_rate;
  const int channels = wave->num_channels;
  delete_wave(wave);
  if (samples.empty()) return nullptr;
  return std::make_shared<AudioClip>(name, std::move(samples), rate, channels);
}

}  // namespace ember
