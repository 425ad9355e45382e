#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ember {

/// An open OpenAL device with its context, either the machine's default output
/// or a loopback device that mixes into memory when asked. Engine-internal.
class AlDevice {
 public:
  enum class Kind { Output, Loopback };
  /// Null when the device cannot be opened; `failure` says why.
  static std::shared_ptr<AlDevice> Open(Kind kind, int sampleRate, std::string& failure);
  ~AlDevice();
  AlDevice(const AlDevice&) = delete;
  AlDevice& operator=(const AlDevice&) = delete;

  Kind GetKind() const { return kind_; }
  int SampleRate() const { return sampleRate_; }
  /// OpenAL has one current context per process; every entry point makes ours current.
  void MakeCurrent() const;
  /// Loopback only: mixes `frames` stereo frames, interleaved left and right.
  std::vector<float> Render(int frames);

 private:
  AlDevice() = default;
  Kind kind_ = Kind::Output;
  int sampleRate_ = 0;
  void* device_ = nullptr;   // ALCdevice
  void* context_ = nullptr;  // ALCcontext
};

}  // namespace ember
