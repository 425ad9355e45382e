#pragma once

/// Fields of GameManager: the attack button and the forest weapons.
struct WeaponFields {};
