#pragma once
#include "engine/core/component.h"
#include "engine/prefs/prefs.h"

/// The preference store of a component's world.
inline ember::Prefs& Store(const ember::Component& component) { return component.GetWorld().Get<ember::Prefs>(); }
