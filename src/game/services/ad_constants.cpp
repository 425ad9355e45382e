/*
 * Keeps the ads and rating switches and the session count in the attached world's preferences,
 * where 1, the default, means on and 0 means off.
 */
#include "game/services/ad_constants.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/services/ad_controller.h"

using namespace ember;

namespace {

/// Integers with a default; without a world (a bare test) the default serves.
int Read(const char* key, int fallback) {
  World* world = AdConstants::AttachedWorld();
  return world ? world->Get<Prefs>().GetInt(key, fallback) : fallback;
}

// Saves at once, so the value does not wait for a later save. Without an attached world the write
// is dropped, and Read goes on giving its fallback.
void Write(const char* key, int value) {
  World* world = AdConstants::AttachedWorld();
  if (!world) return;
  Prefs& prefs = world->Get<Prefs>();
  prefs.SetInt(key, value);
  prefs.Save();
}

}  // namespace

bool AdConstants::shouldDisplayAds() { return Read("ADS_KEY", 1) == 1; }

void AdConstants::disableAds() {
  // The switch goes off before the banner comes down, so ShowBanner already refuses to bring it
  // back.
  Write("ADS_KEY", 0);
  if (AdController::instance) AdController::instance->DestroyBannerAd(AdController::BannerAdTypes::BANNER);
}

bool AdConstants::shouldDisplayRateMenu() { return Read("RATE_KEY", 1) == 1; }

void AdConstants::userHasRatedApp() {
  Write("RATE_KEY", 0);
  if (AdController::instance) AdController::instance->DestroyBannerAd(AdController::BannerAdTypes::BANNER);
}

int AdConstants::getGameSession() { return Read("GameSession", 0); }

void AdConstants::CountGameSession() { Write("GameSession", getGameSession() + 1); }

void AdConstants::DebugGreen(const std::string& message) { Log::Info("<color=green>{}</color>", message); }

// Bold tags go inside the colour: "Hi", "red", true gives <color=red><b>Hi</b></color>.
std::string AdConstants::Colorize(const std::string& text, const std::string& color, bool bold) {
  return "<color=" + color + ">" + (bold ? "<b>" : "") + text + (bold ? "</b>" : "") + "</color>";
}
