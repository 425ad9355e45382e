#pragma once
#include <vector>

#include "content/sound/catalogue.h"

namespace ember {

/// The gadgets of the level modes: the laptop's film starting ("FilmStart"),
/// the night-vision goggles powering up ("GogglesOn"), the fast scanner's sweep
/// ("ScannerSweep"), the camera's shutter ("CameraShutter") and a wound dressed
/// ("Heal").
void AddLevelSounds(std::vector<SoundRecipe>& all);

}  // namespace ember
