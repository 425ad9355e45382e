/*
 * Plays clips on a fixed pool of voices, each backed by an OpenAL source or, without a device, by
 * a clock of its own. Start obtains a voice from Acquire, gives it the clip and sets it going.
 * LateFrame then visits the assigned voices, releases those that finished or lost their owner, and
 * sends fresh gain, pitch and position through Apply. Pauses by the application, the user and the
 * listener are tracked separately and joined in SetPausedAl.
 */
#include "engine/audio/audio_system.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/audio/al_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace ember {

/// One mixer channel. Owned by one source at a time: its clip, or one of its one-shots.
struct AudioSystem::Voice {
  ALuint al = 0;  // 0 when silent: the voice keeps its own time instead
  bool assigned = false;
  Ref<AudioSource> owner;
  const AudioSource* ownerRaw = nullptr;  // identifies the owner even after it is gone
  std::shared_ptr<AudioClip> clip;        // kept alive while it plays
  bool oneShot = false;
  float volumeScale = 1;
  int priority = 128;
  // Taken from startCounter_, so the smaller value started earlier; Acquire settles equal
  // priorities with it.
  uint64_t started = 0;
  bool userPaused = false;
  bool listenerHeld = false;
  // The joined pause state last applied, which lets SetPausedAl act on changes only.
  bool alPaused = false;
  double time = 0;  // seconds into the clip, when silent
};

AudioSystem::AudioSystem(World& world) : System(world) {}

AudioSystem::~AudioSystem() { CloseDevice(); }

// The order matters: releasing detaches the clips' buffers, the AL sources are deleted while their
// device still exists, and the device goes last.
void AudioSystem::CloseDevice() {
  for (auto& voice : voices_) Release(*voice);
  if (device_) {
    device_->MakeCurrent();
    for (auto& voice : voices_)
      if (voice->al) alDeleteSources(1, &voice->al);
  }
  voices_.clear();
  device_.reset();
}

// Asking for the output already in use changes nothing. Any other request stops every sound and
// rebuilds the pool.
AudioOutput AudioSystem::Open(AudioOutput wanted) {
  if (opened_ && output_ == wanted) return output_;
  CloseDevice();
  // Set even if the device then fails to open, so Start and Output do not try it again on each
  // call.
  opened_ = true;
  output_ = AudioOutput::Silent;
  if (wanted != AudioOutput::Silent) {
    std::string failure;
    auto kind = wanted == AudioOutput::Loopback ? AlDevice::Kind::Loopback : AlDevice::Kind::Output;
    device_ = AlDevice::Open(kind, kSampleRate, failure);
    if (device_) {
      output_ = wanted;
    } else {
      Log::Info("sound is off: {}", failure);
    }
  }
  if (device_) {
    // Distance fading is done here, not by the library: the curve is ours.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, listenerVolume * kHeadroom);
  }
  for (int i = 0; i < kVoices; ++i) {
    auto voice = std::make_unique<Voice>();
    if (device_) {
      alGetError();
      alGenSources(1, &voice->al);
      if (alGetError() != AL_NO_ERROR) break;  // the device has fewer voices than we asked for
      // Positions are given relative to the listener and rolloff is off, so the library only pans;
      // Apply has already done the fading.
      alSourcei(voice->al, AL_SOURCE_RELATIVE, AL_TRUE);
      alSourcef(voice->al, AL_ROLLOFF_FACTOR, 0);
      // OpenAL caps a source's gain at 1 by default, which would flatten volume scales above 1.
      alSourcef(voice->al, AL_MAX_GAIN, 64);
    }
    voices_.push_back(std::move(voice));
  }
  return output_;
}

AudioOutput AudioSystem::Output() {
  if (!opened_) Open(AudioOutput::Device);
  return output_;
}

int AudioSystem::SampleRate() const { return device_ ? device_->SampleRate() : kSampleRate; }

std::vector<float> AudioSystem::Mix(int frames) {
  // The caller still gets the length it asked for, as silence: 100 frames give 200 zero samples.
  if (!device_ || output_ != AudioOutput::Loopback) return std::vector<float>(static_cast<size_t>(frames) * 2, 0.0f);
  return device_->Render(frames);
}

int AudioSystem::ActiveVoices() const {
  int count = 0;
  for (auto& voice : voices_)
    if (voice->assigned && !Finished(*voice)) ++count;
  return count;
}

bool AudioSystem::Finished(const Voice& voice) const {
  if (!voice.assigned) return true;
  if (voice.al) {
    ALint state = AL_STOPPED;
    device_->MakeCurrent();
    alGetSourcei(voice.al, AL_SOURCE_STATE, &state);
    // A paused voice is in neither state, so it counts as busy and keeps its place in the pool.
    return state == AL_STOPPED || state == AL_INITIAL;
  }
  const AudioSource* owner = voice.owner.Get();
  // A silent loop never finishes by itself. One-shots ignore the owner's loop flag and end when
  // their clock reaches the clip's length.
  bool looping = !voice.oneShot && owner && owner->loop;
  return !looping && voice.time >= voice.clip->Length();
}

// Returns the voice to the pool but keeps its AL source for the next owner. An unassigned voice is
// left alone, so callers need not check.
void AudioSystem::Release(Voice& voice) {
  if (!voice.assigned) return;
  if (voice.al && device_) {
    device_->MakeCurrent();
    alSourceStop(voice.al);
    alSourcei(voice.al, AL_BUFFER, 0);  // the clip may go now
  }
  voice.assigned = false;
  voice.owner = nullptr;
  voice.ownerRaw = nullptr;
  voice.clip.reset();
  voice.userPaused = voice.listenerHeld = voice.alPaused = false;
  voice.time = 0;
}

AudioSystem::Voice* AudioSystem::Acquire(int priority) {
  Voice* victim = nullptr;
  for (auto& voice : voices_) {
    if (Finished(*voice)) {
      Release(*voice);
      return voice.get();
    }
    // The least important gives way; among equals, the one playing longest.
    if (!victim || voice->priority > victim->priority ||
        (voice->priority == victim->priority && voice->started < victim->started))
      victim = voice.get();
  }
  // A larger number is less important. With every voice busy at 128, a request at 200 is refused,
  // while one at 128 or 0 takes the voice that started first. An empty pool has no victim and is
  // refused too.
  if (!victim || victim->priority < priority) return nullptr;
  Release(*victim);
  return victim;
}

// The address alone could match a voice left by a destroyed source whose memory was reused, so the
// owner reference must also still be alive.
AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) const {
  for (auto& voice : voices_)
    if (voice->assigned && !voice->oneShot && voice->ownerRaw == &source && voice->owner) return voice.get();
  return nullptr;
}

void AudioSystem::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale, bool oneShot) {
  if (!opened_) Open(AudioOutput::Device);
  if (!clip || clip->Frames() == 0) return;
  // A new main clip replaces the old one, so a source has at most one main voice; one-shots add up
  // beside it.
  if (!oneShot)
    if (Voice* old = MainVoice(source)) Release(*old);
  Voice* voice = Acquire(source.priority);
  if (!voice) {
    Log::Debug("{}: every voice is busy with more important sound; '{}' not played", source.Path(), clip->Name());
    return;
  }
  voice->assigned = true;
  voice->owner = Ref<AudioSource>(source);
  voice->ownerRaw = &source;
  voice->clip = std::move(clip);
  voice->oneShot = oneShot;
  voice->volumeScale = volumeScale;
  voice->priority = source.priority;
  voice->started = ++startCounter_;
  if (voice->al) {
    ALuint buffer = voice->clip->BufferOn(device_);
    if (!buffer) {
      Log::Warning("{}: clip '{}' could not be handed to the sound device", source.Path(), voice->clip->Name());
      Release(*voice);
      return;
    }
    device_->MakeCurrent();
    alSourcei(voice->al, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice->al, AL_SEC_OFFSET, 0);
  }
  const AudioListener* listener = nullptr;
  for (auto it = listeners_.rbegin(); it != listeners_.rend() && !listener; ++it) listener = it->Get();
  // Gain, pitch and position are set before playing, or the sound would begin with the settings of
  // the voice's previous owner.
  Apply(*voice, listener);
  if (voice->al) alSourcePlay(voice->al);
  voice->listenerHeld = listenerPaused && !source.ignoreListenerPause;
  // This comes after the play call because OpenAL ignores a pause on a source that is not playing.
  // A sound started during a pause is thereby held near its beginning.
  SetPausedAl(*voice);
}

void AudioSystem::SetPausedAl(Voice& voice) {
  // One reason is enough to pause, and all must clear before the sound resumes: when the
  // application resumes, a source paused by the user stays paused.
  bool wanted = appPaused_ || voice.userPaused || voice.listenerHeld;
  // LateFrame calls this every frame, and alSourcePlay on a source already playing would restart
  // it from the beginning.
  if (wanted == voice.alPaused) return;
  voice.alPaused = wanted;
  if (!voice.al) return;
  device_->MakeCurrent();
  if (wanted)
    alSourcePause(voice.al);
  else
    alSourcePlay(voice.al);  // resumes from where it paused
}

void AudioSystem::StopSource(const AudioSource& source, bool oneShotsToo) {
  for (auto& voice : voices_)
    if (voice->assigned && voice->ownerRaw == &source && (oneShotsToo || !voice->oneShot)) Release(*voice);
}

void AudioSystem::PauseSource(const AudioSource& source, bool paused) {
  for (auto& voice : voices_)
    if (voice->assigned && voice->ownerRaw == &source) {
      voice->userPaused = paused;
      SetPausedAl(*voice);
    }
}

bool AudioSystem::SourcePlaying(const AudioSource& source) const {
  Voice* voice = MainVoice(source);
  return voice && !voice->userPaused && !Finished(*voice);
}

float AudioSystem::SourceTime(const AudioSource& source) const {
  Voice* voice = MainVoice(source);
  if (!voice) return 0;
  if (!voice->al) return static_cast<float>(voice->time);
  ALfloat seconds = 0;
  device_->MakeCurrent();
  alGetSourcef(voice->al, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void AudioSystem::SetSourceTime(const AudioSource& source, float seconds) {
  Voice* voice = MainVoice(source);
  if (!voice) return;
  // Seeking to 9 seconds in a 4 second clip lands on 4, where a silent voice that does not loop
  // counts as finished.
  seconds = std::clamp(seconds, 0.0f, voice->clip->Length());
  voice->time = seconds;
  if (voice->al) {
    device_->MakeCurrent();
    alSourcef(voice->al, AL_SEC_OFFSET, seconds);
  }
}

void AudioSystem::ListenerEnabled(AudioListener& listener, bool enabled) {
  // Removing first means a listener enabled again moves to the back, where it is the one that
  // hears, and is never listed twice. Dead references go in the same pass.
  std::erase_if(listeners_, [&](const Ref<AudioListener>& ref) { return !ref || ref.Get() == &listener; });
  if (enabled) listeners_.emplace_back(listener);
}

void AudioSystem::Apply(Voice& voice, const AudioListener* listener) {
  const AudioSource& source = *voice.owner;
  float gain = source.mute ? 0.0f : std::max(0.0f, source.volume * voice.volumeScale);
  const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
  glm::vec3 pan{0};  // at the listener: heard the same in both ears
  if (blend > 0) {
    if (!listener) {
      // Only the flat share is heard without a listener: a blend of 0.25 keeps three quarters of
      // the gain.
      gain *= 1 - blend;
    } else {
      glm::vec3 local = listener->GetTransform().InverseTransformPoint(source.GetTransform().Position());
      float distance = glm::length(local);
      float nearest = std::max(source.minDistance, 1e-3f);
      // Inverse distance, held level outside the limits. With limits 1 and 500, a source at 4
      // metres gets 1/4 and one at 1000 metres gets 1/500. The inner max keeps the clamp's bounds
      // in order if maxDistance is below minDistance.
      float attenuation = nearest / std::clamp(distance, nearest, std::max(nearest, source.maxDistance));
      // Half blended at an attenuation of 0.25, the factor is 0.5 + 0.125 = 0.625.
      gain *= 1 - blend + blend * attenuation;
      glm::vec3 ahead{0, 0, 1};
      glm::vec3 towards = distance > 1e-4f ? local / distance : ahead;
      glm::vec3 mixed = ahead * (1 - blend) + towards * blend;
      // At a blend of 0.5, a source straight behind cancels the ahead vector to zero, which cannot
      // be normalized. Only the direction matters here, since distance is already in the gain.
      pan = glm::length(mixed) > 1e-4f ? glm::normalize(mixed) : ahead;
    }
  }
  if (!voice.al) return;
  device_->MakeCurrent();
  alSourcef(voice.al, AL_GAIN, gain);
  alSourcef(voice.al, AL_PITCH, std::clamp(source.pitch, 0.01f, 8.0f));
  alSourcei(voice.al, AL_LOOPING, !voice.oneShot && source.loop ? AL_TRUE : AL_FALSE);
  // The library's frame is right-handed with -z ahead; ours is left-handed with +z ahead.
  alSource3f(voice.al, AL_POSITION, pan.x, pan.y, -pan.z);
}

void AudioSystem::LateFrame() {
  if (!opened_) return;
  if (device_) {
    device_->MakeCurrent();
    alListenerf(AL_GAIN, std::max(0.0f, listenerVolume) * kHeadroom);
  }
  const AudioListener* listener = nullptr;
  std::erase_if(listeners_, [](const Ref<AudioListener>& ref) { return !ref; });
  if (!listeners_.empty()) listener = listeners_.back().Get();
  const float dt = GetWorld().time.unscaledDeltaTime;
  for (auto& voice : voices_) {
    if (!voice->assigned) continue;
    AudioSource* owner = voice->owner.Get();
    // Must come before Apply, which dereferences the owner.
    if (!owner || !owner->IsActiveAndEnabled() || Finished(*voice)) {
      Release(*voice);
      continue;
    }
    if (!voice->al && !voice->alPaused) {
      // A silent clock runs on unscaled time, and a negative pitch holds it still instead of
      // turning it back.
      voice->time += dt * std::max(0.0f, owner->pitch);
      float length = voice->clip->Length();
      // Wrapping keeps the overshoot: 4.5 seconds into a 4 second loop becomes 0.5.
      if (!voice->oneShot && owner->loop && length > 0) voice->time = std::fmod(voice->time, double(length));
    }
    voice->listenerHeld = listenerPaused && !owner->ignoreListenerPause;
    SetPausedAl(*voice);
    Apply(*voice, listener);
  }
}

void AudioSystem::Paused(bool paused) {
  // Remembered as well as applied, so a sound started during the pause is held by Start.
  appPaused_ = paused;
  for (auto& voice : voices_)
    if (voice->assigned) SetPausedAl(*voice);
}

// Drops clips and owners but keeps the device and the pool, which the destructor closes.
void AudioSystem::Shutdown() {
  for (auto& voice : voices_) Release(*voice);
}

}  // namespace ember
