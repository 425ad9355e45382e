// The facade's purchases: the shop's buttons, the per-product flags and the
// removal of ads.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/services/ad_constants.h"
#include "game/services/ad_controller.h"
#include "game/services/iap_manager.h"
#include "game/services/inapp_review_manager.h"
#include "game/services/my_ads_functions.h"

using namespace ember;

// Remembers the button in clickedProductNum for UpdateUI. The grant itself does not depend on it,
// since ProcessPurchase finds the product by id.
void MyAdsFunctions::PurchaseProduct(int productNum) {
  if (productNum < 0 || productNum >= static_cast<int>(myProducts.size())) return;
  AdConstants::resumeFromAds = true;
  clickedProductNum = productNum;
  const std::string& id = myProducts[productNum].productID;
  Log::Info("<===== Product : {} Clicked =====>", id);
  if (iAPManager) iAPManager->BuyProductID(id);
}

void MyAdsFunctions::RestorePurchases() {
  AdConstants::resumeFromAds = true;
  if (iAPManager) iAPManager->RestoreButtonClick();
}

// Not a plain query: for a consumable, reading the flag also spends it. With "x_IAP" at 1, the
// first call returns true and writes 0, and the next returns false. Other product types keep their
// flag.
bool MyAdsFunctions::ProductPurchased(int num) {
  if (num < 0 || num >= static_cast<int>(myProducts.size())) return false;
  Prefs& prefs = GetWorld().Get<Prefs>();
  const MyProduct& product = myProducts[num];
  const std::string key = product.productID + "_IAP";
  const bool bought = prefs.GetInt(key) == 1;
  if (bought && product.productType == sdk::ProductType::Consumable) prefs.SetInt(key, 0);
  return bought;
}

// A value of 1 checks the product clicked last, 0 checks the first in the list, and any other
// value does nothing. The check goes through ProductPurchased, so it uses up a consumable's flag.
void MyAdsFunctions::UpdateUI(int value) {
  const std::string& scene = GetWorld().ActiveSceneName();
  if (scene != mainMenuSceneName && scene != gameplaySceneName) return;
  const bool bought = value == 1 ? ProductPurchased(clickedProductNum) : value == 0 ? ProductPurchased(0) : false;
  if (!bought) return;
  GetWorld().Get<Prefs>().SetInt("Remove_Ads", 1);
  DisableAllAds();
}

// The index must be valid, as it is not checked here; ProcessPurchase passes one only after
// finding a match.
void MyAdsFunctions::GrantPurchase(int productNum) {
  const MyProduct& product = myProducts[productNum];
  Prefs& prefs = GetWorld().Get<Prefs>();
  prefs.SetInt(product.productID + "_IAP", 1);
  // The flag is set just above, so this call returns true and resets it for a consumable. A
  // callback index of 0 or 1 then removes the ads; with 2, for example, they stay.
  if (ProductPurchased(productNum) && (product.productCallBackIndex == 0 || product.productCallBackIndex == 1)) {
    prefs.SetInt("Remove_Ads", 1);
    DisableAllAds();
  }
  // On disk before the store hears that the purchase is complete.
  prefs.Flush();
}

// Ads are switched off before the banners are destroyed, and the shop's listeners are told last,
// when both steps are done.
void MyAdsFunctions::DisableAllAds() {
  AdConstants::disableAds();
  // The banner and the rectangle on screen go too, not only the next ones.
  if (AdController::instance) {
    AdController::instance->DestroyBannerAd(AdController::BannerAdTypes::BANNER_ADMOB);
    AdController::instance->DestroyBannerAd(AdController::BannerAdTypes::MREC_ADMOB);
  }
  onAdsRemoved.Invoke();
}

void MyAdsFunctions::RateUSINAPP() {
  if (inappReviewManager) inappReviewManager->showRateMenu();
}
