#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/registry.h"

namespace ember {

/// The modes a sound is heard in, a bit for each; most are heard in every one.
enum SoundModes : unsigned {
  kForestSounds = 1u << 0,
  kCheckpointSounds = 1u << 1,
  kCrimeSceneSounds = 1u << 2,
  kGarageSounds = 1u << 3,
  kAdsPanelSounds = 1u << 4,
  kEveryMode = ~0u,
};
/// The bit of a mode by its name ("forest", "checkpoint", ...); every bit for
/// a name it does not know.
unsigned SoundModeOf(const std::string& mode);

/// A named sound of the game and how to make it.
struct SoundRecipe {
  std::string name;
  std::function<std::shared_ptr<AudioClip>()> make;
  bool loops = false;  // beds and music: the end runs into the start without a seam
  unsigned modes = kEveryMode;
};

/// Every sound the game makes by code, in one table.
const std::vector<SoundRecipe>& SoundCatalogue();
/// Registers each recipe heard in `modes` as an AudioClip resource of its
/// name; made on first use, or before by the baker, once a process.
void RegisterSounds(Resources& resources, unsigned modes = kEveryMode);
/// Starts making the clips heard in `modes` on a thread of its own, so that
/// neither a scene's load nor a moment of play waits for one. A later call for
/// the same modes does nothing; one for other modes lets the clips only the
/// old ones hear go (a world that still plays one keeps its own) and bakes
/// the new ones' instead.
void BakeSounds(unsigned modes = kEveryMode);
/// Returns once the baker has made every clip it was last started on.
void WaitForBakedSounds();

}  // namespace ember
