#pragma once

#include "progression/cards/collectable_card.h"
#include "progression/keyed_database.h"

namespace engine {
class Prefab;
}

namespace game {

class BaseStatsCollection;

/// The definition of one enemy kind.
class EnemyCard : public CollectableCard {
public:
    void Describe(engine::Fields& fields) override;

    LootDrop* Drop() const override { return drop; }
    /// Negative below level 11; whoever pays it out must ignore a value that is not above 0.
    float Gold() const override { return static_cast<float>(monsterLevel) - 11; }
    BigCardStats GetBigCardStats() const override;
    static constexpr float GoldDropChance() { return 0.33f; }
    /// What a spawner makes for this enemy. Null for one that only stands in its own scene.
    engine::Prefab* Template() const { return enemyTemplate; }
    BaseStatsCollection* Stats() const { return stats; }

    int monsterLevel = 0;
    LootDrop* drop = nullptr;
    BaseStatsCollection* stats = nullptr;
    engine::Prefab* enemyTemplate = nullptr;
};

/// Every enemy card, by unique name.
class EnemyCardDatabase : public KeyedDatabase<EnemyCard> {
public:
    void Describe(engine::Fields& fields) override;

private:
    const std::string& KeyOf(const EnemyCard& card) const override { return card.uniqueName; }
};

}  // namespace game
