#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/routine.h"
#include "tools/autoplay/driver.h"

namespace ember::kits {
class FirstPersonController;
}

namespace emberwood::autoplay {

/// At the checkpoint's desk: takes the thermometer from the desk, holds it to
/// the person at the desk until the reading is done, and throws it back.
/// `fever` tells whether it read red; `ok` whether it all went.
ember::Routine TakeTemperature(Driver& d, ember::kits::FirstPersonController* walker, bool* fever, bool* ok);
/// Takes the cloth scanner from the desk and sweeps the person at the desk
/// until the beam has read the clothes (it is thrown back by the tutorial).
ember::Routine ScanClothes(Driver& d, ember::kits::FirstPersonController* walker, bool* ok);
/// Takes a gun from the rack with the use button: free, or for an ad.
ember::Routine TakeFromRack(Driver& d, ember::kits::FirstPersonController* walker, ember::Object& gun, bool* ok);
/// Opens the decision and lets the person through or has them taken away.
ember::Routine Decide(Driver& d, bool letThrough, bool* ok);
/// Calls the next person and waits until they stand at the desk.
ember::Routine CallNext(Driver& d, bool* ok);
/// Shoots the level's dead one by one, the nearest first, holding the fire
/// button while the sights stay on the chest; `shots` names a picture of the first kill.
ember::Routine ShootTheDead(Driver& d, ember::kits::FirstPersonController* walker, bool* ok);
/// Drives the level's car through the points (x, z) with the on-screen
/// pedals and steering, and brakes to a stop once past the last.
ember::Routine DriveThrough(Driver& d, std::vector<glm::vec2> route, float kmh, bool* ok);
/// Bandages the first `count` wounded of the field hospital, from the path in
/// front of the cots and the aisle behind them; `treated` counts them.
ember::Routine BandageWounded(Driver& d, ember::kits::FirstPersonController* walker, int count, int* treated);
/// Walks into the car's zone, gets in with the drive button and waits for its controls.
ember::Routine GetInTheCar(Driver& d, ember::kits::FirstPersonController* walker, float seconds, bool* ok);
/// Waits for the won panel, then checks "UnlockLevel" and "Coins".
ember::Routine CheckWin(Driver& d, int unlock, int coins, float seconds);

}  // namespace emberwood::autoplay
