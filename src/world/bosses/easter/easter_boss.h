#pragma once

#include <vector>

#include "foundation/components/scene_event.h"
#include "world/bosses/boss_base.h"
#include "world/bosses/strikes.h"

namespace game::easter {

/// Only ever idles. It drops two sets of loose loot in place of a chest.
class EasterBoss : public BossBase {
public:
    void Describe(engine::Fields& fields) override;

    /// Rolled with the event's drop rate.
    LootDrop* mfaffectedLootDrop = nullptr;

private:
    void Start() override;
    void FixedUpdate() override {}
    engine::Routine AnimateDeath() override;
    void DropLoot() override;
};

/// Rises from the ground after a warning. The boss never fires one: that is for the scene to do.
class EasterSpear : public PercentStrike, public ICallable {
public:
    EasterSpear() : PercentStrike(0.1f) {}
    void Describe(engine::Fields& fields) override;

    void Attack();
    void StopAttack();
    /// "Attack" or "StopAttack".
    bool Call(const std::string& name) override;

    float indicationTime = 3, attackTime = 1.5f;

private:
    void Awake() override;
    engine::Routine DoAttack();
};

/// Hides all the spears at the start.
class EasterSpearsController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<engine::Handle<EasterSpear>> columns;

private:
    void Start() override;
};

}  // namespace game::easter
