#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ember {

class AlDevice;

/// A sound held in memory: interleaved samples, one or two channels, kept as
/// 16-bit integers (half the room of floats, and far below hearing). Owns the
/// sound card's copy of it, made on first play and freed with the clip (or with
/// the device, whichever goes first). Move-only.
class AudioClip {
 public:
  /// `samples` are in [-1, 1]; louder ones are clipped there. Throws
  /// ResourceError, by name, for a sample that is not a number.
  AudioClip(std::string name, const std::vector<float>& samples, int sampleRate, int channels = 1);
  /// Two channels of the same length, interleaved here without a float copy of both.
  AudioClip(std::string name, const std::vector<float>& left, const std::vector<float>& right, int sampleRate);
  ~AudioClip();
  AudioClip(AudioClip&& other) noexcept;
  AudioClip& operator=(AudioClip&& other) noexcept;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  /// Sample frames (one sample of every channel).
  size_t Frames() const { return channels_ ? samples_.size() / static_cast<size_t>(channels_) : 0; }
  /// Seconds.
  float Length() const { return sampleRate_ ? static_cast<float>(Frames()) / static_cast<float>(sampleRate_) : 0; }
  /// A copy of the samples as floats in [-1, 1], for measuring the sound.
  std::vector<float> Samples() const;

  /// The buffer id on `device`, uploading the samples when it has none there.
  unsigned BufferOn(const std::shared_ptr<AlDevice>& device) const;

 private:
  void Release();
  int16_t Quantise(float sample) const;

  std::string name_;
  std::vector<int16_t> samples_;
  int sampleRate_ = 0;
  int channels_ = 1;
  // Lifetime: the buffer lives on one device; a closed device has freed it already.
  mutable unsigned buffer_ = 0;
  mutable std::weak_ptr<AlDevice> device_;
};

}  // namespace ember
