/*
 * Holds a release's constants in one table and derives two things from it: the store's catalogue
 * entries, and an ad unit's identifier looked up by format.
 */
#include "content/deployment/deployment_settings.h"

namespace ember::content {

const DeploymentSettings& Deployment() {
  // Made on the first call and returned by reference. The views in it point at string literals,
  // which last as long as the program. The designated initialisers have to keep the order in which
  // the fields are declared.
  static const DeploymentSettings settings{
      .analyticsAppId = "placeholder-analytics-app-id",
      .secondAnalyticsGameId = "placeholder-second-analytics-game-id",
      .secondAnalyticsSecret = "placeholder-second-analytics-secret",
      .attributionDevKey = "placeholder-attribution-dev-key",
      .attributionAppId = "placeholder-attribution-app-id",
      .adsAppKey = "placeholder-ads-app-key",
      .adUnits =
          {
              {"banner", "placeholder-banner-unit"},
              {"mrec", "placeholder-mrec-unit"},
              {"interstitial", "placeholder-interstitial-unit"},
              {"rewarded", "placeholder-rewarded-unit"},
              {"app_open", "placeholder-app-open-unit"},
          },
      .products =
          {
              {"com.placeholder.emberwood.removeads", sdk::ProductType::NonConsumable, "Remove Ads", "$2.99"},
              {"com.placeholder.emberwood.removeads.offer", sdk::ProductType::Consumable, "Remove Ads (Offer)",
               "$1.99"},
          },
      .storePageLink = "https://placeholder.invalid/emberwood/store-page",
      .privacyPolicyLink = "https://placeholder.invalid/emberwood/privacy",
      .moreGamesLink = "https://placeholder.invalid/emberwood/more-games",
  };
  return settings;
}

std::vector<sdk::CatalogEntry> StoreCatalog(const DeploymentSettings& settings) {
  std::vector<sdk::CatalogEntry> catalog;
  // The texts are copied into strings, so the catalogue does not depend on the settings
  // afterwards.
  for (const StoreProduct& p : settings.products)
    catalog.push_back({{std::string(p.id), p.type}, std::string(p.title), std::string(p.priceText)});
  return catalog;
}

std::string_view AdUnitFor(const DeploymentSettings& settings, std::string_view format) {
  // The match is exact and the first one wins: "Banner" would find nothing.
  for (const AdUnit& unit : settings.adUnits)
    if (unit.format == format) return unit.id;
  return {};
}

}  // namespace ember::content
