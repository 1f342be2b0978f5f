#pragma once

#include "economy/trading/market_lot.h"
#include "engine/core/published.h"
#include "foundation/util/dict_list.h"

namespace game {

class LootDrop;
class Recipe;
enum class CurrencyType;

/// Finds the assets of one folder by the guid that saves know them by. Being in the folder is enough to be found.
template <class T>
class GuidIndex : public engine::Asset {
public:
    /// Reports a guid that two assets share.
    void Validate(engine::Problems& problems) override;
    /// Null for an unknown guid.
    T* GetItemByKey(const std::string& guid);
    /// Loads the whole folder. Throws for a broken asset.
    void Rebuild();

protected:
    explicit GuidIndex(std::string folder) : _folder(std::move(folder)) {}

private:
    std::string _folder;
    DictList<std::string, T*> _byGuid;
};

/// Every item under "Items/".
class ItemsConfig : public GuidIndex<Item>, public engine::Published<ItemsConfig> {
public:
    ItemsConfig() : GuidIndex("Items") {}
};

/// Every loot table under "Enemies/".
class LootDropConfig : public GuidIndex<LootDrop>, public engine::Published<LootDropConfig> {
public:
    LootDropConfig() : GuidIndex("Enemies") {}
};

/// The asset of each currency.
class CurrencyConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Validate(engine::Problems& problems) override;
    /// Throws for one that is not listed.
    Currency& GetCurrencyById(CurrencyType id) const;
    const std::vector<Currency*>& Currencies() const { return _currencies; }

private:
    Currency* Find(CurrencyType id) const;

    std::vector<Currency*> _currencies;
};

/// The recipes that take time, which saved queues name by guid.
class ProductionConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    /// Null for an unknown one.
    Recipe* GetRecipeById(const std::string& id) const;
    const std::vector<Recipe*>& Recipes() const { return _recipes; }

private:
    std::vector<Recipe*> _recipes;
};

/// One tab of a crafting window.
class RecipiePage : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::string tabName;
    std::vector<Recipe*> recipes;
};

/// One section of the gem shop's upgrades.
struct UpgradeSectionConfig {
    void Describe(engine::Fields& fields);

    std::string name;
    engine::Sprite* icon = nullptr;
    std::vector<MarketLot> upgrades;
};

/// What the gem shop sells for in-game currencies.
class GemShopConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<MarketLot> GroceryLots;
    std::vector<UpgradeSectionConfig> UpgradeSections;
};

/// What the daily gem card grants each day.
class DailyGemCardConfig : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<MarketLot> rewards;
};

}  // namespace game
