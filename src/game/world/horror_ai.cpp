#include "game/world/horror_ai.h"

// The monsters' stalking and retreat arrive with the nights.
void HorrorAI::GoBack() {}
