#pragma once
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace ember {

/// Plays clips from where its object is. Fields are read every frame, so a
/// change of volume or pitch is heard at once. Disabling the source stops it;
/// enabling it plays its clip again when playOnAwake is set.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // scales above 1 are fine: the mix has headroom and a limiter
  float pitch = 1;   // playback speed; 2 is an octave up
  bool loop = false;
  bool mute = false;
  float spatialBlend = 0;   // 0 flat (the same in both ears everywhere), 1 positional
  float minDistance = 1;    // metres: full volume up to here
  float maxDistance = 500;  // metres: no further fading beyond
  bool playOnAwake = true;
  int priority = 128;                // 0 most important; a busy mixer gives way from the largest
  bool ignoreListenerPause = false;  // keeps playing while the listener is paused (menus)

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  /// Plays `oneShot` over whatever this source plays, without stopping it.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  /// The clip (not the one-shots) is playing or paused by the application, not by Pause().
  bool IsPlaying() const;
  /// Seconds into the clip.
  float Time() const;
  void SetTime(float seconds);
  bool IsPausedByUser() const { return userPaused_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool userPaused_ = false;
};

}  // namespace ember
