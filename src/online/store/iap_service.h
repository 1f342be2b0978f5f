#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/published.h"
#include "engine/core/service.h"
#include "online/store/iap_rewarder.h"
#include "online/store/unconfirmed_purchases.h"
#include "platform/store_client.h"

namespace game {

class IAPConfig;
class PlayerDataStorageService;
struct AppLoadedSceneSignal;

/// The game's connection to the in-app store. It keeps the gem shop's prices and timed bundles current and grants what
/// was paid for. The store hears that a purchase is settled only once a save holding the goods has been written.
class IAPService : public engine::Service, public engine::Published<IAPService>, private platform::StoreListener {
public:
    static constexpr char StarterPack[] = "starter_pack";

    IAPService(const GemSaleConfig& sale, const IAPConfig& catalogue, PlayerDataStorageService& storage,
               platform::StoreClient& store);
    void Initialize() override;
    void Dispose() override;

    /// Does nothing until the store is ready.
    static void InitiatePurchase(const std::string& productId);

    /// Whether the gem shop offers that bundle now.
    bool PackAvailable(const std::string& productId) const;
    bool PackBought(const std::string& productId) const;
    /// Negative once expired; zero for a bundle that is unknown, disabled or without a sale window.
    engine::TimeSpan BundleTimeLeft(const std::string& productId) const;

private:
    enum class StoreState { Closed, Opening, Ready };

    void OnInitialized(const std::vector<platform::Product>& products) override;
    void OnInitializeFailed(platform::StoreInitializationFailure reason,
                            const std::optional<std::string>& message) override;
    platform::PurchaseProcessing ProcessPurchase(const platform::Purchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure reason) override;

    void Load();
    void InitializePurchasing();
    void SetupUI();
    void UpdatePackState();
    void OnSceneLoaded(const AppLoadedSceneSignal& signal);
    void ConfirmSavedPurchases();
    void RecordOwnership(const IAPLot& lot);
    void CheckDublePurchases();
    void AddBundleCallback(const std::string& productId);
    std::vector<std::string>& PurchasedBundles() const;

    const GemSaleConfig& _gemSaleConfig;
    const IAPConfig& _iAPConfig;
    PlayerDataStorageService& _storage;
    platform::StoreClient& _store;
    IAPRewarder _rewarder;
    StoreState _storeState = StoreState::Closed;
    /// True from the first gameplay scene on; purchases delivered before it wait in `_earlyPurchases`.
    bool _initialized = false;
    std::vector<platform::Purchase> _earlyPurchases;
    UnconfirmedPurchases _unconfirmed;
};

}  // namespace game
