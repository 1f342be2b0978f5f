#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product as the game registers it.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    /// In US dollars; used by a store that has no price list of its own.
    double listPrice = 0;
};

/// A product as the store offers it.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

/// A paid purchase. The receipt holds nothing secret.
struct Purchase {
    Product product;
    std::string transactionId;
    std::string receipt;
};

enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailure { UserCancelled, PurchasingUnavailable, ProductUnavailable, AlreadyOwned, AlreadyPending };
enum class PurchaseProcessing { Complete, Pending };

constexpr std::string_view NameOf(StoreInitializationFailure reason) {
    return reason == StoreInitializationFailure::PurchasingUnavailable ? "PurchasingUnavailable"
                                                                       : "NoProductsAvailable";
}

/// Hears from the store, on the main thread and never inside a call to it.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized(const std::vector<Product>& products) = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure reason, const std::optional<std::string>& message) = 0;
    /// A purchase answered `Pending` is delivered again after every initialisation, until it is confirmed.
    virtual PurchaseProcessing ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;
};

/// The in-app store.
class StoreClient {
public:
    virtual ~StoreClient() = default;

    /// The listener must stay alive until `RemoveListener`.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) = 0;
    virtual void RemoveListener() = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;
};

}  // namespace platform
