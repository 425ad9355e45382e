#include "kits/firstperson/footsteps.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "kits/firstperson/first_person_controller.h"

namespace ember::kits {

void Footsteps::Update() {
  if (!walker || !source || clips.empty()) return;
  const float walked = walker->DistanceWalked();
  if (walked - lastStep_ < stride) return;
  lastStep_ = walked;
  // Steps differ a little in pitch and loudness, as real ones do.
  World& world = GetWorld();
  source->pitch = world.random.Range(0.92f, 1.08f);
  source->PlayOneShot(clips[next_], volume * world.random.Range(0.8f, 1.0f));
  next_ = (next_ + 1 + static_cast<size_t>(world.random.Range(0, 2))) % clips.size();
}

}  // namespace ember::kits
