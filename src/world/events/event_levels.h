#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace game {

class BossChest;
class LootDrop;

/// A timed scene: the hero enters at full health and fights until the countdown ends, when all enemies vanish.
class TimedEventLevel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    float SecondsLeft() const { return _timer; }

    /// Before the time that the event's upgrades add.
    float timerSeconds = 0;

protected:
    void Start() override;
    /// Runs once, when the fighting has stopped.
    virtual void Finish() = 0;

private:
    void Update() override;
    void EndLevel();

    float _timer = 0;
};

/// Ends with a free chest and the way out. The chest falls from the level object's place, which the scene puts where
/// the chest lands in sight from every floor.
class HarvestGameLevel : public TimedEventLevel {
public:
    void Describe(engine::Fields& fields) override;

    engine::Template<BossChest> bossChestPrefab;
    LootDrop* chestDrop = nullptr;

private:
    void Finish() override;
};

/// Ends by collecting the loot on the ground, also what lands there just after, and showing the victory view.
class EasterGameLevel : public TimedEventLevel {
    void Start() override;
    void Finish() override;
    engine::Routine CollectLoot();
};

}  // namespace game
