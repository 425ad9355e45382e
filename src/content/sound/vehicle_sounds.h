#pragma once
#include <vector>

#include "content/sound/catalogue.h"

namespace ember {

/// The car's engine loop ("EngineLoop") and its crashes ("CarCrash0" to "CarCrash2").
void AddVehicleSounds(std::vector<SoundRecipe>& all);

}  // namespace ember
