/*
 * Acts out a store against a record on disk, with a dialog in place of a payment sheet. Initialize
 * builds products_ from the registered definitions, the catalog and the record, and has to succeed
 * before Purchase opens a dialog. From there control runs through the dialog's answer to Answered,
 * then to the record, and through Deliver to the listener. Listener calls go through answers_
 * rather than straight from the request, so the caller has returned before it hears the outcome.
 */
#include "sdk/local/local_store.h"

#include <algorithm>

#include "engine/core/log.h"
#include "sdk/services.h"

namespace ember::sdk {

// The switches are copied, so the config may go away afterwards. answers_ is a reference that the
// destructor still uses, so the world's Services must outlive the store.
LocalStore::LocalStore(World& world, const ServicesConfig& config, std::string recordPath,
                       std::vector<CatalogEntry> catalog)
    : world_(world),
      answers_(world.Get<Services>().Answers()),
      offline_(config.noNetwork),
      failStartUp_(config.store.failStartUp),
      failPurchase_(config.store.failPurchase),
      record_(std::move(recordPath)),
      catalog_(std::move(catalog)) {}

LocalStore::~LocalStore() {
  // Posted answers and the dialog's listener both capture this, so both are dropped before the
  // members go.
  answers_.Cancel(this);
  if (StoreDialog* open = dialog_.Get()) open->onAnswer.RemoveAllListeners();
}

std::vector<ProductDefinition> LocalStore::DefaultCatalog() const {
  std::vector<ProductDefinition> out;
  for (const CatalogEntry& e : catalog_) out.push_back(e.definition);
  return out;
}

// The listener is kept as a plain pointer and must stay alive for as long as answers can reach it.
void LocalStore::Initialize(std::vector<ProductDefinition> products, StoreListener& listener) {
  listener_ = &listener;
  answers_.Post(this, [this, products = std::move(products)] {
    if (offline_ || failStartUp_) {
      listener_->OnInitializeFailed(StoreStartFailure::PurchasingUnavailable,
                                    offline_ ? "the store cannot be reached" : "the store did not start");
      return;
    }
    // Loaded before the products are built, because their receipts depend on what the record owns.
    record_.Load();
    products_.clear();
    for (const ProductDefinition& d : products) {
      if (Find(d.id)) continue;  // registered twice: the first one counts
      Product p;
      p.id = p.storeId = d.id;
      p.type = d.type;
      // A product missing from the catalog keeps its id as title and "Free" as price.
      p.title = d.id;
      p.priceText = "Free";
      for (const CatalogEntry& e : catalog_)
        if (e.definition.id == d.id) {
          p.title = e.title;
          p.priceText = e.priceText;
        }
      if (record_.Owns(d.id)) p.receipt = "local:" + d.id;
      products_.push_back(std::move(p));
    }
    if (products_.empty()) {
      listener_->OnInitializeFailed(StoreStartFailure::NoProductsAvailable, "no products were registered");
      return;
    }
    // Set before the callback, so a listener that calls Purchase from OnInitialized is accepted.
    initialized_ = true;
    listener_->OnInitialized();
    // Bought but never granted: the game quit between the two.
    for (const StoreRecord::Transaction& tx : record_.Transactions())
      if (tx.state == StoreRecord::State::Pending) Deliver(tx);
  });
}

// The pointer leads into products_ and is valid only until Initialize rebuilds that list.
Product* LocalStore::Find(std::string_view id) {
  auto it = std::find_if(products_.begin(), products_.end(), [&](const Product& p) { return p.id == id; });
  return it == products_.end() ? nullptr : &*it;
}

std::optional<Product> LocalStore::FindProduct(std::string_view id) const {
  auto it = std::find_if(products_.begin(), products_.end(), [&](const Product& p) { return p.id == id; });
  if (it == products_.end()) return std::nullopt;
  return *it;
}

Product LocalStore::Unknown(std::string_view id) const {
  Product p;
  p.id = p.storeId = std::string(id);
  p.availableToPurchase = false;
  return p;
}

// Takes the product by value, so the posted answer doesn't depend on products_ staying unchanged.
void LocalStore::Fail(Product product, PurchaseFailure reason) {
  answers_.Post(this, [this, product = std::move(product), reason] {
    if (listener_) listener_->OnPurchaseFailed(product, reason);
  });
}

// The order of the checks picks the reason reported: with a dialog open, an unlisted id still
// fails as ProductUnavailable, and only a listed one as ExistingPurchasePending.
void LocalStore::Purchase(std::string_view productId) {
  Product* product = initialized_ ? Find(productId) : nullptr;
  if (!initialized_) return Fail(Unknown(productId), PurchaseFailure::PurchasingUnavailable);
  if (!product || !product->availableToPurchase) return Fail(Unknown(productId), PurchaseFailure::ProductUnavailable);
  if (dialog_) return Fail(*product, PurchaseFailure::ExistingPurchasePending);
  if (offline_) return Fail(*product, PurchaseFailure::PurchasingUnavailable);
  dialog_ = OpenStoreDialog(world_, *product);
  // The listener keeps the id, not the pointer, since products_ may be rebuilt while the dialog is
  // open; Answered looks the product up again.
  std::string id = product->id;
  dialog_->onAnswer.AddListener([this, id](bool bought) { Answered(id, bought); }, "local store");
}

// By value: the name lives in the dialog's listener, which goes first.
void LocalStore::Answered(std::string productId, bool bought) {  // NOLINT(performance-unnecessary-value-param)
  dialog_ = nullptr;
  Product* product = Find(productId);
  if (!product) return;
  if (!bought) return Fail(*product, PurchaseFailure::UserCancelled);
  // Tested before the record is written, so a declined payment leaves no transaction behind.
  if (failPurchase_) return Fail(*product, PurchaseFailure::PaymentDeclined);
  std::optional<StoreRecord::Transaction> tx = record_.Add(product->id, product->type, world_.Clock().Now());
  if (!tx) return Fail(*product, PurchaseFailure::Unknown);  // not on disk, so not sold
  Deliver(*tx);
}

// Copies the transaction, as the record may change before the answer runs. Any result but Complete
// leaves it unfinished, to be closed later by ConfirmPendingPurchase.
void LocalStore::Deliver(const StoreRecord::Transaction& tx) {
  answers_.Post(this, [this, tx] {
    Product* product = Find(tx.product);
    if (!product || !listener_) return;
    product->receipt = "local:" + tx.id;
    if (listener_->ProcessPurchase(*product) == PurchaseProcessing::Complete) record_.Finish(tx.id);
  });
}

// Finishes the first pending transaction of the product and stops, so two pending ones take two
// calls. Returning at once also ends the loop before it could step through a changed list.
void LocalStore::ConfirmPendingPurchase(std::string_view productId) {
  for (const StoreRecord::Transaction& tx : record_.Transactions())
    if (tx.product == productId && tx.state == StoreRecord::State::Pending) {
      record_.Finish(tx.id);
      return;
    }
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
  answers_.Post(this, [this, done = std::move(done)] {
    if (offline_ || !initialized_) return done(false);
    record_.Load();  // what is on disk is what counts
    for (const StoreRecord::Transaction& tx : record_.Transactions()) {
      if (tx.state != StoreRecord::State::Owned) continue;
      Product* product = Find(tx.product);
      if (!product) continue;
      product->receipt = "local:" + tx.id;
      // The result is not needed: this transaction is already Owned, so there is nothing to
      // finish.
      listener_->ProcessPurchase(*product);
    }
    done(true);
  });
}

SubscriptionReport LocalStore::Subscription(std::string_view productId) const {
  std::optional<Product> p = FindProduct(productId);
  // The receipt is tested before the type, so a consumable without one answers NoReceipt, not
  // NotSubscription.
  if (!p || p->receipt.empty()) return {SubscriptionState::NoReceipt, {}};
  if (p->type != ProductType::Subscription) return {SubscriptionState::NotSubscription, {}};
  // The local store keeps no renewal dates, so it cannot speak for a subscription.
  return {SubscriptionState::Unsupported, {}};
}

void LocalStore::SetPromotionalPurchaseInterceptor(std::function<void(const Product&)> interceptor) {
  interceptor_ = std::move(interceptor);
}

void LocalStore::StartPromotionalPurchase(std::string_view productId) {
  std::optional<Product> p = FindProduct(productId);
  if (!p) return;
  if (!interceptor_) return Purchase(productId);
  heldPromotions_.push_back(p->id);
  interceptor_(*p);
}

void LocalStore::ContinuePromotionalPurchases() {
  // Emptied before the purchases start, so a held promotion is continued once.
  std::vector<std::string> held = std::move(heldPromotions_);
  heldPromotions_.clear();
  for (const std::string& id : held) Purchase(id);
}

void LocalStore::SetPromotionVisible(std::string_view productId, bool visible) {
  Log::Debug("store: promotion of {} {}", productId, visible ? "shown" : "hidden");
}

}  // namespace ember::sdk
