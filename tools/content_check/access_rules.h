#pragma once

#include <string>
#include <vector>

#include "content_check/fact_graph.h"
#include "economy/trading/market_lot.h"

namespace game {
class LootDrop;
enum class CurrencyType;
enum class EquipmentType;
enum class QuestsNames;
}  // namespace game

namespace content_check {

/// The facts that more than one set of rules speaks of.
namespace facts {

/// Having the tradable, being in the scene, having beaten the card's enemy or node, having claimed the quest, or
/// having made the recipe.
Fact Of(const engine::Asset& asset);
Fact Money(game::CurrencyType type);
Fact InScene(const std::string& name);
Fact Claimed(game::QuestsNames quest);
/// Something that counts towards the quest can be done.
Fact ProgressOf(game::QuestsNames quest);
Fact TowerFloor(int floor);
Fact Tool(game::EquipmentType slot, int tier);

inline const Fact Store = "a purchase in the store";
inline const Fact TowerKeeper = "the tower's keeper";
inline const Fact EggNest = "the pet egg's nest";
inline const Fact EventEnemy = "an event enemy";
inline const Fact Bonfire = "the bonfire";
inline const Fact LitBonfire = "lighting the bonfire";

}  // namespace facts

/// Collects how the content lets a player get from one thing to the next, and what must come within reach. It speaks
/// of kinds, not amounts, and takes it that any level or number of kills can be had by playing on.
class AccessRules {
public:
    void Allow(Fact fact, Needs needs = {}) { _graph.Allow(std::move(fact), std::move(needs)); }
    void Give(const game::TradableBase& tradable, const Needs& needs);
    void Give(const std::vector<game::MarketLot>& rewards, const Needs& needs);
    void Give(const std::vector<game::TradableObject>& rewards, const Needs& needs);
    void Drop(const game::LootDrop* table, const Needs& needs);
    /// Each lot also needs its price and its unlock condition.
    void Sell(const std::vector<game::MarketLot>& stock, const Needs& needs);

    /// The fact must follow from play alone; otherwise the problem is reported, with `noWay` as the reason where
    /// nothing at all leads to it.
    void Demand(Fact fact, std::string problem, std::string noWay = NoWay) {
        _inPlay.push_back({std::move(fact), std::move(problem), std::move(noWay)});
    }
    /// The fact must follow from play and purchases.
    void DemandWithStore(Fact fact, std::string problem, std::string noWay = NoWay) {
        _withStore.push_back({std::move(fact), std::move(problem), std::move(noWay)});
    }
    /// The problems of the demands that are not met, each with its reason.
    std::vector<std::string> Unmet();

private:
    static constexpr const char* NoWay = "nothing leads to it";

    struct Demanded {
        Fact fact;
        std::string problem;
        std::string noWay;
    };

    void Report(const std::vector<Demanded>& demands, std::vector<std::string>& problems);

    FactGraph _graph;
    std::vector<Demanded> _inPlay, _withStore;
};

Needs NeedsOf(const std::vector<game::Cost>& price);
/// None for null.
Needs NeedsOf(const game::UnlockTriggerBase* trigger);

/// Portals, enemies, nodes, characters and their shops, and the tower.
void AddSceneRules(AccessRules& rules);
/// The story and the daily quests.
void AddQuestRules(AccessRules& rules);
/// What no scene holds: trees, achievements, gifts, the gem shop and the store, and what items turn into.
void AddAccountRules(AccessRules& rules);

}  // namespace content_check
