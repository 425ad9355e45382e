#pragma once
#include <vector>

#include "content/sound/catalogue.h"

namespace ember::sound {

/// The animals' own voices: "WolfSnarl" (the bite), "WolfGrowlLoop" and
/// "ChickenCluckLoop" (heard near them).
void AddAnimalSounds(std::vector<SoundRecipe>& recipes);

}  // namespace ember::sound
