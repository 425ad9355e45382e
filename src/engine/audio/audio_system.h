#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace ember {

class AlDevice;
class AudioSource;
class AudioListener;

/// Where the mix goes: the machine's sound device, memory (tests and headless
/// runs measure it), or nowhere (no device: everything keeps time, silently).
enum class AudioOutput { Device, Loopback, Silent };

/// The mixer: a fixed pool of voices shared by every AudioSource, moved to
/// follow their objects after LateUpdate. Pausing the world silences it all.
class AudioSystem : public System {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kVoices = 32;
  /// Master gain before the limiter: a few sources at scale 2 or 3 sum without clipping.
  static constexpr float kHeadroom = 0.5f;

  explicit AudioSystem(World& world);
  ~AudioSystem() override;
  int Order() const override { return 100; }  // after the systems that move things

  /// Opens the output; the machine's device is opened on first use otherwise.
  /// Falls back to Silent, with one log line, when the wanted one will not open.
  AudioOutput Open(AudioOutput wanted);
  AudioOutput Output();
  int SampleRate() const;
  /// Loopback only: mixes `frames` stereo frames (interleaved left, right) into memory.
  std::vector<float> Mix(int frames);

  float listenerVolume = 1;
  bool listenerPaused = false;

  /// Voices playing or paused, one-shots included.
  int ActiveVoices() const;

  // For AudioSource and AudioListener.
  void Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale, bool oneShot);
  void StopSource(const AudioSource& source, bool oneShotsToo);
  void PauseSource(const AudioSource& source, bool paused);
  bool SourcePlaying(const AudioSource& source) const;
  float SourceTime(const AudioSource& source) const;
  void SetSourceTime(const AudioSource& source, float seconds);
  void ListenerEnabled(AudioListener& listener, bool enabled);

  void LateFrame() override;
  void Paused(bool paused) override;
  void Shutdown() override;

 private:
  struct Voice;
  Voice* Acquire(int priority);
  Voice* MainVoice(const AudioSource& source) const;
  void Release(Voice& voice);
  bool Finished(const Voice& voice) const;
  void Apply(Voice& voice, const AudioListener* listener);
  void SetPausedAl(Voice& voice);
  /// Stops every voice and lets go of their sources and of the device.
  void CloseDevice();

  std::shared_ptr<AlDevice> device_;
  AudioOutput output_ = AudioOutput::Silent;
  bool opened_ = false;
  bool appPaused_ = false;
  uint64_t startCounter_ = 0;
  std::vector<std::unique_ptr<Voice>> voices_;
  std::vector<Ref<AudioListener>> listeners_;  // enabled ones, the last hears
};

}  // namespace ember
