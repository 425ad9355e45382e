#include "sdk/store.h"

namespace ember::sdk {

std::string_view ProductTypeName(ProductType type) {
  switch (type) {
    case ProductType::Consumable:
      return "Consumable";
    case ProductType::NonConsumable:
      return "NonConsumable";
    case ProductType::Subscription:
      return "Subscription";
  }
  return "Unknown";
}

std::string_view PurchaseFailureName(PurchaseFailure failure) {
  switch (failure) {
    case PurchaseFailure::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailure::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailure::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailure::UserCancelled:
      return "UserCancelled";
    case PurchaseFailure::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailure::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

}  // namespace ember::sdk
