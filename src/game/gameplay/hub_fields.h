#pragma once

/// Fields of GameManager: the hub's own fields: references, shared flags, rewarded-ad state, sound state.
struct HubFields {};
