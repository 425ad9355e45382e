/*
 * Reports listeners to the world's AudioSystem as they are enabled and disabled, and keeps volume
 * and pause there, shared by the whole world.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace ember {

void AudioListener::OnEnable() { GetWorld().Get<AudioSystem>().ListenerEnabled(*this, true); }

void AudioListener::OnDisable() {
  // Without an audio system there is nothing to tell, so the null result is skipped.
  if (auto* audio = GetWorld().FindSystem<AudioSystem>()) audio->ListenerEnabled(*this, false);
}

void AudioListener::SetVolume(World& world, float volume) {
  // A volume of 1.5 is stored as 1.
  world.Get<AudioSystem>().listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioListener::Volume(World& world) { return world.Get<AudioSystem>().listenerVolume; }

void AudioListener::SetPaused(World& world, bool paused) { world.Get<AudioSystem>().listenerPaused = paused; }

bool AudioListener::IsPaused(World& world) { return world.Get<AudioSystem>().listenerPaused; }

}  // namespace ember
