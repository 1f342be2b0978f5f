/*
 * Connects the store's callbacks to the save. Loading a save opens the store, and once it is ready
 * the shop is filled and the bundles are refreshed again and again. A delivered purchase is
 * granted, entered in `_unconfirmed` and saved; the store is told that it is complete only after
 * `SaveWritten`. Deliveries that come before the first gameplay scene wait in `_earlyPurchases`.
 * The list of owned products lives in the save model, so a load replaces it and the shop has to be
 * told again.
 */
#include "online/store/iap_service.h"

#include "economy/items/usable_item.h"
#include "engine/core/console.h"
#include "engine/core/log.h"
#include "engine/core/signal_bus.h"
#include "engine/core/tween.h"
#include "foundation/analytics/analytics_names.h"
#include "foundation/analytics/analytics_system.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/save/saving_service.h"
#include "foundation/signals.h"
#include "foundation/time/ntp_time_service.h"
#include "foundation/util/string_extensions.h"
#include "online/store/gem_sale.h"
#include "ports/gem_shop.h"

namespace game {
namespace {

using engine::DateTime;
using platform::PurchaseProcessing;

constexpr int StarterPackDays = 7;

void LogProductEvent(const char* name, const std::string& productId) {
    AnalyticsSystem::Log(AnalyticsEvent(name, 1.f).AddParameter(ParameterNames::IAPProductID, productId));
}

// The event goes out in either case; without a message, the parameter and the log entry are left
// out.
void LogStoreFailure(const std::string& errorType, const std::optional<std::string>& message) {
    AnalyticsEvent event(EventNames::IAPInitializationFailed, 1.f);
    event.AddParameter(ParameterNames::ErrorType, errorType);
    if (message) event.AddParameter(ParameterNames::ErrorMessage, *message);
    AnalyticsSystem::Log(std::move(event));
    if (message) engine::Log::Error(*message);
}

}  // namespace

IAPService::IAPService(const GemSaleConfig& sale, const IAPConfig& catalogue, PlayerDataStorageService& storage,
                       platform::StoreClient& store)
    : _gemSaleConfig(sale), _iAPConfig(catalogue), _storage(storage), _store(store), _rewarder(sale) {
    engine::SignalBus::Instance->Subscribe<AppLoadedSceneSignal>(this, &IAPService::OnSceneLoaded);
    // Both steps need the model of the save that is about to load: its owned products are cleaned
    // up, and its unconfirmed transactions are recalled by the same `lastUpdated` stamp that
    // `SavePrepare` notes them under.
    storage.ValidatingDataBeforeLoad.Subscribe(this, [this] {
        CheckDublePurchases();
        _unconfirmed.RecallForSave(_storage.Model().Meta.lastUpdated);
    });
    storage.Loaded.Subscribe(this, &IAPService::Load);
    // The clock's service is older than this one, so it has stamped the save by then.
    storage.SavePrepare.Subscribe(this, [this] { _unconfirmed.NoteForSave(_storage.Model().Meta.lastUpdated); });
    storage.SaveWritten.Subscribe(this, &IAPService::ConfirmSavedPurchases);
    // A start from a copy whose goods the device has no note of would have the store deliver them again.
    storage.MaySendUnwrittenSave.Subscribe(this, [this](bool& maySend) {
        if (!_unconfirmed.Transactions().empty()) maySend = false;
    });
}

void IAPService::Initialize() {
    if (!engine::Console::Instance) return;
    engine::Console::Instance->AddCommand(this, "bundle add", "adds bundle", {"id"},
                                          [this](const auto& arguments) { AddBundleCallback(arguments[0]); });
}

// The store has held this object as its listener since `InitializePurchasing`; without this, it
// could call back into a destroyed service.
void IAPService::Dispose() {
    _store.RemoveListener();
}

// Static, so callers need no instance; before the service exists or the store is ready, the
// request is dropped without an event.
void IAPService::InitiatePurchase(const std::string& productId) {
    if (!Instance || Instance->_storeState != StoreState::Ready) return;
    Instance->_store.InitiatePurchase(productId);
    LogProductEvent(EventNames::IAPurchaseInitiated, productId);
}

bool IAPService::PackAvailable(const std::string& productId) const {
    return IGemShop::Instance && IGemShop::Instance->IsBundleShown(productId);
}

bool IAPService::PackBought(const std::string& productId) const {
    return std::ranges::count(PurchasedBundles(), productId) > 0;
}

// Searches only `bundles`, so gem packs and permanent bundles give zero too. A bundle that ended
// an hour ago gives minus one hour.
engine::TimeSpan IAPService::BundleTimeLeft(const std::string& productId) const {
    const IAPLot* lot = IAPConfig::FindIn(_iAPConfig.bundles, productId);
    if (!lot || !lot->enabled || !lot->HasSaleWindow()) return {};
    return lot->Expiration() - NtpTimeService::NowOrDevice();
}

// The shop gets its items before `SetupUI` and `UpdatePackState` set ownership, visibility and
// timers on it. The repeat then keeps the timers running and opens or closes bundles as their
// windows pass.
void IAPService::OnInitialized(const std::vector<platform::Product>& products) {
    _storeState = StoreState::Ready;
    if (IGemShop::Instance) IGemShop::Instance->SetItems(products, _iAPConfig, _gemSaleConfig);
    SetupUI();
    UpdatePackState();
    engine::Tween::Repeat(this, 1, 1, [this] { UpdatePackState(); });
}

void IAPService::OnInitializeFailed(platform::StoreInitializationFailure reason,
                                    const std::optional<std::string>& message) {
    // Back to `Closed`, so that the next load of a save tries to open the store again.
    _storeState = StoreState::Closed;
    const std::string name(platform::NameOf(reason));
    engine::Log::Error(name);
    LogStoreFailure(name, message);
}

// Answers `Complete` only when nothing is left to protect: the goods are in a written save, or the
// purchase was settled earlier. `Pending` leaves the purchase open at the store, as for an unknown
// product or a refused reward.
PurchaseProcessing IAPService::ProcessPurchase(const platform::Purchase& purchase) {
    if (!_initialized) {
        _earlyPurchases.push_back(purchase);
        return PurchaseProcessing::Pending;
    }
    const IAPLot* lot = _iAPConfig.FindLot(purchase.product.id);
    // A transaction still in `_unconfirmed` has already been granted and only waits for its save,
    // so granting it here would double the goods. The next two checks settle a repeated delivery,
    // or a non-consumable that is already owned, without granting again.
    if (!lot || _unconfirmed.Contains(purchase.transactionId)) return PurchaseProcessing::Pending;
    if (_unconfirmed.WasConfirmed(purchase.transactionId)) return PurchaseProcessing::Complete;
    if (lot->type == IAPLotType::NonConsumable && PackBought(lot->productId)) return PurchaseProcessing::Complete;

    _storage.PostponeUnforcedSaves();  // Gems ask for one, which would hold only a part of the lot.
    if (!_rewarder.Reward(*lot)) {
        LogStoreFailure("rewards_add", "Trader can not add rewards to Player");
        return PurchaseProcessing::Pending;
    }
    // Ownership and the transaction must be recorded before `Save`: the save has to hold the goods
    // together with the ownership, and the `SavePrepare` and `SaveWritten` handlers work on what
    // `_unconfirmed` lists by then.
    RecordOwnership(*lot);
    _unconfirmed.Add(purchase.transactionId);
    _storage.Save(true, true);
    AnalyticsSystem::Log(AnalyticsEvent(EventNames::IAPPurchaseSuccessful, 1.f)
                             .AddParameter(ParameterNames::IAPRevenue, purchase.product.localizedPrice)
                             .AddParameter(ParameterNames::IAPCurrency, purchase.product.isoCurrencyCode)
                             .AddParameter(ParameterNames::IAPProductID, lot->productId)
                             .AddParameter(ParameterNames::IAPReceipt, purchase.receipt));
    // If the save was written during the call, `ConfirmSavedPurchases` has already run and the
    // transaction is settled. Otherwise the answer is `Pending`, and a later `SaveWritten`
    // confirms it.
    return _unconfirmed.Contains(purchase.transactionId) ? PurchaseProcessing::Pending : PurchaseProcessing::Complete;
}

void IAPService::OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure) {
    LogProductEvent(EventNames::IAPurchaseFailed, productId);
}

// Opens the store on the first load, or again after a failure. When it is already open, only the
// parts that come from the save are renewed; while it is opening, `OnInitialized` will do that.
void IAPService::Load() {
    if (_storeState == StoreState::Closed) InitializePurchasing();
    if (_storeState == StoreState::Ready) SetupUI();
}

void IAPService::InitializePurchasing() {
    std::vector<platform::ProductDefinition> products;
    for (const IAPLot* lot : _iAPConfig.AllLots()) {
        // The cast goes by number, so `IAPLotType` and `platform::ProductType` must keep their
        // values in step.
        products.push_back(
            {lot->productId, static_cast<platform::ProductType>(lot->type), lot->description, lot->price});
    }
    // Set before the call, since a store that answers at once would otherwise have its `Ready` or
    // `Closed` overwritten with `Opening`.
    _storeState = StoreState::Opening;
    _store.Initialize(std::move(products), *this);
}

// A save without a creation date gets the present time, which then fixes the end of the starter
// pack: a save created on Monday at noon loses the offer the next Monday at noon. The date is
// stored in the model, so later loads of that save do not restart the week.
void IAPService::SetupUI() {
    std::optional<std::int64_t>& created = _storage.Model().Meta.dateCreatedUtc;
    if (!created) created = NtpTimeService::NowOrDevice().ToBinary();
    if (IGemShop::Instance) IGemShop::Instance->PurchasedBundles(PurchasedBundles());
    if (IAPLot* starter = IAPConfig::FindIn(_iAPConfig.bundles, StarterPack)) {
        starter->SetExpiration(DateTime::FromBinary(*created).AddDays(StarterPackDays));
    }
}

void IAPService::UpdatePackState() {
    IGemShop* shop = IGemShop::Instance;
    if (!shop) return;
    // Read once, so that visibility and the remaining time shown are judged at the same instant
    // for the whole list.
    const DateTime now = NtpTimeService::NowOrDevice();
    std::vector<IAPLot*> hidden, shown;
    for (IAPLot* lot : _iAPConfig.bundles) {
        const bool timed = lot->HasSaleWindow();
        if (!lot->enabled || (timed && (now < lot->StartTime() || lot->Expiration() < now))) {
            hidden.push_back(lot);
        } else if (!timed || (lot->StartTime() < now && now < lot->Expiration())) {
            shown.push_back(lot);
        }
    }
    shop->SetBundleShown(hidden, false);
    shop->SetBundleShown(shown, true);
    for (const IAPLot* lot : shown) {
        if (lot->HasSaleWindow())
            shop->SetTimerForBundle(*lot, StringExtensions::ToProcessTimeString(lot->Expiration() - now));
    }
    shop->UpdateDailyGemCard();
}

void IAPService::OnSceneLoaded(const AppLoadedSceneSignal& signal) {
    // `std::exchange` returns the old flag while setting it, so only the first scene that is not
    // an init scene gets past this line.
    if (signal.IsInitsScene() || std::exchange(_initialized, true)) return;
    // In the next frame, when every service has set the scene up.
    engine::Tween::Delay(this, 0, [this] {
        for (const platform::Purchase& purchase : std::exchange(_earlyPurchases, {})) {
            // The store was told `Pending` when these purchases arrived, so a `Complete` now has
            // to be passed on by hand.
            if (ProcessPurchase(purchase) == PurchaseProcessing::Complete)
                _store.ConfirmPurchase(purchase.transactionId);
        }
    });
}

void IAPService::ConfirmSavedPurchases() {
    // Without an open store the transactions stay listed, and the next written save tries again.
    if (_storeState != StoreState::Ready) return;
    for (const std::string& transaction : _unconfirmed.Transactions()) _store.ConfirmPurchase(transaction);
    _unconfirmed.MarkConfirmed();
}

void IAPService::RecordOwnership(const IAPLot& lot) {
    // Consumables and subscriptions are not recorded, so they never count as bought.
    if (lot.type == IAPLotType::NonConsumable) PurchasedBundles().push_back(lot.productId);
    if (IGemShop::Instance) IGemShop::Instance->PurchasedBundles(PurchasedBundles());
}

// Removes repeated ids of permanent bundles from the save, keeping the first of each; other ids
// may repeat. With pet bundle p and another product b, the list p, p, b, b becomes p, b, b, and
// the usable items in p are reverted once for the extra copy. An extra skin bundle is dropped
// without reverting anything.
void IAPService::CheckDublePurchases() {
    std::vector<std::string> kept;
    std::vector<const IAPLot*> extraPetBundles;
    for (const std::string& id : PurchasedBundles()) {
        const IAPLot* petBundle = IAPConfig::FindIn(_iAPConfig.permanentPetBundles, id);
        const bool permanent = petBundle || IAPConfig::FindIn(_iAPConfig.permanentSkinBundles, id);
        if (!permanent || std::ranges::count(kept, id) == 0) {
            kept.push_back(id);
        } else if (petBundle) {
            extraPetBundles.push_back(petBundle);
        }
    }
    PurchasedBundles() = std::move(kept);
    for (const IAPLot* bundle : extraPetBundles) {
        for (const MarketLot& reward : bundle->rewards) {
            if (auto* item = dynamic_cast<UsableItem*>(reward.acquiarable)) item->RevertItem();
        }
    }
}

// Grants straight from the catalogue without the store, so there is no transaction to note or
// confirm.
void IAPService::AddBundleCallback(const std::string& productId) {
    const IAPLot* lot = _iAPConfig.FindLot(productId);
    if (!lot) return engine::Console::Instance->Warn("Bundle with id " + productId + " not found");
    _rewarder.Reward(*lot);
    RecordOwnership(*lot);
    SavingService::Instance->SaveGame();
}

// A reference into the loaded model: adding to it or assigning it changes what the next save
// writes.
std::vector<std::string>& IAPService::PurchasedBundles() const {
    return _storage.Model().Purchases.purchasedBundles;
}

}  // namespace game
