/*
 * Runs the purchasing side of the game: InitializePurchasing sends a product list to the store,
 * which answers later through the listener overrides. Until OnInitialized fills the three store
 * pointers, BuyProductID logs and returns without buying. A purchase raises m_PurchaseInProgress,
 * and ProcessPurchase or OnPurchaseFailed lowers it again. What the store reports bought is
 * matched by id against MyAdsFunctions::myProducts and passed to GrantPurchase as an index, so
 * that list feeds both registration and granting.
 */
#include "game/services/iap_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "game/services/my_ads_functions.h"
#include "sdk/services.h"

using namespace ember;

sdk::Store* IAPManager::Store() const { return GetWorld().Get<sdk::Services>().GetStore(); }

// Needs the controller and at least one extension pointer. OnInitialized sets all three to the
// same store, so here they turn true together.
bool IAPManager::IsInitialized() const { return m_Controller && (m_AppleExtensions || m_GooglePlayStoreExtensions); }

// Does its work once: started_ is set before the store is called, so a repeated call registers
// nothing twice. Without a store it returns before setting the flag, which leaves a later call
// free to try again.
void IAPManager::InitializePurchasing() {
  sdk::Store* store = Store();
  if (!store || started_) return;
  started_ = true;
  m_IsGooglePlayStoreSelected = GetWorld().Get<Device>().Platform() == "Android";
  std::vector<sdk::ProductDefinition> products = store->DefaultCatalog();
  // Registered before Initialize, so the interceptor is in place by the time the store starts.
  store->SetPromotionalPurchaseInterceptor([this](const sdk::Product& p) { OnPromotionalPurchase(p); });
  Log::Debug("Setting Apple promotional purchase interceptor callback");
  // Reads the facade's list through its static instance, which is why MyAdsFunctions::Awake sets
  // instance before it calls this method. With no instance, only the store's default catalog is
  // registered.
  if (MyAdsFunctions::instance)
    for (const MyAdsFunctions::MyProduct& p : MyAdsFunctions::instance->myProducts) {
      products.push_back({p.productID, p.productType});
      Log::Debug("<===== IAP Product : {} =====>", p.productID);
    }
  store->Initialize(std::move(products), *this);
}

void IAPManager::BuyProductID(const std::string& productID) {
  if (!IsInitialized()) Log::Debug("BuyProductID FAIL. Not initialized.");
  // One purchase at a time: a second press is dropped, not queued, until the store has reported on
  // the first.
  if (m_PurchaseInProgress) {
    Log::Debug("Please wait, purchase in progress");
    return;
  }
  sdk::Store* store = m_Controller;
  if (!store) {
    Log::Warning("Purchasing is not initialized");
    return;
  }
  // The id is looked up in the store's own products, so an id that the store does not know ends
  // here with a warning and leaves m_PurchaseInProgress untouched.
  std::optional<sdk::Product> product = store->FindProduct(productID);
  if (!product) {
    Log::Warning("No product has id {}", productID);
    return;
  }
  if (!product->availableToPurchase) return;
  // Raised after the last early return and before Purchase. Set sooner, a rejected request would
  // block later ones; set after the call, it could overwrite the reset made by a callback that
  // arrives during it.
  m_PurchaseInProgress = true;
  Log::Debug("Purchasing product asychronously: '{}'", productID);
  Log::Debug("sent call to purchase manager it might be success or fail ");
  store->Purchase(productID);
}

// Picks the extension for the platform noted in InitializePurchasing. Before OnInitialized both
// extensions are null, so the request falls back to the service's store, and does nothing when
// there is none. The lambda reports only the overall result.
void IAPManager::RestoreButtonClick() {
  sdk::Store* store = m_IsGooglePlayStoreSelected ? m_GooglePlayStoreExtensions : m_AppleExtensions;
  if (!store) store = Store();
  if (!store) return;
  store->RestoreTransactions([](bool ok) { Log::Info("Transactions restored. {}", ok ? "True" : "False"); });
}

void IAPManager::OnInitialized() {
  sdk::Store& store = *Store();
  // The pointers and isInitialized are set before the callback is invoked, so its listeners can
  // already query prices or start a purchase.
  m_Controller = m_AppleExtensions = m_GooglePlayStoreExtensions = &store;
  isInitialized = true;
  onInitializedCallBack.Invoke();
  store.onDeferred.AddListener([this](const sdk::Product& p) { OnDeferred(p); });
  Log::Debug("Available items:");
  for (const sdk::Product& product : store.Products()) {
    // Unavailable products are neither made visible as promotions nor checked for a subscription,
    // but the second loop still lists them.
    if (!product.availableToPurchase) continue;
    store.SetPromotionVisible(product.id, true);
    LogSubscription(product);
  }
  for (const sdk::Product& product : store.Products())
    Log::Debug("id: {}\nstore-specific id: {}\ntype: {}\nenabled: {}\n", product.id, product.storeId,
               sdk::ProductTypeName(product.type), product.enabled ? "enabled" : "disabled");
}

// Writes to the log and changes nothing. The receipt is tested first, then the type, so the store
// is asked for subscription details only for a subscription that has a receipt.
void IAPManager::LogSubscription(const sdk::Product& product) const {
  if (product.receipt.empty()) {
    Log::Debug("the product should have a valid receipt");
  } else if (product.type != sdk::ProductType::Subscription) {
    Log::Debug("the product is not a subscription product");
  } else {
    const sdk::SubscriptionReport report = Store()->Subscription(product.id);
    // The info fields are read only when the state is Known; any other state logs a notice and
    // leaves.
    if (report.state != sdk::SubscriptionState::Known) {
      Log::Debug(
          "This product is not available for SubscriptionManager class, only products that are purchase by "
          "1.19+ SDK can use this class.");
      return;
    }
    const sdk::SubscriptionInfo& i = report.info;
    Log::Debug("developerPayload: is_free_trial {}, has_introductory_price_trial {}", i.freeTrial,
               !i.introductoryPrice.empty());
    Log::Debug(
        "product id {}, purchased {}, renews {}, subscribed {}, expired {}, cancelled {}, free trial {}, "
        "auto-renewing {}, remaining {} s, introductory price {} for {} s x {}",
        i.productId, i.purchaseDate, i.nextRenewalDate, i.subscribed, i.expired, i.cancelled, i.freeTrial,
        i.autoRenewing, i.remainingSeconds, i.introductoryPrice, i.introductoryPeriodSeconds, i.introductoryCycles);
  }
}

void IAPManager::OnInitializeFailed(sdk::StoreStartFailure reason, const std::string& message) {
  Log::Info("The store failed to start: {}", message);
  switch (reason) {
    case sdk::StoreStartFailure::PurchasingUnavailable:
      Log::Info("Purchasing is switched off on this device.");
      break;
    case sdk::StoreStartFailure::NoProductsAvailable:
      Log::Info("No products available for purchase!");
      break;
    case sdk::StoreStartFailure::AppNotKnown:
      Log::Warning("Is your App correctly uploaded on the relevant publisher console?");
      break;
  }
}

// Matches by product id and not by clickedProductNum, because a restored or promotional purchase
// has no button press behind it.
sdk::PurchaseProcessing IAPManager::ProcessPurchase(const sdk::Product& product) {
  Log::Debug("Purchase OK: {}", product.id);
  m_PurchaseInProgress = false;
  // Any product of the list is granted, bought now or restored, whatever was
  // pressed last and wherever the player is.
  MyAdsFunctions* ads = MyAdsFunctions::instance.Get();
  int index = -1;
  if (ads)
    for (size_t i = 0; i < ads->myProducts.size(); ++i)
      if (ads->myProducts[i].productID == product.id) index = static_cast<int>(i);
  if (index >= 0) {
    // GrantPurchase flushes the preferences before it returns, so the grant is written before
    // Complete goes back to the store.
    ads->GrantPurchase(index);
    Log::Info("<===== Product : {} Purchased =====>", product.id);
  } else {
    Log::Warning("ProcessPurchase: FAIL. Unrecognized product: '{}'", product.id);
  }
  if (!product.payouts.empty()) {
    Log::Debug("Purchase complete, paying out based on defined payouts");
    // Payouts are only logged here; what the player receives is decided by GrantPurchase.
    for (const sdk::Payout& payout : product.payouts)
      Log::Debug("Granting {} {} {} {}", payout.quantity, payout.type, payout.subtype, payout.data);
  }
  return sdk::PurchaseProcessing::Complete;
}

void IAPManager::OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailure reason) {
  Log::Info("Purchase failed: {} {}", product.id, sdk::PurchaseFailureName(reason));
  m_PurchaseInProgress = false;
}

void IAPManager::OnDeferred(const sdk::Product& product) { Log::Info("Purchase deferred: {}", product.id); }

// The promotional purchase is not continued inside the store's callback: a routine waits five
// seconds and then tells the store to go on.
void IAPManager::OnPromotionalPurchase(const sdk::Product& product) {
  Log::Info("Attempted promotional purchase: {}", product.id);
  StartRoutine(ContinuePromotionalPurchases());
}

Routine IAPManager::ContinuePromotionalPurchases() {
  Log::Info("Continuing promotional purchases in 5 seconds");
  co_await Seconds(5);
  Log::Info("Continuing promotional purchases now");
  // The store is fetched again after the wait instead of being held across it.
  if (sdk::Store* store = Store()) store->ContinuePromotionalPurchases();
}
