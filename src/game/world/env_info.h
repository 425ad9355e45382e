#pragma once
#include "engine/core/component.h"

/// Marks the scene object that holds the environment; no data, no behaviour.
class EnvInfo : public ember::Component {};
