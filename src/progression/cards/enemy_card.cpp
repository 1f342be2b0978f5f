/*
 * Loads enemy definitions and fills the large card from their stats.
 */
#include "progression/cards/enemy_card.h"

#include "economy/loot/loot_drop.h"
#include "economy/stats/base_stats_collection.h"
#include "engine/scene/prefab.h"

namespace game {

void EnemyCard::Describe(engine::Fields& fields) {
    CollectableCard::Describe(fields);
    fields("monsterLevel", monsterLevel);
    fields("drop", drop);
    // Required, because GetBigCardStats reads through it unchecked.
    fields.Required("stats", stats);
    fields("template", enemyTemplate);
}

BigCardStats EnemyCard::GetBigCardStats() const {
    // Durability and MinToolTier are left out and keep their default of 0, as they belong to
    // gathering nodes.
    return {.Hp = stats->GetValue(Stat::MaxHp),
            .Attack = stats->GetValue(Stat::PAtk),
            .Armor = stats->GetValue(Stat::PDef),
            .Evasion = stats->GetValue(Stat::Evasion),
            .Accuracy = stats->GetValue(Stat::Accuracy)};
}

void EnemyCardDatabase::Describe(engine::Fields& fields) {
    fields("enemies", _entries);
}

}  // namespace game
