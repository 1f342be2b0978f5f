#pragma once

#include "world/enemies/enemy_npc_controller.h"

namespace game {

class LootDrop;
class LootItem;

/// An enemy that now and then drops the running event's item.
class EventEnemy : public EnemyNpcController {
public:
    void Describe(engine::Fields& fields) override;

    engine::Template<LootItem> eventLootDropPrefab;

protected:
    void TryDrop(engine::Vec2 position);
};

/// Drops its card's loot once, whatever the hero's magic find.
class HarvestEnemy : public EventEnemy {
    void DropLoot() override;
};

/// An enemy of the Easter level: it wears a suit, grows with the event's upgrades, and its death hurts the boss.
class EasterCardEnemy : public EventEnemy {
public:
    enum class Shirt { Hearts, Diamonds, Clubs, Spades, Count };

    void Describe(engine::Fields& fields) override;

    /// Rolled in place of the card's table.
    LootDrop* cardPartsLootDrop = nullptr;

private:
    void Start() override;
    float DieTime() const override { return 0; }
    float FullHealth() const override;
    void DropLoot() override;
    void OnDeath() override;

    engine::Handle<EnemyNpcController> _boss;
};

}  // namespace game
