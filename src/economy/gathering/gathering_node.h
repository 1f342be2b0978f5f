#pragma once

#include <cstdint>

#include "engine/core/event.h"

namespace game {

class GatheringConfig;

/// The health of the node that is being worked. It never runs out: on depletion it is full again at once.
class GatheringNode {
public:
    explicit GatheringNode(const GatheringConfig& config);

    /// With the health left and the full health, after a hit that did not deplete it.
    engine::Event<std::int64_t, std::int64_t> OnHealthChanged;
    /// With whether one hit took all of its health.
    engine::Event<bool> OnDepleted;

    void ApplyDamage(std::int64_t amount);
    void ResetHealth();

    const GatheringConfig& Config;

private:
    std::int64_t _currentHealth;
};

}  // namespace game
