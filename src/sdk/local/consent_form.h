#pragma once
#include <functional>

#include "engine/core/world.h"

namespace ember::sdk {

/// The local consent form: a card over everything with Accept and Refuse,
/// taking every touch until answered. `answer` receives whether ads may be
/// requested; the caller removes the form.
Object& BuildConsentForm(World& world, std::function<void(bool adsAllowed)> answer);

}  // namespace ember::sdk
