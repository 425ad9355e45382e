#pragma once
#include "engine/core/registry.h"

namespace ember::sound {

/// The animals' own voices: "WolfSnarl" (the bite), "WolfGrowlLoop" and
/// "ChickenCluckLoop" (heard near them), as AudioClip resources.
void RegisterAnimalSounds(Resources& resources);

}  // namespace ember::sound
