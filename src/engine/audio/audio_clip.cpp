/*
 * Keeps a sound as 16-bit samples and uploads them to an OpenAL buffer when BufferOn is first
 * asked for one. The constructors pass each float through Quantise, and Samples divides by the
 * same scale to get floats back. buffer_ and device_ change together, so a clip has a buffer on
 * one device at a time.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/al_device.h"
#include "engine/core/registry.h"

namespace ember {

namespace {
constexpr float kFullScale = 32767;
}

int16_t AudioClip::Quantise(float sample) const {
  // Checked before the clamp, which would let NaN through to lround. Infinities throw too.
  if (!std::isfinite(sample)) throw ResourceError("the sound '" + name_ + "' has a sample that is not a number");
  // 0.5 becomes 16383.5 and rounds to 16384; -2 is clamped and gives -32767.
  return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
}

AudioClip::AudioClip(std::string name, const std::vector<float>& samples, int sampleRate, int channels)
    : name_(std::move(name)), samples_(samples.size()), sampleRate_(sampleRate), channels_(channels == 2 ? 2 : 1) {
  for (size_t i = 0; i < samples.size(); ++i) samples_[i] = Quantise(samples[i]);
}

// The longer side is cut: 100 left and 90 right samples make 90 frames, 180 values.
AudioClip::AudioClip(std::string name, const std::vector<float>& left, const std::vector<float>& right, int sampleRate)
    : name_(std::move(name)), samples_(2 * std::min(left.size(), right.size())), sampleRate_(sampleRate), channels_(2) {
  for (size_t i = 0; i < samples_.size() / 2; ++i) {
    samples_[2 * i] = Quantise(left[i]);
    samples_[2 * i + 1] = Quantise(right[i]);
  }
}

std::vector<float> AudioClip::Samples() const {
  std::vector<float> out(samples_.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(samples_[i]) / kFullScale;
  return out;
}

AudioClip::~AudioClip() { Release(); }

AudioClip::AudioClip(AudioClip&& other) noexcept
    : name_(std::move(other.name_)),
      samples_(std::move(other.samples_)),
      sampleRate_(other.sampleRate_),
      channels_(other.channels_),
      buffer_(std::exchange(other.buffer_, 0)),
      device_(std::move(other.device_)) {}

AudioClip& AudioClip::operator=(AudioClip&& other) noexcept {
  if (this == &other) return *this;
  // Frees this clip's own buffer before its id is overwritten; without the self check above,
  // self-assignment would lose it.
  Release();
  name_ = std::move(other.name_);
  samples_ = std::move(other.samples_);
  sampleRate_ = other.sampleRate_;
  channels_ = other.channels_;
  buffer_ = std::exchange(other.buffer_, 0);
  device_ = std::move(other.device_);
  return *this;
}

void AudioClip::Release() {
  if (!buffer_) return;
  if (auto device = device_.lock()) {
    // A buffer id means something only on its own device, so that context must be current for the
    // delete.
    device->MakeCurrent();
    ALuint id = buffer_;
    alDeleteBuffers(1, &id);
  }
  buffer_ = 0;
  device_.reset();
}

unsigned AudioClip::BufferOn(const std::shared_ptr<AlDevice>& device) const {
  if (buffer_ && device_.lock() == device) return buffer_;
  const_cast<AudioClip*>(this)->Release();
  if (!device || samples_.empty()) return 0;
  device->MakeCurrent();
  ALuint id = 0;
  alGenBuffers(1, &id);
  const ALenum format = channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(id, format, samples_.data(), static_cast<ALsizei>(samples_.size() * sizeof(int16_t)), sampleRate_);
  // buffer_ is set only after a good upload, so the next call tries again after a failure.
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &id);
    return 0;
  }
  buffer_ = id;
  device_ = device;
  return buffer_;
}

}  // namespace ember
