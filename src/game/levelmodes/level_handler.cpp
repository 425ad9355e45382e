#include "game/levelmodes/level_handler.h"

// The checkpoint level's cut-scenes come with its level; nothing to skip before.
void LevelHandler::SkipScenee() {}
