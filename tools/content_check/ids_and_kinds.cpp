#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "content_check/proofs.h"
#include "content_check/survey.h"
#include "economy/trading/tradable_base.h"
#include "economy/trading/unlock_trigger_base.h"
#include "progression/achievements/achievement_condition.h"
#include "progression/bonfire/bonfire_bonus.h"
#include "progression/cards/cards_config.h"
#include "progression/cards/enemy_card.h"
#include "progression/pets/perks.h"

namespace content_check {

using engine::Json;
using engine::Resources;

namespace {

constexpr const char* IdFields[] = {"guid",    "id",      "uid",       "uniqueName", "enchancementName", "mtxId",
                                    "offerId", "petName", "productId", "questName",  "currencyName"};

template <class... Families>
bool IsAnyOf(const engine::Content& content) {
    return (... || dynamic_cast<const Families*>(&content));
}

bool MustAppear(const std::string& type) {
    const engine::PublishingSuspended onlyASpecimen;
    return IsAnyOf<game::TradableBase, game::UnlockTriggerBase, game::PerkBase, game::BonfireBonus,
                   game::AchievementCondition>(*Resources::Instance->Types().Create(type));
}

}  // namespace

std::vector<std::string> ProveIdsUnique() {
    std::vector<std::string> problems;
    std::map<std::string, const engine::Asset*> owners;
    for (const engine::Asset* asset : All<engine::Asset>()) {
        for (const char* field : IdFields) {
            const Json& value = Resources::Instance->SourceOf(*asset)[field];
            if (!value.IsString()) continue;
            const std::string id = fmt::format("{} \"{}\"", field, value.AsString());
            const auto [first, isNew] = owners.emplace(id, asset);
            if (!isNew)
                problems.push_back(ProblemIn(*asset, fmt::format("{} has the {} too", first->second->Path(), id)));
        }
    }
    return problems;
}

std::vector<std::string> ProveKindsUsed() {
    std::set<std::string> used;
    for (const engine::Asset* asset : All<engine::Asset>()) {
        VisitDeep(Resources::Instance->SourceOf(*asset), [&](const Json& value) {
            if (value["type"].IsString()) used.insert(value["type"].AsString());
        });
    }
    std::vector<std::string> problems;
    for (const std::string& type : Resources::Instance->Types().Names()) {
        if (!used.contains(type) && MustAppear(type)) problems.push_back("content: nothing is of the type " + type);
    }
    return problems;
}

std::vector<std::string> ProveCardsListed() {
    std::set<const game::CollectableCard*> inSets;
    for (const game::CardSet* set : Resources::Require<game::CardsConfig>("Configs/CardsConfig").sets) {
        inSets.insert(set->cards.begin(), set->cards.end());
    }
    const auto& listed = Resources::Require<game::EnemyCardDatabase>("Databases/EnemyCardDatabase").GetAll();
    std::vector<std::string> problems;
    for (const game::CollectableCard* card : All<game::CollectableCard>()) {
        if (!inSets.contains(card)) {
            problems.push_back(ProblemIn(*card, "it is in no set of Configs/CardsConfig, so it gives nothing"));
        }
        const auto* enemy = dynamic_cast<const game::EnemyCard*>(card);
        if (enemy && std::ranges::count(listed, enemy) == 0)
            problems.push_back(ProblemIn(*card, "Databases/EnemyCardDatabase does not list it"));
    }
    return problems;
}

}  // namespace content_check
