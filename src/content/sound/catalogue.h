#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/registry.h"

namespace ember {

/// A named sound of the game and how to make it.
struct SoundRecipe {
  std::string name;
  std::function<std::shared_ptr<AudioClip>()> make;
  bool loops = false;  // beds and music: the end runs into the start without a seam
};

/// Every sound the game makes by code, in one table.
const std::vector<SoundRecipe>& SoundCatalogue();
/// Registers each recipe as an AudioClip resource of its name; made on first
/// use, or before by the baker, once a process.
void RegisterSounds(Resources& resources);
/// Starts making every clip on a thread of its own, so that neither a scene's
/// load nor a moment of play waits for one. Later calls do nothing.
void BakeSounds();

}  // namespace ember
