#pragma once
#include <string_view>
#include <vector>

#include "sdk/local/local_store.h"
#include "sdk/store.h"

namespace ember::content {

/// A product the game sells, as the store lists it.
struct StoreProduct {
  std::string_view id;
  sdk::ProductType type;
  std::string_view title;
  std::string_view priceText;
};

/// An ad unit: the format and the identifier the ads service knows it by.
struct AdUnit {
  std::string_view format;  // "banner", "mrec", "interstitial", "rewarded", "app_open"
  std::string_view id;
};

/// Everything that differs between one release of the game and another:
/// service keys, ad units, products and links. Compiled in, so that every
/// use is checked; all values here are placeholders until a release fills
/// them in, and the local providers never send them anywhere.
struct DeploymentSettings {
  std::string_view analyticsAppId;
  std::string_view secondAnalyticsGameId;
  std::string_view secondAnalyticsSecret;
  std::string_view attributionDevKey;
  std::string_view attributionAppId;
  std::string_view adsAppKey;
  std::vector<AdUnit> adUnits;
  std::vector<StoreProduct> products;
  std::string_view storePageLink;
  std::string_view privacyPolicyLink;
  std::string_view moreGamesLink;
};

const DeploymentSettings& Deployment();
/// The products as the local store takes them.
std::vector<sdk::CatalogEntry> StoreCatalog(const DeploymentSettings& settings);
/// The identifier of an ad unit of `format`; empty when there is none.
std::string_view AdUnitFor(const DeploymentSettings& settings, std::string_view format);

}  // namespace ember::content
