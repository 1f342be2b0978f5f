#pragma once

#include <vector>

#include "world/bosses/strikes.h"

namespace game::chomper {

class ChompAttack : public PercentStrike {
public:
    ChompAttack() : PercentStrike(0.24f) {}
};

/// Warns, bursts out of the ground and is gone.
class RootAttack : public MagicStrike {
public:
    static constexpr float StrikeSeconds = 1.273f;

    engine::Routine DoAttack(float telegraphTimer);
};

class GasCloud : public MagicStrike {
public:
    engine::Routine StartAttack();
    engine::Routine StopAttack();
};

/// Brings the arena's gas clouds in one by one, and clears them.
class GasAttackController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Routine SpawnGas();
    void DespawnGas();

private:
    std::vector<engine::Handle<GasCloud>> _gasClouds;
    float _baseRotationTick = 0;
};

}  // namespace game::chomper
