#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace ember {

/// The few spoken lines: text in, a mono clip out, in one synthetic male voice.
/// Main thread only (the speech library keeps global state).
class Speech {
 public:
  /// Null when the text yields no sound. `gain` scales the levelled line.
  static std::shared_ptr<AudioClip> Say(const std::string& name, const std::string& text, float gain = 1);
};

}  // namespace ember
