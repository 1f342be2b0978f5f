/*
 * Tracks a node's health and refills it on depletion.
 */
#include "economy/gathering/gathering_node.h"

#include "progression/cards/gathering_config.h"

namespace game {

GatheringNode::GatheringNode(const GatheringConfig& config) : Config(config), _currentHealth(config.health) {}

void GatheringNode::ApplyDamage(std::int64_t amount) {
    if (amount >= _currentHealth) {
        // Must be read before the reset. With health 10, hits of 4 leave 6, then 2, then deplete
        // it with oneShot false; damage left over is dropped.
        const bool oneShot = _currentHealth == Config.health;
        ResetHealth();
        OnDepleted.Raise(oneShot);
    } else {
        _currentHealth -= amount;
        OnHealthChanged.Raise(_currentHealth, Config.health);
    }
}

void GatheringNode::ResetHealth() {
    _currentHealth = Config.health;
}

}  // namespace game
