#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace ember::sdk {

/// What a product is, as the store counts it.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
std::string_view ProductTypeName(ProductType type);

/// A product the game registers: its identifier and type.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// Something a product hands out, as its definition lists it (informative:
/// the game grants by its own rules).
struct Payout {
  double quantity = 0;
  std::string type, subtype, data;
};

/// A product as the store knows it once it has started.
struct Product {
  std::string id;
  std::string storeId;  // the store's own identifier; the same as `id` unless mapped
  ProductType type = ProductType::Consumable;
  bool enabled = true;
  bool availableToPurchase = true;
  std::string title;
  std::string priceText;  // formatted by the store, with its currency
  std::string receipt;    // empty until bought
  std::vector<Payout> payouts;
};

/// Why the store could not start.
enum class StoreStartFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
/// Why a purchase ended without the product.
enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  Unknown
};
std::string_view PurchaseFailureName(PurchaseFailure failure);

/// The listener's answer to a purchase: granted now, or to be confirmed later
/// with Store::ConfirmPendingPurchase (the store reports it again until then).
enum class PurchaseProcessing { Complete, Pending };

/// Receives the store's answers, always on the main thread.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreStartFailure reason, const std::string& message) = 0;
  /// A purchase succeeded, or a restore brought one back.
  virtual PurchaseProcessing ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
};

/// What a subscription's receipt says. Times are wall-clock seconds.
struct SubscriptionInfo {
  std::string productId;
  double purchaseDate = 0, nextRenewalDate = 0, remainingSeconds = 0;
  bool subscribed = false, expired = false, cancelled = false, freeTrial = false, autoRenewing = false;
  std::string introductoryPrice;
  double introductoryPeriodSeconds = 0;
  int introductoryCycles = 0;
};
enum class SubscriptionState { NoReceipt, NotSubscription, Unsupported, Known };
struct SubscriptionReport {
  SubscriptionState state = SubscriptionState::NoReceipt;
  SubscriptionInfo info;  // when Known
};

/// The app store: catalogue, purchases, restores, deferred and promotional
/// purchases. Every answer comes later, on the main thread, through the
/// listener given to Initialize (which must outlive the store's use).
class Store {
 public:
  virtual ~Store() = default;

  /// The products the store package ships with, registered with the game's own.
  virtual std::vector<ProductDefinition> DefaultCatalog() const = 0;
  /// Starts the store; answers OnInitialized or OnInitializeFailed.
  virtual void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) = 0;
  virtual bool Initialized() const = 0;
  /// Empty before the store has started.
  virtual std::vector<Product> Products() const = 0;
  virtual std::optional<Product> FindProduct(std::string_view id) const = 0;

  /// Answers ProcessPurchase or OnPurchaseFailed.
  virtual void Purchase(std::string_view productId) = 0;
  virtual void ConfirmPendingPurchase(std::string_view productId) = 0;
  /// Brings back what was bought before: each through ProcessPurchase, then
  /// `done` with whether the restore worked.
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
  virtual SubscriptionReport Subscription(std::string_view productId) const = 0;

  /// A purchase waiting for someone's approval (a parent's, say).
  Event<const Product&> onDeferred;
  /// Purchases started from the store's own page; held until
  /// ContinuePromotionalPurchases when an interceptor is set.
  virtual void SetPromotionalPurchaseInterceptor(std::function<void(const Product&)> interceptor) = 0;
  virtual void ContinuePromotionalPurchases() = 0;
  virtual void SetPromotionVisible(std::string_view productId, bool visible) = 0;
};

}  // namespace ember::sdk
