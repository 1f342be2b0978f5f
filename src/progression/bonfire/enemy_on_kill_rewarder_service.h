#pragma once

#include "engine/core/published.h"
#include "engine/core/service.h"

namespace game {

/// Turns kills into ash, by the hero's chance of ash for each kill.
class EnemyOnKillRewarderService : public engine::Service, public engine::Published<EnemyOnKillRewarderService> {
public:
    EnemyOnKillRewarderService();

    void AddKills(int kills);
};

}  // namespace game
