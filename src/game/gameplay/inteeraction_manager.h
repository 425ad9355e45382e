#pragma once
#include "engine/core/component.h"

/// Marks the object that holds the interaction objects; switching that object
/// off suspends aimed interaction.
class InteeractionManager : public ember::Component {};
