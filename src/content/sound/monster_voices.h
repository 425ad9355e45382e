#pragma once
#include <vector>

#include "content/sound/catalogue.h"

namespace ember::sound {

/// The night monsters' voices and the bats: bellow, screech, bite, approach,
/// the breathing each one carries, and the flutter of a startled colony.
void AddMonsterSounds(std::vector<SoundRecipe>& recipes);

}  // namespace ember::sound
