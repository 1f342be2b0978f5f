#pragma once

#include <optional>

#include "economy/trading/market_lot.h"
#include "engine/scene/prefab.h"
#include "world/characters/npc_controller.h"

namespace game {

class EnemyNpcController;
class LootDrop;

/// What a boss leaves behind: opened once, for one roll of its drop table or many, at a key a roll.
class BossChest : public NpcController {
public:
    /// Without a key the chest is free.
    void SetLoot(LootDrop* loot, float magicFind, int dropAttempts, const std::optional<MarketLot>& key);
    void EnableBulk(bool unlocked);
    void Interact() override;
    /// Changes nothing when the chest is looted or the hero cannot pay.
    void Drop(int openings);

    bool IsLooted() const { return _looted; }

private:
    int _dropAttempts = 0;
    LootDrop* _loot = nullptr;
    bool _looted = false;
    float _mf = 0;
    std::optional<MarketLot> _openCon;
};

/// Lets an empty chest fall from that point. Near an end of the scene it starts further in, where the camera can
/// centre on it: at the ends, the corners of the screen hold the HUD's controls, which would hide it.
BossChest& PlaceChest(const engine::Template<BossChest>& prefab, engine::Vec2 from);

/// Lets a chest with the boss's drop table fall into the arena.
void DropBossChest(const engine::Template<BossChest>& prefab, const EnemyNpcController& boss,
                   const std::optional<MarketLot>& key, bool bulk);

}  // namespace game
