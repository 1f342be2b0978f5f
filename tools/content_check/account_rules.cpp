#include <algorithm>

#include "content_check/access_rules.h"
#include "content_check/survey.h"
#include "economy/currencies/currency.h"
#include "economy/items/account_items.h"
#include "economy/items/equippable_item.h"
#include "economy/items/pet_items.h"
#include "economy/loot/event_loot_service.h"
#include "economy/loot/loot_drop.h"
#include "economy/shops/gem_shop_config.h"
#include "economy/trading/simple_tradables.h"
#include "foundation/config/configs.h"
#include "foundation/enums.h"
#include "foundation/save/item_detail.h"
#include "hero/enhancements/enhancement_config.h"
#include "hero/enhancements/talent_tree.h"
#include "online/store/iap_lot.h"
#include "progression/achievements/achievement.h"
#include "progression/bonfire/bonfire_config.h"
#include "progression/cards/collectable_card.h"
#include "progression/heroes/daily_rewards_config.h"
#include "progression/pets/pet_config.h"
#include "world/events/seasonal_event_config.h"

namespace content_check {

using namespace game;
using engine::Json;
using engine::Resources;

namespace {

/// What levels, days and the fire bring without any asset naming it.
void AddIncome(AccessRules& rules) {
    using enum CurrencyType;
    for (const auto type : {TalentPoint, MiningPoint, WoodcuttingPoint, EventTicket}) {
        rules.Allow(facts::Money(type));
    }
    for (const auto* experience : All<Experience>()) rules.Give(*experience, {});

    Needs kindling{facts::Bonfire};
    for (const ItemDetail& stack : Config<BonfireConfig>().requiredItems) kindling.push_back(facts::Of(*stack.Item));
    rules.Allow(facts::LitBonfire, kindling);
    rules.Allow(facts::Money(AshT1), {facts::LitBonfire});

    rules.Give(Config<DailyRewardsConfig>().rewards, {});
    for (const FreePetConfig& egg : Config<PetConfig>().freeEggPets) rules.Give(*egg.pet, {facts::EggNest});

    // Only the running event's item drops.
    const auto& events = Config<SeasonalEventListConfig>().seasonalEvents;
    const auto running = std::ranges::find(events, true, &SeasonalEventConfig::active);
    if (running == events.end()) return;
    LootDrop eventDrop;
    eventDrop.guaranteedItems = {(*running)->loot};
    rules.Drop(&eventDrop, {facts::EventEnemy});
}

void AddWhatItemsGive(AccessRules& rules) {
    for (const auto* item : All<CurrencyItem>()) rules.Give(*item->currency, {facts::Of(*item)});
    for (const auto* item : All<CurrencyAddItem>()) rules.Give(*item->currency, {facts::Of(*item)});
    for (const auto* item : All<EnergyAddItem>()) rules.Allow(facts::Money(CurrencyType::Gem), {facts::Of(*item)});
    for (const auto* item : All<DailyGemCardItem>()) rules.Give(item->rewards, {facts::Of(*item)});
    for (const auto* item : All<EquippableItem>()) {
        for (int tier = 1; tier <= item->ToolTier; ++tier)
            rules.Allow(facts::Tool(item->equipmentType, tier), {facts::Of(*item)});
    }
}

void AddUpgradeLots(AccessRules& rules) {
    std::vector<MarketLotScriptableObject*> inTrees;
    for (const auto* tree : All<TalentTreeScriptableObject>())
        inTrees.insert(inTrees.end(), tree->tree.begin(), tree->tree.end());

    for (const auto* lot : All<MarketLotScriptableObject>()) {
        const auto* enhancement = dynamic_cast<const EnhancementConfig*>(lot->acquiarable);
        if (!enhancement) continue;
        // Sacrifices are placed by their window's layout, not by a tree.
        const bool isSacrifice = enhancement->enhancementType == EnhancementType::Sacrifice;
        if (!isSacrifice && std::ranges::count(inTrees, lot) == 0) continue;

        Needs needs = NeedsOf(lot->cost) + NeedsOf(lot->trigger);
        if (isSacrifice || enhancement->enhancementType == EnhancementType::Bonfire) needs.push_back(facts::Bonfire);
        for (const auto* earlier : lot->Prerequisites) needs.push_back(facts::Of(*earlier->acquiarable));
        rules.Give(*enhancement, needs);
    }
}

/// A condition is taken to need every enemy, node and tradable that it names.
Needs NamedIn(const Json& condition) {
    Needs needs;
    VisitDeep(condition, [&](const Json& value) {
        if (!value.IsString()) return;
        const std::string& text = value.AsString();
        if (Resources::Load<CollectableCard>(text) || Resources::Load<TradableBase>(text)) needs.push_back(text);
    });
    return needs;
}

void AddAchievements(AccessRules& rules) {
    for (const Achievement* achievement : Config<AchievementConfig>().allAchievements) {
        const auto& sources = Resources::Instance->SourceOf(*achievement)["tiers"].Items();
        Needs needs;
        for (std::size_t tier = 0; tier < sources.size(); ++tier) {
            needs = needs + NamedIn(sources[tier]["condition"]);
            rules.Give(achievement->tiers[tier].rewards, needs);
        }
        rules.Allow(facts::Of(*achievement), needs);
    }
    for (const auto* achievement : All<Achievement>()) {
        rules.Demand(facts::Of(*achievement), ProblemIn(*achievement, "it cannot be achieved"));
    }
}

void AddShops(AccessRules& rules) {
    const auto& gemShop = Config<GemShopConfig>();
    rules.Sell(gemShop.GroceryLots, {});
    for (const UpgradeSectionConfig& section : gemShop.UpgradeSections) rules.Sell(section.upgrades, {});
    for (const IAPLot* lot : Config<IAPConfig>().AllLots()) rules.Give(lot->rewards, {facts::Store});
}

/// A dummy is only a picture. Skill points and plain talents exist for the old saves that hold them.
bool IsNeverHandedOut(const TradableBase& tradable) {
    const auto* enhancement = dynamic_cast<const EnhancementConfig*>(&tradable);
    return dynamic_cast<const DummyTradable*>(&tradable) ||
           facts::Of(tradable) == facts::Money(CurrencyType::Skillpoint) ||
           (enhancement && enhancement->enhancementType == EnhancementType::Talent);
}

/// Each tradable needs a source, and of each kind at least one must come from play.
void DemandTradables(AccessRules& rules) {
    std::vector<Fact> kinds;
    for (const auto* tradable : All<TradableBase>()) {
        if (IsNeverHandedOut(*tradable)) continue;
        rules.DemandWithStore(facts::Of(*tradable), ProblemIn(*tradable, "it has no source"),
                              "no loot table, listed recipe, shop or reward gives it");

        const Fact kind = "any " + Resources::Instance->SourceOf(*tradable)["type"].AsString();
        rules.Allow(kind, {facts::Of(*tradable)});
        if (std::ranges::count(kinds, kind) > 0) continue;
        kinds.push_back(kind);
        rules.Demand(kind, ProblemIn(*tradable, "nothing of its type can be earned in play"));
    }
}

}  // namespace

void AddAccountRules(AccessRules& rules) {
    AddIncome(rules);
    AddWhatItemsGive(rules);
    AddUpgradeLots(rules);
    AddAchievements(rules);
    AddShops(rules);
    DemandTradables(rules);
}

}  // namespace content_check
