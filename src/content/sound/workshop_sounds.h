#pragma once
#include <vector>

#include "content/sound/catalogue.h"

namespace ember {

/// The garage's power tools, looped while they work: the grinder's whine and
/// grit ("GrinderLoop") and the paint gun's hiss of air ("SprayLoop").
void AddWorkshopSounds(std::vector<SoundRecipe>& all);

}  // namespace ember
