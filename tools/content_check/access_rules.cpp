#include "content_check/access_rules.h"

#include <fmt/format.h>

#include "economy/currencies/currency.h"
#include "economy/currencies/currency_config.h"
#include "economy/items/item.h"
#include "economy/loot/loot_drop.h"
#include "foundation/config/configs.h"
#include "foundation/enums.h"
#include "foundation/quests_names.h"
#include "hero/enhancements/enhancement_config.h"
#include "progression/achievements/achievement.h"
#include "progression/cards/enemy_card.h"
#include "progression/quests/quest_config.h"
#include "world/characters/unlock_triggers.h"

namespace content_check {

using namespace game;

Fact facts::Of(const engine::Asset& asset) {
    return asset.Path().empty() ? fmt::format("an asset written in place ({})", fmt::ptr(&asset)) : asset.Path();
}

Fact facts::Money(CurrencyType type) {
    return Of(Config<CurrencyConfig>().GetCurrencyById(type));
}

Fact facts::InScene(const std::string& name) {
    return "Scenes/" + name;
}

Fact facts::Claimed(QuestsNames quest) {
    return "the quest " + engine::EnumName(quest);
}

Fact facts::ProgressOf(QuestsNames quest) {
    return "a kill or pickup that counts for " + engine::EnumName(quest);
}

Fact facts::TowerFloor(int floor) {
    return fmt::format("floor {} of the tower", floor);
}

Fact facts::Tool(EquipmentType slot, int tier) {
    return fmt::format("{} equipment of tier {}", engine::EnumName(slot), tier);
}

void AccessRules::Give(const TradableBase& tradable, const Needs& needs) {
    Allow(facts::Of(tradable), needs);
}

void AccessRules::Give(const std::vector<MarketLot>& rewards, const Needs& needs) {
    for (const MarketLot& lot : rewards) Give(*lot.acquiarable, needs);
}

void AccessRules::Give(const std::vector<TradableObject>& rewards, const Needs& needs) {
    for (const TradableObject& reward : rewards) Give(*reward.tradable, needs);
}

void AccessRules::Drop(const LootDrop* table, const Needs& needs) {
    if (!table) return;
    std::vector<Item*> items = table->guaranteedItems;
    for (const DropChanceItem& entry : table->lootTable) {
        if (entry.chance > 0) items.push_back(entry.drop);
    }
    for (const Item* item : items) {
        Give(*item, needs);
        for (const QuestsNames quest : item->questsToProgress) Allow(facts::ProgressOf(quest), needs);
    }
}

void AccessRules::Sell(const std::vector<MarketLot>& stock, const Needs& needs) {
    for (const MarketLot& lot : stock) Give(*lot.acquiarable, needs + NeedsOf(lot.cost) + NeedsOf(lot.trigger));
}

std::vector<std::string> AccessRules::Unmet() {
    std::vector<std::string> problems;
    Report(_inPlay, problems);
    Allow(facts::Store);
    Report(_withStore, problems);
    return problems;
}

void AccessRules::Report(const std::vector<Demanded>& demands, std::vector<std::string>& problems) {
    _graph.Solve();
    for (const auto& [fact, problem, noWay] : demands) {
        if (!_graph.Holds(fact)) problems.push_back(problem + ": " + _graph.WhyNot(fact, noWay));
    }
}

Needs NeedsOf(const std::vector<Cost>& price) {
    Needs needs;
    for (const Cost& cost : price) needs.push_back(facts::Of(*cost.currency));
    return needs;
}

Needs NeedsOf(const UnlockTriggerBase* trigger) {
    using namespace unlocks;
    if (auto* t = dynamic_cast<const AchievementAcquiredTrigger*>(trigger)) return {facts::Of(*t->achievement)};
    if (auto* t = dynamic_cast<const EnhancementAcquiredTrigger*>(trigger)) return {facts::Of(*t->enhancement)};
    if (auto* t = dynamic_cast<const MobKill*>(trigger)) return {facts::Of(*t->monster)};
    if (auto* t = dynamic_cast<const QuestTrigger*>(trigger)) return {facts::Of(*t->quest)};
    if (auto* t = dynamic_cast<const SceneVisitedTrigger*>(trigger)) return {facts::InScene(t->scene)};
    if (auto* t = dynamic_cast<const TowerLevelTrigger*>(trigger)) return {facts::TowerFloor(t->level)};
    return {};
}

}  // namespace content_check
