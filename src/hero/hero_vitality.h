#pragma once

#include "hero/vital_resource.h"

namespace game {

class PlayerDataStorageService;
class PlayerStatsCollectionService;

/// The current hero's health and mana: the values live in the save, their limits and regeneration in the stats.
class HeroVitality {
public:
    HeroVitality(PlayerDataStorageService& data, PlayerStatsCollectionService& stats);

    void Tick();
    void ForceUpdate();

    VitalResource Hp;
    VitalResource Mana;
};

}  // namespace game
