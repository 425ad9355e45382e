#pragma once
#include "content/sound/synth.h"

/// The recipes of the game's sounds. One-off sounds are mono so that they can
/// sit in the world; beds and music are stereo and already loop.
namespace ember::sound {

// foley.cpp: the player's own doings
Signal FootstepEarth(uint32_t variant);
Signal FootstepGrass(uint32_t variant);
Signal AxeChop(uint32_t variant);
Signal TreeFall();
Signal Swing();
Signal Eat();
Signal Splash();
Signal FishingCast();
Signal GunShot();
Signal Thud(float weight, uint32_t seed);  // putting things down; 0 light to 1 heavy
Signal DoorOpen();
Signal CarDoor();
Signal EngineStart();

// survival.cpp: cooking and dying
Signal Sizzle();
Signal Death();

// interface.cpp: the menus and rewards
Signal Click();
Signal PickUp();
Signal Craft();
Signal Typing();
Signal Buy();
Signal Win();
Signal Lose();

// creatures.cpp
Signal OwlHoot();
Signal WolfHowl();
Signal MonsterApproach();
Signal MonsterScream();
Signal ZombieDeath();
Signal RabbitHit();

// ambience.cpp: seamless loops
Stereo WindLoop();
Stereo BirdsLoop();
Stereo CricketsLoop();
Stereo FireLoop();

// music.cpp: seamless loops
Stereo MenuMusic();
Stereo DayMusic();
Stereo NightMusic();

}  // namespace ember::sound
