#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "sdk/store.h"

/// Connects the game to the app store: registers the products, starts
/// purchases and restores, and grants what the store reports bought.
class IAPManager : public ember::Component, public ember::sdk::StoreListener {
 public:
  bool isInitialized = false;
  ember::Event<> onInitializedCallBack;
  // The store and its platform extensions: here one service answers for all.
  ember::sdk::Store* m_Controller = nullptr;
  ember::sdk::Store* m_AppleExtensions = nullptr;
  ember::sdk::Store* m_GooglePlayStoreExtensions = nullptr;
  bool m_IsGooglePlayStoreSelected = false;
  bool m_PurchaseInProgress = false;

  void InitializePurchasing();
  void BuyProductID(const std::string& productID);
  bool IsInitialized() const;
  void RestoreButtonClick();
  ember::sdk::Store* Store_Controller_For_LocalPrice() const { return m_Controller; }

  void OnInitialized() override;
  void OnInitializeFailed(ember::sdk::StoreStartFailure reason, const std::string& message) override;
  ember::sdk::PurchaseProcessing ProcessPurchase(const ember::sdk::Product& product) override;
  void OnPurchaseFailed(const ember::sdk::Product& product, ember::sdk::PurchaseFailure reason) override;

 private:
  ember::sdk::Store* Store() const;
  void OnDeferred(const ember::sdk::Product& product);
  void OnPromotionalPurchase(const ember::sdk::Product& product);
  void LogSubscription(const ember::sdk::Product& product) const;
  ember::Routine ContinuePromotionalPurchases();
  bool started_ = false;
};
