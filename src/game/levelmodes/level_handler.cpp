#include "game/levelmodes/level_handler.h"
