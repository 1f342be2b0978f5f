/*
 * Registers the economy's classes with the engine, pairing each class with the name that content
 * uses for it. It is a single function that makes one Add call per class and keeps no state of its
 * own. The configs come first, followed by currencies, items, loot, recipes, shops, stats and
 * tradables.
 */
#include "economy/content_types.h"

#include "economy/currencies/currency.h"
#include "economy/currencies/currency_config.h"
#include "economy/enhancing/enhance_config.h"
#include "economy/guid_index.h"
#include "economy/items/account_items.h"
#include "economy/items/equippable_item.h"
#include "economy/items/hero_items.h"
#include "economy/items/item.h"
#include "economy/items/pet_items.h"
#include "economy/loot/event_loot_service.h"
#include "economy/loot/loot_drop.h"
#include "economy/loot/loot_item.h"
#include "economy/loot/rewarder.h"
#include "economy/production/production_config.h"
#include "economy/production/recipe.h"
#include "economy/shops/gem_shop_config.h"
#include "economy/shops/shop.h"
#include "economy/stats/base_stats_collection.h"
#include "economy/stats/character_stats_collection.h"
#include "economy/trading/market_lot.h"
#include "economy/trading/simple_tradables.h"
#include "world/gathering/gathering_interactable.h"

namespace game {

// Each string spells the class name exactly, and content refers to a type by that string. Renaming
// a class therefore means keeping the old string or changing the content along with it.
void RegisterEconomyTypes(engine::ContentTypes& types) {
    types.Add<CurrencyConfig>("CurrencyConfig");
    types.Add<DailyGemCardConfig>("DailyGemCardConfig");
    types.Add<GemShopConfig>("GemShopConfig");
    // The shared base GuidIndex is a template and gets no entry; its two concrete indexes are
    // registered instead.
    types.Add<ItemsConfig>("ItemsConfig");
    types.Add<LootDropConfig>("LootDropConfig");
    types.Add<ProductionConfig>("ProductionConfig");
    types.Add<RecipiePage>("RecipiePage");
    types.Add<Currency>("Currency");
    types.Add<EnhanceConfig>("EnhanceConfig");
    types.Add<CurrencyAddItem>("CurrencyAddItem");
    types.Add<DailyGemCardItem>("DailyGemCardItem");
    types.Add<EnergyAddItem>("EnergyAddItem");
    types.Add<StorageAddItem>("StorageAddItem");
    types.Add<VendorStockResetItem>("VendorStockResetItem");
    // GatheringService casts the worn tool to this class to read its tier. An item of an unrelated
    // class counts as tier 0.
    types.Add<EquippableItem>("EquippableItem");
    // EnhanceStationService casts to this class to find the enhancing rules, so an item of an
    // unrelated class cannot be enhanced.
    types.Add<UpgradableItem>("UpgradableItem");
    types.Add<BuffItem>("BuffItem");
    types.Add<ClassChangeItem>("ClassChangeItem");
    types.Add<RenameItem>("RenameItem");
    types.Add<SkinChangeItem>("SkinChangeItem");
    types.Add<TalentResetItem>("TalentResetItem");
    types.Add<TeleportItem>("TeleportItem");
    types.Add<TimeskipItem>("TimeskipItem");
    types.Add<CurrencyItem>("CurrencyItem");
    types.Add<DropItem>("DropItem");
    types.Add<Ore>("Ore");
    // Its repairAmount is found by a cast to this class; other materials restore a fixed 10.
    types.Add<RepairItem>("RepairItem");
    types.Add<Wood>("Wood");
    types.Add<PetLevelSetter>("PetLevelSetter");
    types.Add<PetTimedPerkEnabler>("PetTimedPerkEnabler");
    types.Add<PetUnlockItem>("PetUnlockItem");
    types.Add<SeasonalEventListConfig>("SeasonalEventListConfig");
    types.Add<Rewarder>("Rewarder");
    types.Add<LootDrop>("LootDrop");
    types.Add<LootItem>("LootItem");
    types.Add<Recipe>("Recipe");
    types.Add<Shop>("Shop");
    types.Add<BaseStatsCollection>("BaseStatsCollection");
    types.Add<CharacterStatsCollection>("CharacterStatsCollection");
    types.Add<MarketLotListConfig>("MarketLotListConfig");
    types.Add<MarketLotScriptableObject>("MarketLotScriptableObject");
    types.Add<RewardsPackage>("RewardsPackage");
    types.Add<AddDailyCardTradable>("AddDailyCardTradable");
    types.Add<DummyTradable>("DummyTradable");
    types.Add<Experience>("Experience");
    // This one is declared under world/, not economy/.
    types.Add<GatheringInteractable>("GatheringInteractable");
}

}  // namespace game
