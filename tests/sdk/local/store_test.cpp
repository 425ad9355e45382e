/*
 * Takes the local store through buying, cancelling, restoring and restarting, and compares what
 * the listener hears with what store.json holds. A sale is written as "pending", then told to the
 * listener, whose answer decides the rest: a completed consumable is removed, a completed
 * non-consumable becomes "owned", and an unanswered one stays pending for the next start. The
 * fixture's Start builds the services anew, and Answer presses a dialog button. The store works
 * with delays, so each request is followed by an Advance.
 */
#include "sdk/store.h"

#include <gtest/gtest.h>

#include "sdk/local/local_store.h"
#include "support/local_services.h"

namespace ember::sdk {
namespace {

const std::string kRemoveAds = "test.removeads";
const std::string kCoins = "test.coins";

// One product of each type, since they end differently once granted: the first stays owned, the
// second is used up.
std::vector<CatalogEntry> Catalog() {
  return {{{kRemoveAds, ProductType::NonConsumable}, "Remove Ads", "$2.99"},
          {{kCoins, ProductType::Consumable}, "Bag of Coins", "$0.99"}};
}

/// Records the store's answers; on each purchase it reads store.json as the
/// game would find it on disk at that moment.
class Listener : public StoreListener {
 public:
  // Keeps a reference to the folder, which belongs to the services, so no purchase may reach this
  // listener after they are gone.
  explicit Listener(const test::TempFolder& folder) : folder_(folder) {}
  void OnInitialized() override { ++initialized; }
  void OnInitializeFailed(StoreStartFailure reason, const std::string&) override { startFailure = reason; }
  PurchaseProcessing ProcessPurchase(const Product& product) override {
    purchased.push_back(product.id);
    // Read inside the callback, before the answer is returned, so this catches the file in the
    // state a crash at this moment would leave.
    onDiskAtPurchase.push_back(test::ReadFile(folder_ / "store.json"));
    return answer;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailure reason) override {
    failed.emplace_back(product.id, reason);
  }

  int initialized = 0;
  std::optional<StoreStartFailure> startFailure;
  std::vector<std::string> purchased, onDiskAtPurchase;
  std::vector<std::pair<std::string, PurchaseFailure>> failed;
  // What the next purchase is told. Set it to Pending before buying to keep the transaction in the
  // file.
  PurchaseProcessing answer = PurchaseProcessing::Complete;

 private:
  const test::TempFolder& folder_;
};

class LocalStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<test::LocalServices> s;
  std::unique_ptr<Listener> listener;
  // Borrowed from the services in `s`, so a pointer saved by a test is stale after the next Start.
  LocalStore* store = nullptr;

  // May be called again within a test to act out a restart. The new services have a folder of
  // their own, so an earlier store file has to be handed over as text, and it is written before
  // Initialize, which reads it.
  void Start(const std::string& json = {}, const std::string& storeJson = {}) {
    s.reset();  // the old world goes first, then its folder
    s = std::make_unique<test::LocalServices>(json, Catalog());
    if (!storeJson.empty()) test::WriteFile(s->folder / "store.json", storeJson);
    listener = std::make_unique<Listener>(s->folder);
    store = static_cast<LocalStore*>(s->services().GetStore());
    store->Initialize(store->DefaultCatalog(), *listener);
    s->world.Advance(1);  // started, and anything left over told again
  }
  // Needs an open dialog, so a purchase must have been given time to show one. The click is
  // invoked directly, without touch input, and the wait lets the store finish the sale.
  void Answer(bool buy) {
    ASSERT_NE(store->OpenDialog(), nullptr);
    (buy ? store->OpenDialog()->buy : store->OpenDialog()->cancel)->onClick.Invoke();
    s->world.Advance(0.5f);
  }
  // The parser throws on text that is not JSON, so use this only where a store file is expected.
  nlohmann::json OnDisk() const { return nlohmann::json::parse(test::ReadFile(s->folder / "store.json")); }
  void TearDown() override {
    listener.reset();
    s.reset();
  }
};

TEST_F(LocalStoreTest, APurchaseIsOnDiskBeforeTheGameHearsOfIt) {
  Start();
  ASSERT_EQ(listener->initialized, 1);
  EXPECT_EQ(store->FindProduct(kRemoveAds)->priceText, "$2.99");
  store->Purchase(kRemoveAds);
  s->world.Advance(0.5f);
  EXPECT_TRUE(listener->purchased.empty()) << "nothing is sold until the player says so";
  Answer(true);
  ASSERT_EQ(listener->purchased, std::vector{kRemoveAds});
  const auto atPurchase = nlohmann::json::parse(listener->onDiskAtPurchase[0]);
  ASSERT_EQ(atPurchase["transactions"].size(), 1u);
  EXPECT_EQ(atPurchase["transactions"][0]["product"], kRemoveAds);
  // The listener is told while the entry is still pending; only its Complete turns it into
  // "owned". Were the state changed first, a game that quit in between would not be told again.
  EXPECT_EQ(atPurchase["transactions"][0]["state"], "pending");
  EXPECT_EQ(OnDisk()["transactions"][0]["state"], "owned") << "granted, so owned for good";
  EXPECT_EQ(store->OpenDialog(), nullptr);
}

TEST_F(LocalStoreTest, AGrantedConsumableIsUsedUpAndAnUngrantedOneComesBackAfterARestart) {
  Start();
  store->Purchase(kCoins);
  s->world.Advance(0.5f);
  Answer(true);
  EXPECT_TRUE(OnDisk()["transactions"].empty());

  listener->answer = PurchaseProcessing::Pending;  // as if the game quit before granting it
  store->Purchase(kCoins);
  s->world.Advance(0.5f);
  Answer(true);
  // Saved before Start, which discards the old folder together with the file.
  const std::string kept = test::ReadFile(s->folder / "store.json");
  Start({}, kept);
  // Start made a new listener that answers Complete, so the leftover is granted this time and then
  // leaves the file.
  EXPECT_EQ(listener->purchased, std::vector{kCoins}) << "told again after the next start";
  EXPECT_TRUE(OnDisk()["transactions"].empty());
}

TEST_F(LocalStoreTest, RestoreBringsBackWhatTheStoreFileOwns) {
  Start({}, R"({"transactions": [
      {"id": "local-4", "product": "test.removeads", "type": "NonConsumable", "state": "owned", "time": 1.0}]})");
  EXPECT_TRUE(listener->purchased.empty()) << "owned things come back only when asked";
  // Ownership already shows in the receipt, even though the listener has not been told of any
  // purchase.
  EXPECT_FALSE(store->FindProduct(kRemoveAds)->receipt.empty());
  std::optional<bool> restored;
  store->RestoreTransactions([&restored](bool ok) { restored = ok; });
  EXPECT_FALSE(restored);
  s->world.Advance(0.5f);
  EXPECT_EQ(restored, true);
  EXPECT_EQ(listener->purchased, std::vector{kRemoveAds});

  // A new purchase carries on numbering after the restored one.
  store->Purchase(kCoins);
  s->world.Advance(0.5f);
  // A granted consumable would vanish from the file; Pending keeps it there so that its id can be
  // read. It stands second, after the owned entry, and follows "local-4" as "local-5".
  listener->answer = PurchaseProcessing::Pending;
  Answer(true);
  EXPECT_EQ(OnDisk()["transactions"][1]["id"], "local-5");
}

TEST_F(LocalStoreTest, PurchasesThatEndWithoutTheProduct) {
  struct Case {
    const char* json;
    bool buy;
    PurchaseFailure reason;
  };
  const Case cases[] = {
      {"{}", false, PurchaseFailure::UserCancelled},
      {R"({"store": {"failPurchase": true}})", true, PurchaseFailure::PaymentDeclined},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Start(c.json);
    store->Purchase(kRemoveAds);
    s->world.Advance(0.5f);
    store->Purchase(kCoins);  // a second one while the dialog is open
    s->world.Advance(0.5f);
    Answer(c.buy);
    // The second request is turned down while the first dialog is still open, so its failure
    // arrives first, and the first purchase ends only when its dialog is answered.
    ASSERT_EQ(listener->failed.size(), 2u);
    EXPECT_EQ(listener->failed[0], std::pair(kCoins, PurchaseFailure::ExistingPurchasePending));
    EXPECT_EQ(listener->failed[1], std::pair(kRemoveAds, c.reason));
    EXPECT_TRUE(listener->purchased.empty());
    // A purchase that falls through writes nothing, so the file is not even created.
    EXPECT_FALSE(std::filesystem::exists(s->folder / "store.json"));
  }
}

TEST_F(LocalStoreTest, StartFailuresAndUnknownProducts) {
  Start(R"({"noNetwork": true})");
  EXPECT_EQ(listener->startFailure, StoreStartFailure::PurchasingUnavailable);
  store->Purchase(kRemoveAds);
  s->world.Advance(0.5f);
  // A store that could not start still answers a purchase with a failure, so the game is not left
  // waiting.
  EXPECT_EQ(listener->failed.at(0).second, PurchaseFailure::PurchasingUnavailable);

  Start();
  store->Purchase("test.nothing");
  s->world.Advance(0.5f);
  EXPECT_EQ(listener->failed.at(0), std::pair(std::string("test.nothing"), PurchaseFailure::ProductUnavailable));
  EXPECT_EQ(store->OpenDialog(), nullptr);
}

TEST_F(LocalStoreTest, ADamagedStoreFileIsSetAsideWithItsPlace) {
  s = std::make_unique<test::LocalServices>("", Catalog());
  test::WriteFile(s->folder / "store.json", "{\"transactions\": [\n  {\"id\": }\n]}");
  listener = std::make_unique<Listener>(s->folder);
  store = static_cast<LocalStore*>(s->services().GetStore());
  s->world.ExpectError("line 2, column 10");
  store->Initialize(store->DefaultCatalog(), *listener);
  s->world.Advance(0.5f);
  EXPECT_EQ(listener->initialized, 1);
  // The damaged text is moved, not deleted, and the store starts as if it had no file.
  EXPECT_TRUE(std::filesystem::exists(s->folder / "store.json.damaged"));
  EXPECT_FALSE(std::filesystem::exists(s->folder / "store.json"));
}

TEST_F(LocalStoreTest, ASceneChangeKeepsTheDialogAndClosingItCancels) {
  Start();
  store->Purchase(kRemoveAds);
  s->world.Advance(0.5f);
  ASSERT_NE(store->OpenDialog(), nullptr);
  // The dialog is destroyed without either button being pressed. The open purchase must still end,
  // and it does so as a cancellation.
  s->world->Destroy(store->OpenDialog()->Owner());
  s->world.Advance(0.5f);
  EXPECT_EQ(listener->failed.at(0), std::pair(kRemoveAds, PurchaseFailure::UserCancelled));
}

}  // namespace
}  // namespace ember::sdk
