#pragma once

#include "economy/items/usable_item.h"
#include "economy/trading/market_lot.h"

namespace game {

NAMED_ENUM(StorageType, Inventory, Stash, Pet);

/// A pouch of a capped currency, usable while all of it fits.
class CurrencyAddItem : public UsableItem {
public:
    void Describe(engine::Fields& fields) override;
    bool CanUse() const override;

    Currency* currency = nullptr;
    float amount = 0;

private:
    void ApplyEffect() override;
};

/// Adds days to the daily gem card, and grants its own rewards at once.
class DailyGemCardItem : public UsableItem {
public:
    void Describe(engine::Fields& fields) override;
    std::string Description() const override;

    int daysToAdd = 0;
    std::vector<MarketLot> rewards;

private:
    void ApplyEffect() override;
};

/// A pouch of gems.
class EnergyAddItem : public UsableItem {
public:
    void Describe(engine::Fields& fields) override;

    int amount = 0;

private:
    void ApplyEffect() override;
};

/// Opens more slots in the inventory, the stash or the pet house.
class StorageAddItem : public UsableItem {
public:
    void Describe(engine::Fields& fields) override;
    /// Takes pet slots away again when the item has already been used.
    bool RevertItem() override;

    int slots = 0;
    StorageType storage = StorageType::Inventory;

private:
    void ApplyEffect() override;
};

/// Refills every vendor's daily stock.
class VendorStockResetItem : public UsableItem {
    void ApplyEffect() override;
};

}  // namespace game
