/*
 * Carries out the items that pay into the account: currency, gem card days, gems, storage slots
 * and vendor stock. `UsableItem::Use` calls each `ApplyEffect` after taking one item if it is
 * spendable, and the effect hands the work to a service singleton, which must exist by then. The
 * `Describe` methods bind the asset's fields, base class first.
 */
#include "economy/items/account_items.h"

#include <fmt/core.h>

#include "economy/currencies/currency_service.h"
#include "economy/shops/daily_gem_card_service.h"
#include "economy/shops/vendor_service.h"
#include "economy/storages/player_inventory_service.h"
#include "economy/storages/stash_service.h"
#include "economy/trading/trader.h"
#include "foundation/save/player_data_storage_service.h"
#include "foundation/save/saving_service.h"
#include "foundation/util/string_extensions.h"
#include "ports/rewards_window.h"
#include "progression/pets/pet_service.h"

namespace game {

void CurrencyAddItem::Describe(engine::Fields& fields) {
    UsableItem::Describe(fields);
    fields.Required("currency", currency);
    fields.Required("amount", amount);
}

bool CurrencyAddItem::CanUse() const {
    // The whole amount has to fit: with a cap of 100 and 90 held, a pouch of 10 is usable and one
    // of 11 is not.
    return currency->GetCount() + amount <= currency->MaxCap();
}

void CurrencyAddItem::ApplyEffect() {
    CurrencyService::Instance->Add(currency->currencyName, amount, true);
}

void DailyGemCardItem::Describe(engine::Fields& fields) {
    UsableItem::Describe(fields);
    fields.Required("daysToAdd", daysToAdd);
    fields("rewards", rewards);
}

std::string DailyGemCardItem::Description() const {
    // The 300 gems are literal text, while the actual grant comes from `rewards`, so change the
    // two together.
    return fmt::format("Adds {0} to Daily Gem Card. Also instant 300 gems. Current duration: {1}", daysToAdd,
                       StringExtensions::Counted(DailyGemCardService::Instance->RemainingDuration(), "day"));
}

void DailyGemCardItem::ApplyEffect() {
    DailyGemCardService::Instance->Add(daysToAdd);
    const Grant grant = ToGrant(rewards);
    Trader::Add(grant, true);
    // The window only shows the grant, which is already paid, so having no window costs the player
    // nothing.
    if (IRewardsWindow::Instance) IRewardsWindow::Instance->Show(grant);
    SavingService::Instance->SaveGame();
}

void EnergyAddItem::Describe(engine::Fields& fields) {
    UsableItem::Describe(fields);
    fields.Required("amount", amount);
}

void EnergyAddItem::ApplyEffect() {
    CurrencyService::Instance->Add(CurrencyType::Gem, static_cast<float>(amount), true);
}

void StorageAddItem::Describe(engine::Fields& fields) {
    UsableItem::Describe(fields);
    fields.Required("slots", slots);
    fields.Required("storage", storage);
}

bool StorageAddItem::RevertItem() {
    // True means an item was found and taken back; it had not been used, so its slots were never
    // opened and nothing else is undone.
    if (UsableItem::RevertItem()) return true;
    // Lowers the saved count of bought pet slots directly. The result is still false, because it
    // tells whether an item was found, not whether slots were taken.
    if (storage == StorageType::Pet) PlayerDataStorageService::Instance->Model().Pets.PetsBoughtSlots -= slots;
    return false;
}

void StorageAddItem::ApplyEffect() {
    switch (storage) {
        case StorageType::Inventory: return PlayerInventoryService::Instance->AddSlots(slots);
        case StorageType::Stash: return StashService::Instance->AddSlots(slots);
        case StorageType::Pet: return PetService::Instance->AddSlots(slots);
    }
    // Reached only by a value outside the listed cases; a new `StorageType` needs its own case
    // above.
    throw std::out_of_range("There is no storage " + engine::EnumName(storage));
}

void VendorStockResetItem::ApplyEffect() {
    VendorService::Instance->Reset();
}

}  // namespace game
