#pragma once
#include "sdk/analytics_service.h"

namespace ember {
class World;
}

/// The player's consent as the services are told it: given when the player
/// agreed or their region needs no consent; refused otherwise, and while no
/// answer has come yet.
bool ConsentGiven(ember::World& world);
ember::sdk::ConsentSettings AnalyticsConsent(ember::World& world);

/// Tells the mediation (its consent flag and "do_not_sell") and the main
/// analytics service the answer as it now stands. Called at start, when the
/// answer comes, and again whenever it may have changed.
void PassOnConsent(ember::World& world);
