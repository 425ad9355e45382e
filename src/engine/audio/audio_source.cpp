/*
 * Forwards each call on a source to the world's AudioSystem, which owns the voices; the only state
 * kept here is userPaused_. The queries and the teardown calls look the system up with FindSystem
 * and accept finding none, in which case nothing plays and the time is 0.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace ember {

// Playing again restarts the clip from its beginning, because Start releases this source's main
// voice first.
void AudioSource::Play() {
  userPaused_ = false;
  if (!Enabled() || !Owner().ActiveChain()) return;  // a disabled source plays nothing
  GetWorld().Get<AudioSystem>().Start(*this, clip, 1, false);
}

void AudioSource::Stop() {
  userPaused_ = false;
  // False spares the one-shots, which play out; OnDisable and OnDestroy pass true and end them
  // too.
  GetWorld().Get<AudioSystem>().StopSource(*this, false);
}

void AudioSource::Pause() {
  userPaused_ = true;
  GetWorld().Get<AudioSystem>().PauseSource(*this, true);
}

void AudioSource::UnPause() {
  userPaused_ = false;
  GetWorld().Get<AudioSystem>().PauseSource(*this, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!Enabled() || !Owner().ActiveChain()) return;
  GetWorld().Get<AudioSystem>().Start(*this, std::move(oneShot), volumeScale, true);
}

bool AudioSource::IsPlaying() const {
  auto* audio = GetWorld().FindSystem<AudioSystem>();
  return audio && audio->SourcePlaying(*this);
}

float AudioSource::Time() const {
  auto* audio = GetWorld().FindSystem<AudioSystem>();
  return audio ? audio->SourceTime(*this) : 0;
}

void AudioSource::SetTime(float seconds) { GetWorld().Get<AudioSystem>().SetSourceTime(*this, seconds); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  if (auto* audio = GetWorld().FindSystem<AudioSystem>()) audio->StopSource(*this, true);
}

void AudioSource::OnDestroy() {
  if (auto* audio = GetWorld().FindSystem<AudioSystem>()) audio->StopSource(*this, true);
}

}  // namespace ember
