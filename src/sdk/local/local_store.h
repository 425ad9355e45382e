#pragma once
#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "sdk/deliveries.h"
#include "sdk/local/services_config.h"
#include "sdk/local/store_dialog.h"
#include "sdk/local/store_record.h"
#include "sdk/store.h"

namespace ember::sdk {

/// A product as the deployment lists it for the local store.
struct CatalogEntry {
  ProductDefinition definition;
  std::string title;
  std::string priceText;
};

/// The store on this machine. A purchase opens the store's dialog; "Buy"
/// writes the transaction to store.json and only then tells the game, a
/// little later; the game's Complete consumes a consumable or marks the
/// product owned. Transactions the game never answered (it quit first) are
/// told again after the next start. Restore brings back what store.json owns.
/// No network, a failed start-up and failed purchases come from the services file.
class LocalStore : public Store {
 public:
  LocalStore(World& world, const ServicesConfig& config, std::string recordPath, std::vector<CatalogEntry> catalog);
  ~LocalStore() override;

  std::vector<ProductDefinition> DefaultCatalog() const override;
  void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) override;
  bool Initialized() const override { return initialized_; }
  std::vector<Product> Products() const override { return products_; }
  std::optional<Product> FindProduct(std::string_view id) const override;

  void Purchase(std::string_view productId) override;
  void ConfirmPendingPurchase(std::string_view productId) override;
  void RestoreTransactions(std::function<void(bool)> done) override;
  SubscriptionReport Subscription(std::string_view productId) const override;

  void SetPromotionalPurchaseInterceptor(std::function<void(const Product&)> interceptor) override;
  void ContinuePromotionalPurchases() override;
  void SetPromotionVisible(std::string_view productId, bool visible) override;

  /// The dialog of the purchase in progress, if one is open (tests and automated play).
  StoreDialog* OpenDialog() const { return dialog_.Get(); }
  const StoreRecord& Record() const { return record_; }
  /// A purchase begun on the store's own page (what a promotion does).
  void StartPromotionalPurchase(std::string_view productId);

 private:
  Product* Find(std::string_view id);
  Product Unknown(std::string_view id) const;
  void Fail(Product product, PurchaseFailure reason);
  void Answered(std::string productId, bool bought);
  void Deliver(const StoreRecord::Transaction& tx);

  World& world_;
  Deliveries& answers_;
  bool offline_, failStartUp_, failPurchase_;
  StoreRecord record_;
  std::vector<CatalogEntry> catalog_;
  std::vector<Product> products_;
  StoreListener* listener_ = nullptr;
  bool initialized_ = false;
  Ref<StoreDialog> dialog_;
  std::function<void(const Product&)> interceptor_;
  std::vector<std::string> heldPromotions_;
};

}  // namespace ember::sdk
